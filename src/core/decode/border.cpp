/*
 * Decodes border sides, four-sided borders and corner radii from JSON, with colours resolved
 * against the optional theme. Each parse* reader fetches its attribute through attrJson and hands
 * it to the matching *FromJSON. The state-dependent side reuses borderSideFromJSON for every state
 * through getMaterialStateProperty.
 */
#include "core/decode/border.h"

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/numbers.h"

namespace dorvo {

std::optional<BorderSide> borderSideFromJSON(const ColorRoles* theme, const JsonValue& value,
                                             std::optional<Color> defaultColor) {
  if (value.isNull()) return std::nullopt;
  value.asObject();  // anything else is a decoding error
  BorderSide side;
  const JsonValue& c = value.get("c");
  // Example: {"c": "nosuch", "w": 2} takes defaultColor (black without one) and width 2; with no
  // "c", the BorderSide's own black stays.
  if (!c.isNull()) side.color = colorFromJson(theme, c).value_or(defaultColor.value_or(Color::fromArgb(0xFF000000)));
  side.width = parseDouble(value.get("w"), 1.0);
  return side;
}

std::optional<BorderSide> parseBorderSide(const ColorRoles* theme, const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  return json ? borderSideFromJSON(theme, *json) : std::nullopt;
}

std::optional<Border> borderFromJSON(const ColorRoles* theme, const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  value.asObject();
  // A key that reads as null gives nullopt, which becomes the empty side, so {"t": {"w": 2}} draws
  // only the top.
  auto side = [&](const char* key) { return borderSideFromJSON(theme, value.get(key)).value_or(BorderSide::none()); };
  return Border{side("t"), side("r"), side("b"), side("l")};
}

std::optional<Border> parseBorder(const ColorRoles* theme, const Control& control) {
  auto json = attrJson(control, "border");
  return json ? borderFromJSON(theme, *json) : std::nullopt;
}

std::optional<BorderRadius> borderRadiusFromJSON(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isNumber()) return BorderRadius::all(value.asDouble());
  value.asObject();
  return BorderRadius{parseDouble(value.get("tl")), parseDouble(value.get("tr")), parseDouble(value.get("bl")),
                      parseDouble(value.get("br"))};
}

std::optional<BorderRadius> parseBorderRadius(const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  return json ? borderRadiusFromJSON(*json) : std::nullopt;
}

std::optional<double> parseRadius(const Control& control) { return control.attrDouble("cursorRadius"); }

std::optional<MaterialStateBorderSideFromJSON> parseMaterialStateBorderSide(const ColorRoles* theme,
                                                                            const Control& control) {
  auto json = attrJson(control, "borderSide");
  if (!json) return std::nullopt;
  // A bare side object is wrapped under the "" key, which stands for every state, so {"w": 2} and
  // {"": {"w": 2}} decode alike.
  if (json->contains("w") || json->contains("c")) json = JsonValue(JsonValue::Object{{"", *json}});
  return getMaterialStateProperty<BorderSide>(
      *json, [&](const JsonValue& v) { return borderSideFromJSON(theme, v); }, BorderSide::none());
}

}  // namespace dorvo
