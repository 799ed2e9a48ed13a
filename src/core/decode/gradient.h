#pragma once
// Linear, radial and sweep gradients as painted behind boxes and in canvas paints.
#include <optional>
#include <string_view>
#include <vector>

#include "core/decode/alignment.h"
#include "core/decode/color_roles.h"
#include "core/decode/geometry.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"

namespace dorvo {

// What a gradient paints outside its range.
enum class TileMode { Clamp, Repeated, Mirror, Decal };

enum class GradientKind { Linear, Radial, Sweep };

struct Gradient {
  GradientKind kind = GradientKind::Linear;
  std::vector<Color> colors;
  std::vector<double> stops;  // one per colour, or empty for evenly spaced stops
  TileMode tileMode = TileMode::Clamp;
  std::optional<double> rotation;  // radians, about the centre of the painted rectangle
  // Linear: from `begin` to `end`, alignments within the painted rectangle.
  Alignment begin, end;
  // Radial and sweep: the centre within the painted rectangle.
  Alignment center;
  // Radial: radius as a fraction of the painted rectangle's shorter side; optional focal
  // point with its own radius (same unit).
  double radius = 0;
  std::optional<Alignment> focal;
  double focalRadius = 0;
  // Sweep: angles in radians, clockwise from the positive x axis.
  double startAngle = 0, endAngle = 0;

  // `stops` when there is one per colour, else i/(n−1) for n colours.
  std::vector<double> effectiveStops() const;
  friend bool operator==(const Gradient&, const Gradient&) = default;
};

// {"type": "linear" | "radial" | "sweep", "colors": [...], ...}; another type, or null,
// gives nullopt. Throws when a required alignment is missing or a colour does not resolve.
std::optional<Gradient> gradientFromJSON(const ColorRoles* theme, const JsonValue& value);
std::optional<Gradient> parseGradient(const ColorRoles* theme, const Control& control, std::string_view name);

// A list of colour texts; throws DecodeError for an entry that names no colour.
std::vector<Color> parseColors(const ColorRoles* theme, const JsonValue& value);
// A list of reals; null or empty gives an empty list.
std::vector<double> parseStops(const JsonValue& value);
// "clamp", "repeated", "mirror", "decal" in any letter case; anything else the fallback.
TileMode parseTileMode(const JsonValue& value, TileMode fallback = TileMode::Clamp);
// Radians; nullopt when absent.
std::optional<double> parseRotation(const JsonValue& value);
// The rotation about the centre of `rect` as a matrix; nullopt when there is no rotation.
std::optional<Matrix4> parseRotationToMatrix4(std::optional<double> radians, const Rect& rect);

}  // namespace dorvo
