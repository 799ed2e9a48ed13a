/*
 * Decodes text styles from JSON and maps weight, decoration-style, alignment and overflow names to
 * enums through lookup tables passed to enumFromName. textStyleFromJson reads each key into its
 * own optional member. Weight and decoration go through helpers, and colours and shadows go to
 * their decoders with the theme. parseTextStyle applies it to one control attribute. Only keys
 * present in the JSON set members, so the rest can be inherited through TextStyle::merge.
 */
#include "core/decode/text_style_decoder.h"

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/enum_names.h"
#include "core/decode/numbers.h"
#include "core/decode/shadow.h"

namespace dorvo {
namespace {

// Two names reach each of two weights: "normal" and "w400" both give W400, and "bold" and "w700"
// both give W700.
constexpr EnumName<FontWeight> kWeights[] = {
    {"normal", FontWeight::Normal}, {"bold", FontWeight::Bold}, {"w100", FontWeight::W100}, {"w200", FontWeight::W200},
    {"w300", FontWeight::W300},     {"w400", FontWeight::W400}, {"w500", FontWeight::W500}, {"w600", FontWeight::W600},
    {"w700", FontWeight::W700},     {"w800", FontWeight::W800}, {"w900", FontWeight::W900},
};

constexpr EnumName<TextDecorationStyle> kDecorationStyles[] = {
    {"solid", TextDecorationStyle::Solid},   {"double", TextDecorationStyle::Double},
    {"dotted", TextDecorationStyle::Dotted}, {"dashed", TextDecorationStyle::Dashed},
    {"wavy", TextDecorationStyle::Wavy},
};

constexpr EnumName<TextAlign> kTextAligns[] = {
    {"left", TextAlign::Left},       {"right", TextAlign::Right}, {"center", TextAlign::Center},
    {"justify", TextAlign::Justify}, {"start", TextAlign::Start}, {"end", TextAlign::End},
};

constexpr EnumName<TextOverflow> kOverflows[] = {
    {"clip", TextOverflow::Clip},
    {"fade", TextOverflow::Fade},
    {"ellipsis", TextOverflow::Ellipsis},
    {"visible", TextOverflow::Visible},
};

// A null value stays unset instead of becoming a number, so the member can still be inherited.
std::optional<double> optionalDouble(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  return parseDouble(value);
}

void readWeight(TextStyle& style, const JsonValue& value) {
  if (value.isNull()) return;
  // Weights are read only as names; a non-null weight is taken as a string.
  const std::string& name = value.asString();
  style.fontWeight = getFontWeight(name);
  // Only names starting with a lower-case 'w' add the axis, and they replace any earlier
  // fontVariations with a single entry. For example, "w350" leaves fontWeight unset (no table
  // entry) but sets wght to 350, while "bold" sets no axis.
  if (auto variation = fontWeightVariation(name)) style.fontVariations = std::vector<FontVariation>{*variation};
}

void readDecoration(TextStyle& style, const ColorRoles* theme, const JsonValue& v) {
  // Only the low three bits are kept. For example, 9 & 7 is 1, which gives underline only, and 8
  // gives 0, which leaves decoration unset.
  if (int64_t bits = parseInt(v.get("decoration")) & 7) style.decoration = TextDecoration{uint8_t(bits)};
  const JsonValue& decorationStyle = v.get("decoration_style");
  // A decoration_style that is not a string is ignored and leaves decorationStyle unset.
  if (decorationStyle.isString())
    style.decorationStyle = enumFromName<TextDecorationStyle>(decorationStyle.asString(), kDecorationStyles);
  style.decorationColor = colorFromJson(theme, v.get("decoration_color"));
  style.decorationThickness = optionalDouble(v.get("decoration_thickness"));
}

}  // namespace

std::optional<FontWeight> getFontWeight(std::string_view name) { return enumFromName<FontWeight>(name, kWeights); }

std::optional<FontVariation> fontWeightVariation(std::string_view name) {
  if (!name.starts_with('w')) return std::nullopt;
  // The text after the 'w' is wrapped in a JsonValue so the shared parseDouble converts it.
  return FontVariation{"wght", parseDouble(JsonValue(name.substr(1)))};
}

TextStyle textStyleFromJson(const ColorRoles* theme, const JsonValue& v) {
  v.asObject();  // anything else is a decoding error
  TextStyle style;
  style.fontSize = optionalDouble(v.get("size"));
  readWeight(style, v.get("weight"));
  // Italic is only ever switched on. A false or missing "italic" leaves fontStyle unset, so the
  // member can be inherited.
  if (parseBool(v.get("italic"))) style.fontStyle = FontStyle::Italic;
  if (const JsonValue& family = v.get("font_family"); !family.isNull()) style.fontFamily = family.asString();
  style.height = optionalDouble(v.get("height"));
  readDecoration(style, theme, v);
  style.color = colorFromJson(theme, v.get("color"));
  style.backgroundColor = colorFromJson(theme, v.get("bgcolor"));
  if (const JsonValue& shadow = v.get("shadow"); !shadow.isNull()) style.shadows = boxShadowsFromJSON(theme, shadow);
  // The foreground paint is stored as raw JSON, to be decoded by whoever draws the text.
  if (const JsonValue& foreground = v.get("foreground"); !foreground.isNull()) style.foreground = foreground;
  style.letterSpacing = optionalDouble(v.get("letter_spacing"));
  return style;
}

std::optional<TextStyle> parseTextStyle(const ColorRoles* theme, const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  // A JSON null attribute is treated the same as an absent one.
  if (!json || json->isNull()) return std::nullopt;
  return textStyleFromJson(theme, *json);
}

std::optional<TextAlign> textAlignFromName(std::string_view name) { return enumFromName<TextAlign>(name, kTextAligns); }

std::optional<TextAlign> parseTextAlign(std::optional<std::string_view> text, std::optional<TextAlign> fallback) {
  if (!text) return fallback;
  // An unknown name gives the fallback rather than nullopt, unless the fallback is itself nullopt.
  if (auto align = textAlignFromName(*text)) return align;
  return fallback;
}

TextOverflow parseTextOverflow(std::optional<std::string_view> text, TextOverflow fallback) {
  if (!text) return fallback;
  // The fallback is also passed to enumFromName, so unknown names give it too, Clip by default.
  return enumFromName<TextOverflow>(*text, kOverflows, fallback);
}

}  // namespace dorvo
