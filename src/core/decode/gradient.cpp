/*
 * Decodes gradient descriptions from JSON into Gradient values, with helpers for stops and a
 * rotation transform. gradientFromJSON checks the shape and type, reads the shared members
 * (colours, stops, tile mode, rotation), then readKindMembers fills only the members of the chosen
 * kind and leaves the rest at their defaults. parseGradient is the attribute-level entry that
 * feeds it through attrJson.
 */
#include "core/decode/gradient.h"

#include <cmath>

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"
#include "core/decode/enum_names.h"
#include "core/decode/numbers.h"

namespace dorvo {
namespace {

constexpr EnumName<TileMode> kTileModes[] = {
    {"clamp", TileMode::Clamp},
    {"repeated", TileMode::Repeated},
    {"mirror", TileMode::Mirror},
    {"decal", TileMode::Decal},
};

constexpr EnumName<GradientKind> kKinds[] = {
    {"linear", GradientKind::Linear},
    {"radial", GradientKind::Radial},
    {"sweep", GradientKind::Sweep},
};

void readKindMembers(Gradient& g, const JsonValue& v) {
  switch (g.kind) {
    case GradientKind::Linear:
      g.begin = alignmentFromJson(v.get("begin"));
      g.end = alignmentFromJson(v.get("end"));
      return;
    case GradientKind::Radial:
      g.center = alignmentFromJson(v.get("center"));
      g.radius = parseDouble(v.get("radius"));
      // Focal stays unset when the member is absent or null, while the other alignments are
      // decoded whatever they hold.
      if (!v.get("focal").isNull()) g.focal = alignmentFromJson(v.get("focal"));
      g.focalRadius = parseDouble(v.get("focal_radius"));
      return;
    case GradientKind::Sweep:
      g.center = alignmentFromJson(v.get("center"));
      g.startAngle = parseDouble(v.get("start_angle"));
      g.endAngle = parseDouble(v.get("end_angle"));
      return;
  }
}

}  // namespace

std::vector<double> Gradient::effectiveStops() const {
  // Stops that do not pair with the colours one to one are not used: evenly spaced ones are.
  if (stops.size() == colors.size()) return stops;
  std::vector<double> even(colors.size());
  // Three colours with two stops give 0, 0.5, 1; a single colour gives {0} and no colours give an
  // empty list, so this never throws.
  for (size_t i = 0; i < even.size(); ++i) even[i] = even.size() > 1 ? double(i) / double(even.size() - 1) : 0.0;
  return even;
}

std::vector<Color> parseColors(const ColorRoles* theme, const JsonValue& value) {
  std::vector<Color> colors;
  for (const auto& item : value.asArray()) {
    auto c = colorFromJson(theme, item);
    // One colour text that does not decode aborts the whole list with a DecodeError quoting that
    // item.
    if (!c) throw DecodeError("Unknown gradient color: " + item.toText());
    colors.push_back(*c);
  }
  return colors;
}

std::vector<double> parseStops(const JsonValue& value) {
  std::vector<double> stops;
  // An absent member gives an empty list, which effectiveStops then replaces with even spacing.
  if (value.isNull()) return stops;
  for (const auto& item : value.asArray()) stops.push_back(parseDouble(item));
  return stops;
}

TileMode parseTileMode(const JsonValue& value, TileMode fallback) {
  // Non-string values and unknown names both give the fallback rather than an error.
  if (!value.isString()) return fallback;
  return enumFromName<TileMode>(value.asString(), kTileModes, fallback);
}

std::optional<double> parseRotation(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  return parseDouble(value);
}

std::optional<Matrix4> parseRotationToMatrix4(std::optional<double> radians, const Rect& rect) {
  if (!radians) return std::nullopt;
  const double s = std::sin(*radians), c = std::cos(*radians);
  const double cx = rect.centerX(), cy = rect.centerY();
  // Rotate about the origin, then translate so that the centre stays where it is.
  const double dx = s * cy + (1 - c) * cx, dy = -s * cx + (1 - c) * cy;
  return Matrix4{c, -s, 0, dx,  //
                 s, c,  0, dy,  //
                 0, 0,  1, 0,   //
                 0, 0,  0, 1};
}

std::optional<Gradient> gradientFromJSON(const ColorRoles* theme, const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  value.asObject();  // anything else is a decoding error
  const JsonValue& type = value.get("type");
  // Type names are compared case-sensitively, so "Linear" or an unknown type yields nullopt before
  // any colour is read.
  auto kind = type.isString() ? enumFromExactName<GradientKind>(type.asString(), kKinds) : std::nullopt;
  if (!kind) return std::nullopt;
  Gradient g;
  g.kind = *kind;
  g.colors = parseColors(theme, value.get("colors"));
  g.stops = parseStops(value.get("stops"));
  g.tileMode = parseTileMode(value.get("tile_mode"));
  g.rotation = parseRotation(value.get("rotation"));
  readKindMembers(g, value);
  return g;
}

std::optional<Gradient> parseGradient(const ColorRoles* theme, const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  return json ? gradientFromJSON(theme, *json) : std::nullopt;
}

}  // namespace dorvo
