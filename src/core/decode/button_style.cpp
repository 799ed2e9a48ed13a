/*
 * Decodes a button style object into per-state values. Each key goes through
 * getMaterialStateProperty with an element decoder for its type and the caller's default for that
 * key. Values whose own JSON is an object first pass through asStateMap, so that a single value is
 * not read as a map of states. The theme's outline colour is resolved once and shared by the side
 * decoder of every state.
 */
#include "core/decode/button_style.h"

#include <algorithm>
#include <initializer_list>

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"
#include "core/decode/numbers.h"

namespace dorvo {
namespace {

// A value whose own JSON form is an object (insets, a side, a shape) given once for every state:
// an object with one of the value's own keys is that value, not a map of states.
JsonValue asStateMap(const JsonValue& value, std::initializer_list<std::string_view> ownKeys) {
  if (!value.isObject()) return value;
  for (auto key : ownKeys)
    if (value.contains(key)) return JsonValue(JsonValue::Object{{"", value}});
  return value;
}

StateValue<Color> colorStates(const ColorRoles* theme, const JsonValue& value, std::optional<Color> fallback) {
  return getMaterialStateProperty<Color>(value, [&](const JsonValue& v) { return colorFromJson(theme, v); }, fallback);
}

}  // namespace

std::optional<ButtonStyle> buttonStyleFromJSON(const ColorRoles* theme, const JsonValue& value,
                                               const ButtonStyleDefaults& defaults) {
  if (value.isNull()) return std::nullopt;
  if (!value.isObject()) throw DecodeError("a button style must be a JSON object");
  ButtonStyle style;
  style.foregroundColor = colorStates(theme, value.get("color"), defaults.foregroundColor);
  style.backgroundColor = colorStates(theme, value.get("bgcolor"), defaults.backgroundColor);
  style.overlayColor = colorStates(theme, value.get("overlay_color"), defaults.overlayColor);
  style.shadowColor = colorStates(theme, value.get("shadow_color"), defaults.shadowColor);
  style.surfaceTintColor = colorStates(theme, value.get("surface_tint_color"), defaults.surfaceTintColor);
  style.elevation = getMaterialStateProperty<double>(
      value.get("elevation"), [](const JsonValue& v) { return parseDouble(v); }, defaults.elevation);
  if (const JsonValue& duration = value.get("animation_duration"); !duration.isNull())
    style.animationDurationMs = int(std::clamp<int64_t>(parseInt(duration), 0, 3'600'000));
  style.padding = getMaterialStateProperty<EdgeInsets>(asStateMap(value.get("padding"), {"l", "t", "r", "b"}),
                                                       edgeInsetsFromJson, defaults.padding);
  // A side without a colour is drawn in the scheme's outline colour.
  std::optional<Color> outline = theme ? resolveColorRole(*theme, ColorRole::Outline) : std::nullopt;
  // Falls back to the on-background role when the scheme gives no outline colour; without a theme
  // there is no outline colour at all.
  if (!outline && theme) outline = resolveColorRole(*theme, ColorRole::OnBackground);
  style.side = getMaterialStateProperty<BorderSide>(
      asStateMap(value.get("side"), {"c", "w"}),
      [&](const JsonValue& v) -> std::optional<BorderSide> {
        auto side = borderSideFromJSON(theme, v, outline);
        // Only object sides without "c" are recoloured here, because borderSideFromJSON would
        // otherwise leave them black; an unrecognised "c" already falls back to the outline colour
        // passed in.
        if (side && v.isObject() && !v.contains("c") && outline) side->color = *outline;
        return side;
      },
      defaults.side);
  style.shape = getMaterialStateProperty<OutlinedShape>(asStateMap(value.get("shape"), {"type"}),
                                                        outlinedBorderFromJSON, defaults.shape);
  return style;
}

std::optional<ButtonStyle> parseButtonStyle(const ColorRoles* theme, const Control& control,
                                            const ButtonStyleDefaults& defaults) {
  const auto json = attrJson(control, "style");
  return json ? buttonStyleFromJSON(theme, *json, defaults) : std::nullopt;
}

}  // namespace dorvo
