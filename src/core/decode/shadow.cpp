/*
 * Builds box shadows from JSON. Each object yields an offset, colour, blur style and radii, and an
 * array yields one shadow per element. The control's "shadow" attribute feeds the same path.
 */
#include "core/decode/shadow.h"

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"
#include "core/decode/enum_names.h"
#include "core/decode/numbers.h"
#include "core/decode/transform.h"

namespace dorvo {
namespace {

constexpr EnumName<BlurStyle> kBlurStyles[] = {
    {"normal", BlurStyle::Normal},
    {"solid", BlurStyle::Solid},
    {"outer", BlurStyle::Outer},
    {"inner", BlurStyle::Inner},
};

BlurStyle blurStyleFromJson(const JsonValue& value) {
  // Absent means Normal. A present non-string, such as a number, fails the lookup and throws with
  // its text.
  if (value.isNull()) return BlurStyle::Normal;
  auto style = value.isString() ? enumFromExactName<BlurStyle>(value.asString(), kBlurStyles) : std::nullopt;
  if (!style) throw DecodeError("Unknown blur_style: " + value.toText());
  return *style;
}

}  // namespace

BoxShadow boxShadowFromJSON(const ColorRoles* theme, const JsonValue& value) {
  // Forces a type error for a non-object before any member is decoded.
  value.asObject();  // anything else is a decoding error
  BoxShadow shadow;
  shadow.offset = offsetFromJSON(value.get("offset")).value_or(Offset{});
  // Opaque black is used when the colour is missing or does not resolve against the theme.
  shadow.color = colorFromJson(theme, value.get("color")).value_or(Color::fromArgb(0xFF000000));
  shadow.blurStyle = blurStyleFromJson(value.get("blur_style"));
  // Both radii are read leniently, and missing or unreadable text gives 0.
  shadow.blurRadius = parseDouble(value.get("blur_radius"));
  shadow.spreadRadius = parseDouble(value.get("spread_radius"));
  return shadow;
}

std::vector<BoxShadow> boxShadowsFromJSON(const ColorRoles* theme, const JsonValue& value) {
  if (value.isNull()) return {};
  // A lone value is wrapped in a one-element list. A value that is neither an object nor an array
  // still reaches boxShadowFromJSON and throws there.
  if (!value.isArray()) return {boxShadowFromJSON(theme, value)};
  std::vector<BoxShadow> shadows;
  for (const auto& item : value.asArray()) shadows.push_back(boxShadowFromJSON(theme, item));
  return shadows;
}

std::vector<BoxShadow> parseBoxShadow(const ColorRoles* theme, const Control& control) {
  auto json = attrJson(control, "shadow");
  return json ? boxShadowsFromJSON(theme, *json) : std::vector<BoxShadow>{};
}

}  // namespace dorvo
