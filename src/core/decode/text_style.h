#pragma once
// A text style: every member is optional, and an unset member is inherited from the
// surrounding default style. Shared by the text decoders, the theme's type scale and the skins.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/decode/shadow.h"
#include "core/json/json_value.h"
#include "core/model/color.h"

namespace dorvo {

// CSS / OpenType weight classes; Qt 6's QFont::Weight uses the same numbers.
enum class FontWeight : int {
  W100 = 100,
  W200 = 200,
  W300 = 300,
  W400 = 400,
  W500 = 500,
  W600 = 600,
  W700 = 700,
  W800 = 800,
  W900 = 900,
  Normal = W400,
  Bold = W700,
};

enum class FontStyle { Normal, Italic };

// Lines drawn with the text, combinable.
struct TextDecoration {
  static constexpr uint8_t kUnderline = 1, kOverline = 2, kLineThrough = 4;
  uint8_t lines = 0;
  constexpr bool underline() const { return lines & kUnderline; }
  constexpr bool overline() const { return lines & kOverline; }
  constexpr bool lineThrough() const { return lines & kLineThrough; }
  friend bool operator==(const TextDecoration&, const TextDecoration&) = default;
};

enum class TextDecorationStyle { Solid, Double, Dotted, Dashed, Wavy };

// A variable-font axis setting, e.g. {"wght", 350}.
struct FontVariation {
  std::string axis;
  double value = 0;
  friend bool operator==(const FontVariation&, const FontVariation&) = default;
};

struct TextStyle {
  std::optional<Color> color;
  std::optional<Color> backgroundColor;
  std::optional<double> fontSize;
  std::optional<FontWeight> fontWeight;
  std::optional<FontStyle> fontStyle;
  std::optional<double> letterSpacing;
  std::optional<double> height;  // line height as a multiple of the font size
  // A paint object (colour, gradient, stroke...) as JSON, decoded by the canvas paint decoder
  // of whoever draws the text; replaces `color` when set.
  std::optional<JsonValue> foreground;
  std::optional<std::vector<BoxShadow>> shadows;
  std::optional<std::vector<FontVariation>> fontVariations;
  std::optional<TextDecoration> decoration;
  std::optional<Color> decorationColor;
  std::optional<TextDecorationStyle> decorationStyle;
  std::optional<double> decorationThickness;
  std::optional<std::string> fontFamily;

  // This style with every member that `other` sets replaced by other's value.
  TextStyle merge(const TextStyle& other) const;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace dorvo
