#pragma once
// The theme's type scale: fifteen named text styles (display, headline, title, body and label,
// each large, medium and small).
#include <array>
#include <optional>
#include <string_view>

#include "core/decode/text_style.h"
#include "core/model/color.h"

namespace dorvo {

enum class TextThemeStyle : uint8_t {
  DisplayLarge,
  DisplayMedium,
  DisplaySmall,
  HeadlineLarge,
  HeadlineMedium,
  HeadlineSmall,
  TitleLarge,
  TitleMedium,
  TitleSmall,
  BodyLarge,
  BodyMedium,
  BodySmall,
  LabelLarge,
  LabelMedium,
  LabelSmall,
};
inline constexpr size_t kTextThemeStyleCount = 15;

// The key in theme JSON: "display_large".
std::string_view textThemeStyleKey(TextThemeStyle style);
std::optional<TextThemeStyle> textThemeStyleFromKey(std::string_view key);
// The name controls use for a theme style: letters only, any letter case ("titleLarge",
// "TitleLarge", "titlelarge"); nullopt for any other name ("title").
std::optional<TextThemeStyle> textThemeStyleFromName(std::string_view name);

struct TextTheme {
  std::array<TextStyle, kTextThemeStyleCount> styles{};

  const TextStyle& operator[](TextThemeStyle s) const { return styles[size_t(s)]; }
  TextStyle& operator[](TextThemeStyle s) { return styles[size_t(s)]; }

  // Every style with the colour (and decoration colour) set.
  TextTheme withColor(Color color) const;
  // Every style with the font family set.
  TextTheme withFontFamily(const std::string& family) const;
  friend bool operator==(const TextTheme&, const TextTheme&) = default;
};

// The Material 3 type scale in Roboto: sizes, weights, line heights (as multiples of the
// size) and letter spacing; no colours.
TextTheme material3TypeScale();

}  // namespace dorvo
