#pragma once
// The system overlay style: colours and icon brightness of the status and navigation bars
// of mobile systems, carried by the theme.
#include <optional>
#include <string_view>

#include "core/decode/color_roles.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/page_media.h"

namespace dorvo {

struct SystemOverlayStyle {
  std::optional<Color> statusBarColor;
  std::optional<Color> systemNavigationBarColor;
  std::optional<Color> systemNavigationBarDividerColor;
  std::optional<bool> enforceSystemStatusBarContrast;
  std::optional<bool> enforceSystemNavigationBarContrast;
  std::optional<Brightness> systemNavigationBarIconBrightness;
  std::optional<Brightness> statusBarBrightness;
  std::optional<Brightness> statusBarIconBrightness;
  friend bool operator==(const SystemOverlayStyle&, const SystemOverlayStyle&) = default;
};

// Exactly "Brightness.dark" or "Brightness.light"; anything else gives the fallback.
std::optional<Brightness> parseBrightness(std::optional<std::string_view> text, std::optional<Brightness> fallback);

// Missing icon brightnesses default to the opposite of `brightness`, the status bar
// brightness to `brightness` itself. Throws JsonTypeError when the value is not an object.
SystemOverlayStyle overlayStyleFromJson(const ColorRoles* theme, const JsonValue& value,
                                        std::optional<Brightness> brightness);

}  // namespace dorvo
