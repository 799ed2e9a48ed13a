/*
 * Holds the Material 3 type scale as one table in TextThemeStyle order. Key and name lookups walk
 * it, and material3TypeScale copies its numbers into a fresh TextTheme.
 */
#include "core/theme/text_theme.h"

#include "core/decode/strings.h"

namespace dorvo {
namespace {

using S = TextThemeStyle;

struct ScaleEntry {
  S style;
  std::string_view key;
  double size, lineHeight, letterSpacing;
  FontWeight weight;
};

// In enum order. Line heights in pixels.
constexpr std::array<ScaleEntry, kTextThemeStyleCount> kScale = {{
    {S::DisplayLarge, "display_large", 57, 64, -0.25, FontWeight::W400},
    {S::DisplayMedium, "display_medium", 45, 52, 0, FontWeight::W400},
    {S::DisplaySmall, "display_small", 36, 44, 0, FontWeight::W400},
    {S::HeadlineLarge, "headline_large", 32, 40, 0, FontWeight::W400},
    {S::HeadlineMedium, "headline_medium", 28, 36, 0, FontWeight::W400},
    {S::HeadlineSmall, "headline_small", 24, 32, 0, FontWeight::W400},
    {S::TitleLarge, "title_large", 22, 28, 0, FontWeight::W400},
    {S::TitleMedium, "title_medium", 16, 24, 0.15, FontWeight::W500},
    {S::TitleSmall, "title_small", 14, 20, 0.1, FontWeight::W500},
    {S::BodyLarge, "body_large", 16, 24, 0.5, FontWeight::W400},
    {S::BodyMedium, "body_medium", 14, 20, 0.25, FontWeight::W400},
    {S::BodySmall, "body_small", 12, 16, 0.4, FontWeight::W400},
    {S::LabelLarge, "label_large", 14, 20, 0.1, FontWeight::W500},
    {S::LabelMedium, "label_medium", 12, 16, 0.5, FontWeight::W500},
    {S::LabelSmall, "label_small", 11, 16, 0.5, FontWeight::W500},
}};

// Checked at compile time so that textThemeStyleKey can index kScale directly by the enum value.
constexpr bool scaleInEnumOrder() {
  for (size_t i = 0; i < kScale.size(); ++i)
    if (size_t(kScale[i].style) != i) return false;
  return true;
}
static_assert(scaleInEnumOrder());

}  // namespace

std::string_view textThemeStyleKey(TextThemeStyle style) { return kScale[size_t(style)].key; }

std::optional<TextThemeStyle> textThemeStyleFromKey(std::string_view key) {
  // An exact, case-sensitive match against the underscored key; no key repeats, so at most one
  // entry matches.
  for (const auto& entry : kScale)
    if (entry.key == key) return entry.style;
  return std::nullopt;
}

std::optional<TextThemeStyle> textThemeStyleFromName(std::string_view name) {
  for (const auto& entry : kScale) {
    // The key with underscores dropped: "title_large" becomes "titlelarge", which matches
    // "TitleLarge" or "titleLarge" ignoring ASCII case. "title_large" itself never matches here.
    std::string joined;
    for (char c : entry.key)
      if (c != '_') joined += c;
    if (equalsIgnoreAsciiCase(joined, name)) return entry.style;
  }
  return std::nullopt;
}

TextTheme TextTheme::withColor(Color color) const {
  // Works on a copy, so the receiver is left unchanged.
  TextTheme t = *this;
  for (auto& style : t.styles) {
    style.color = color;
    style.decorationColor = color;
  }
  return t;
}

TextTheme TextTheme::withFontFamily(const std::string& family) const {
  TextTheme t = *this;
  for (auto& style : t.styles) style.fontFamily = family;
  return t;
}

TextTheme material3TypeScale() {
  TextTheme theme;
  for (const auto& entry : kScale) {
    TextStyle& style = theme[entry.style];
    // Every style starts in Roboto; makeTheme swaps the family afterwards through withFontFamily.
    style.fontFamily = "Roboto";
    style.fontSize = entry.size;
    style.fontWeight = entry.weight;
    // Stored as a multiple of the font size: display large is 64 / 57 ≈ 1.12 and body large is 24
    // / 16 = 1.5.
    style.height = entry.lineHeight / entry.size;
    style.letterSpacing = entry.letterSpacing;
  }
  return theme;
}

}  // namespace dorvo
