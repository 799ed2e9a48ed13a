#pragma once
// Border sides, four-sided borders, per-corner radii and state-dependent border sides.
#include <optional>
#include <string_view>

#include "core/decode/color_roles.h"
#include "core/decode/material_state.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"

namespace dorvo {

enum class BorderStyle { None, Solid };

struct BorderSide {
  Color color = Color::fromArgb(0xFF000000);
  double width = 1.0;
  BorderStyle style = BorderStyle::Solid;
  double strokeAlign = -1.0;  // −1 inside the edge, 0 centred on it, 1 outside

  // The empty side: width 0, style none.
  static constexpr BorderSide none() { return {Color::fromArgb(0xFF000000), 0.0, BorderStyle::None, -1.0}; }
  constexpr bool isNone() const { return style == BorderStyle::None || width == 0; }
  friend bool operator==(const BorderSide&, const BorderSide&) = default;
};

struct Border {
  BorderSide top = BorderSide::none(), right = BorderSide::none(), bottom = BorderSide::none(),
             left = BorderSide::none();
  constexpr bool isUniform() const { return top == right && top == bottom && top == left; }
  friend bool operator==(const Border&, const Border&) = default;
};

// Circular corner radii.
struct BorderRadius {
  double topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;

  static constexpr BorderRadius all(double r) { return {r, r, r, r}; }
  constexpr bool isZero() const { return topLeft == 0 && topRight == 0 && bottomLeft == 0 && bottomRight == 0; }
  friend bool operator==(const BorderRadius&, const BorderRadius&) = default;
};

// {"c": colour text, "w": width}. A missing "c" is black; an unknown colour falls back to
// `defaultColor`, then black. Width defaults to 1. Null gives nullopt; a non-object throws.
std::optional<BorderSide> borderSideFromJSON(const ColorRoles* theme, const JsonValue& value,
                                             std::optional<Color> defaultColor = std::nullopt);
std::optional<BorderSide> parseBorderSide(const ColorRoles* theme, const Control& control, std::string_view name);
// {"t", "r", "b", "l"}, each a border side; missing sides are empty.
std::optional<Border> borderFromJSON(const ColorRoles* theme, const JsonValue& value);
// Reads "border".
std::optional<Border> parseBorder(const ColorRoles* theme, const Control& control);
// A number is the same radius on every corner; otherwise {"tl", "tr", "bl", "br"}, missing 0.
std::optional<BorderRadius> borderRadiusFromJSON(const JsonValue& value);
std::optional<BorderRadius> parseBorderRadius(const Control& control, std::string_view name);
// The real attribute "cursorRadius" as a circular radius.
std::optional<double> parseRadius(const Control& control);

// A state-dependent border side; states without an entry resolve to the empty side.
using MaterialStateBorderSideFromJSON = MaterialStateFromJSON<BorderSide>;
// Reads "borderSide": a single side ({"w"...} or {"c"...}) for every state, or an object of
// state names → sides.
std::optional<MaterialStateBorderSideFromJSON> parseMaterialStateBorderSide(const ColorRoles* theme,
                                                                            const Control& control);

}  // namespace dorvo
