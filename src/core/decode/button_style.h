#pragma once
// Button styles: the "style" of a button-like control (and a theme's button themes) — colours,
// elevation, padding, outline side and shape, each one value for every interaction state or a
// map of state names to values ("" for the other states), plus one animation duration.
#include <optional>
#include <string_view>

#include "core/decode/border.h"
#include "core/decode/color_roles.h"
#include "core/decode/edge_insets.h"
#include "core/decode/material_state.h"
#include "core/decode/shape.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"

namespace dorvo {

template <class T>
using StateValue = std::optional<MaterialStateFromJSON<T>>;

// A key the JSON leaves out stays unset: the element's own default applies to it. A key that is
// present resolves, for states without an entry, to the caller's default.
struct ButtonStyle {
  StateValue<Color> foregroundColor, backgroundColor, overlayColor, shadowColor, surfaceTintColor;
  StateValue<double> elevation;
  std::optional<int> animationDurationMs;
  StateValue<EdgeInsets> padding;
  StateValue<BorderSide> side;
  StateValue<OutlinedShape> shape;
  friend bool operator==(const ButtonStyle&, const ButtonStyle&) = default;
};

// The caller's defaults, one per state-dependent key.
struct ButtonStyleDefaults {
  std::optional<Color> foregroundColor, backgroundColor, overlayColor, shadowColor, surfaceTintColor;
  std::optional<double> elevation;
  std::optional<EdgeInsets> padding;
  std::optional<BorderSide> side;
  std::optional<OutlinedShape> shape;
};

// Keys: "color", "bgcolor", "overlay_color", "shadow_color", "surface_tint_color", "elevation",
// "animation_duration" (whole milliseconds, one value; not a number gives 0), "padding", "side"
// (a border side whose colour defaults to the scheme's outline colour) and "shape". Null gives
// nullopt; a value that is not an object throws DecodeError.
std::optional<ButtonStyle> buttonStyleFromJSON(const ColorRoles* theme, const JsonValue& value,
                                               const ButtonStyleDefaults& defaults = {});
// Reads "style"; nullopt when absent. Throws for a text that is not a JSON object.
std::optional<ButtonStyle> parseButtonStyle(const ColorRoles* theme, const Control& control,
                                            const ButtonStyleDefaults& defaults = {});

}  // namespace dorvo
