#pragma once
// Offsets, scale and rotation transforms.
#include <optional>
#include <string_view>
#include <vector>

#include "core/decode/alignment.h"
#include "core/decode/geometry.h"
#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

// A two-dimensional offset; the "offset" decoration reads it in fractions of the element's size.
using OffsetDetails = Offset;

struct ScaleDetails {
  std::optional<double> scale, scaleX, scaleY;  // uniform and per-axis factors; absent stays absent
  Alignment alignment = Alignment::center();    // the fixed point
  friend bool operator==(const ScaleDetails&, const ScaleDetails&) = default;
};

struct RotationDetails {
  double angle = 0;                           // radians, clockwise
  Alignment alignment = Alignment::center();  // the pivot
  friend bool operator==(const RotationDetails&, const RotationDetails&) = default;
};

// A list of at least two numbers [x, y], or {"x", "y"}. Null gives nullopt; other shapes throw.
std::optional<Offset> offsetFromJSON(const JsonValue& value);
std::optional<Offset> parseOffset(const Control& control, std::string_view name);
// Reads "points": a JSON list of offsets; nullopt when absent.
std::optional<std::vector<Offset>> parseOffsetList(const Control& control);
// A number is a uniform scale about the centre; otherwise {"scale", "scale_x", "scale_y", "alignment"}.
std::optional<ScaleDetails> scaleFromJSON(const JsonValue& value);
// Reads "scale".
std::optional<ScaleDetails> parseScale(const Control& control);
// A number is an angle about the centre; otherwise {"angle", "alignment"}.
std::optional<RotationDetails> rotateFromJSON(const JsonValue& value);
// Reads "rotate".
std::optional<RotationDetails> parseRotate(const Control& control);

}  // namespace dorvo
