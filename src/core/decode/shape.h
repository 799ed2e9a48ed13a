#pragma once
// Outlines of buttons, cards, dialogs and the like, and the two shapes of a decorated box.
#include <optional>
#include <string_view>

#include "core/decode/border.h"
#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

enum class OutlinedShapeKind {
  RoundedRectangle,     // corners rounded by `radius`
  Stadium,              // a pill: the short sides fully round
  Circle,               // a circle inscribed in the box
  BeveledRectangle,     // corners cut straight by `radius`
  ContinuousRectangle,  // rounded with continuous-curvature corners
};

// An outline without a border side (the caller paints any border itself).
struct OutlinedShape {
  OutlinedShapeKind kind = OutlinedShapeKind::RoundedRectangle;
  BorderRadius radius;  // rectangle kinds only; square corners when not given
  friend bool operator==(const OutlinedShape&, const OutlinedShape&) = default;
};

// {"type": "roundedRectangle" | "stadium" | "circle" | "beveledRectangle" |
// "continuousRectangle", "radius": border radius}. Other types and null give nullopt.
std::optional<OutlinedShape> outlinedBorderFromJSON(const JsonValue& value);
std::optional<OutlinedShape> parseOutlinedBorder(const Control& control, std::string_view name);

enum class BoxShape { Rectangle, Circle };
// "rectangle" or "circle" in any letter case; otherwise the fallback.
BoxShape parseBoxShape(const Control& control, std::string_view name, BoxShape fallback = BoxShape::Rectangle);

}  // namespace dorvo
