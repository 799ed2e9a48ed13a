/*
 * Decodes a theme's system overlay style from a JSON object. Colours go through the theme-aware
 * colour decoder and the contrast flags through a lenient boolean reader. The three brightness
 * fields go through exact "Brightness.*" texts, with defaults derived from the given brightness.
 */
#include "core/decode/overlay_style.h"

#include "core/decode/color_decoder.h"

namespace dorvo {
namespace {

std::optional<Brightness> brightnessFromJson(const JsonValue& value, std::optional<Brightness> fallback) {
  // A non-string, including null, falls back without its text being read, so a number here never
  // counts as a brightness.
  if (!value.isString()) return fallback;
  return parseBrightness(value.asString(), fallback);
}

std::optional<bool> optionalBool(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  // Unlike parseBool, null stays unset rather than becoming false, so an absent flag remains
  // nullopt in the style.
  return value.isBool() ? value.asBool() : toLowerAscii(value.toText()) == "true";
}

}  // namespace

std::optional<Brightness> parseBrightness(std::optional<std::string_view> text, std::optional<Brightness> fallback) {
  // An empty optional never equals a string, so absent text reaches the fallback.
  if (text == "Brightness.dark") return Brightness::Dark;
  if (text == "Brightness.light") return Brightness::Light;
  return fallback;
}

SystemOverlayStyle overlayStyleFromJson(const ColorRoles* theme, const JsonValue& value,
                                        std::optional<Brightness> brightness) {
  // Called only for its check: a non-object throws before any field is read.
  value.asObject();  // anything else is a decoding error
  std::optional<Brightness> opposite;
  // With brightness Light the icons default to Dark, and the reverse for Dark. With no brightness,
  // all three brightness fields stay unset unless given.
  if (brightness) opposite = *brightness == Brightness::Light ? Brightness::Dark : Brightness::Light;
  SystemOverlayStyle s;
  s.statusBarColor = colorFromJson(theme, value.get("status_bar_color"));
  s.systemNavigationBarColor = colorFromJson(theme, value.get("system_navigation_bar_color"));
  s.systemNavigationBarDividerColor = colorFromJson(theme, value.get("system_navigation_bar_divider_color"));
  s.enforceSystemStatusBarContrast = optionalBool(value.get("enforce_system_status_bar_contrast"));
  s.enforceSystemNavigationBarContrast = optionalBool(value.get("enforce_system_navigation_bar_contrast"));
  s.systemNavigationBarIconBrightness =
      brightnessFromJson(value.get("system_navigation_bar_icon_brightness"), opposite);
  s.statusBarBrightness = brightnessFromJson(value.get("status_bar_brightness"), brightness);
  s.statusBarIconBrightness = brightnessFromJson(value.get("status_bar_icon_brightness"), opposite);
  return s;
}

}  // namespace dorvo
