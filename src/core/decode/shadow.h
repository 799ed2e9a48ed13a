#pragma once
// Box shadows (also used for text shadows).
#include <string_view>
#include <vector>

#include "core/decode/color_roles.h"
#include "core/decode/geometry.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"

namespace dorvo {

// How the blur spreads relative to the shape: normal (both ways), solid (solid inside,
// blurred outside), outer (outside only), inner (inside only).
enum class BlurStyle { Normal, Solid, Outer, Inner };

struct BoxShadow {
  Color color = Color::fromArgb(0xFF000000);
  Offset offset;
  double blurRadius = 0;
  double spreadRadius = 0;
  BlurStyle blurStyle = BlurStyle::Normal;
  friend bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

// {"offset", "color", "blur_style", "blur_radius", "spread_radius"}. An unresolved colour is
// black; a "blur_style" other than "normal", "solid", "outer", "inner" throws DecodeError.
BoxShadow boxShadowFromJSON(const ColorRoles* theme, const JsonValue& value);
// A list gives one shadow per element, any other value a single shadow, null none.
std::vector<BoxShadow> boxShadowsFromJSON(const ColorRoles* theme, const JsonValue& value);
// Reads "shadow"; empty when absent.
std::vector<BoxShadow> parseBoxShadow(const ColorRoles* theme, const Control& control);

}  // namespace dorvo
