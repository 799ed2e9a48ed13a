/*
 * Decodes a shape's paint JSON into Paint and CanvasGradient, and gives a gradient's colour at a
 * point. paintFromJSON reads each key with a fallback and leaves the gradient to
 * paintGradientFromJSON, which reads the points its kind needs. parsePaint and
 * parsePaintStrokeDashPattern take the shape's "paint" attribute. To colour a pixel,
 * canvasGradientColorAt chains gradientPosition (where the point lies along the gradient), tiled
 * (the tile mode) and colorAlong (interpolation between the stops of effectiveStops).
 */
#include "core/drawing/paint.h"

#include <algorithm>
#include <cmath>

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"
#include "core/decode/enum_names.h"
#include "core/decode/numbers.h"

namespace dorvo {
namespace {

// The default sweep end angle, and the amount added to wrap negative angles.
constexpr double kTwoPi = 6.283185307179586;

// JSON names of the enum values; unknown names are handled by the callers' fallbacks.
constexpr EnumName<StrokeCap> kCaps[] = {{"butt", StrokeCap::Butt}, {"round", StrokeCap::Round}, {"square", StrokeCap::Square}};
constexpr EnumName<StrokeJoin> kJoins[] = {{"miter", StrokeJoin::Miter}, {"round", StrokeJoin::Round}, {"bevel", StrokeJoin::Bevel}};
constexpr EnumName<PaintStyle> kStyles[] = {{"fill", PaintStyle::Fill}, {"stroke", PaintStyle::Stroke}};
constexpr EnumName<GradientKind> kKinds[] = {
    {"linear", GradientKind::Linear}, {"radial", GradientKind::Radial}, {"sweep", GradientKind::Sweep}};

template <class E, size_t N>
E nameOr(const JsonValue& value, const EnumName<E> (&table)[N], E fallback) {
  // A value that is not a string, absent ones included, takes the fallback without a lookup.
  return value.isString() ? enumFromName<E>(value.asString(), table, fallback) : fallback;
}

Offset requiredPoint(const JsonValue& gradient, const char* key) {
  auto p = offsetFromJson(gradient.get(key));
  // An absent or null key throws here; a malformed point has already thrown in offsetFromJson.
  if (!p) throw DecodeError(std::string("Gradient needs \"") + key + "\"");
  return *p;
}

std::optional<double> tiled(double t, TileMode mode) {
  switch (mode) {
    // Values outside 0..1 stick to the nearest end: 1.3 gives 1.
    case TileMode::Clamp: return std::clamp(t, 0.0, 1.0);
    // Wraps into [0, 1): 1.3 gives 0.3 and −0.2 gives 0.8.
    case TileMode::Repeated: return t - std::floor(t);
    case TileMode::Mirror: {
      // Folds with period 2: 1.3 gives 0.7, −0.2 gives 0.2 and 2.5 gives 0.5.
      const double m = std::fmod(std::abs(t), 2.0);
      return m > 1 ? 2 - m : m;
    }
    // Outside the gradient nothing is painted; the caller turns nullopt into transparent.
    case TileMode::Decal: return t < 0 || t > 1 ? std::nullopt : std::optional<double>(t);
  }
  // Only reached for a value outside the listed modes.
  return t;
}

Color colorAlong(const std::vector<Color>& colors, const std::vector<double>& stops, double t) {
  // Expects stops to be as long as colors and not empty, as effectiveStops gives when colors is
  // not empty.
  if (t <= stops.front()) return colors.front();
  for (size_t i = 0; i + 1 < colors.size(); ++i) {
    // Finds the first stop at or beyond t. With stops {0, 0.5, 1} and t = 0.75, i is 1 and f is
    // 0.5, so channels 0 and 255 mix to lround(127.5) = 128.
    if (t > stops[i + 1]) continue;
    const double span = stops[i + 1] - stops[i];
    // Two equal stops make a hard edge: the later colour is taken.
    const double f = span > 0 ? (t - stops[i]) / span : 1.0;
    const Color a = colors[i], b = colors[i + 1];
    auto mix = [f](int x, int y) { return uint8_t(std::lround(x + (y - x) * f)); };
    return Color::fromArgb(mix(a.alpha(), b.alpha()), mix(a.red(), b.red()), mix(a.green(), b.green()),
                           mix(a.blue(), b.blue()));
  }
  // t lies past the last stop.
  return colors.back();
}

// The start of a radial gradient with a focal point: the largest t for which `p` lies on the
// circle between the focal circle (t = 0) and the end circle (t = 1), extended both ways, with
// a radius that is not negative.
std::optional<double> twoPointPosition(const CanvasGradient& g, Offset p) {
  const Offset f = *g.focal;
  const double cdx = g.center.x - f.x, cdy = g.center.y - f.y, dr = g.radius - g.focalRadius;
  const double pdx = p.x - f.x, pdy = p.y - f.y;
  // The circle at t has centre f + t·(center − f) and radius focalRadius + t·dr; p lies on it
  // where a·t² − 2·b·t + c = 0.
  const double a = cdx * cdx + cdy * cdy - dr * dr;
  const double b = pdx * cdx + pdy * cdy + g.focalRadius * dr;
  const double c = pdx * pdx + pdy * pdy - g.focalRadius * g.focalRadius;
  auto valid = [&](double t) { return std::isfinite(t) && g.focalRadius + t * dr >= 0; };
  // With a near zero the equation is linear, −2·b·t + c = 0.
  if (std::abs(a) < 1e-9) {
    // Then no single t fits.
    if (b == 0) return std::nullopt;
    const double t = c / (2 * b);
    return valid(t) ? std::optional<double>(t) : std::nullopt;
  }
  const double disc = b * b - a * c;
  if (disc < 0) return std::nullopt;
  const double root = std::sqrt(disc);
  const double t1 = (b + root) / a, t2 = (b - root) / a;
  const double hi = std::max(t1, t2), lo = std::min(t1, t2);
  // The larger root is preferred, so the circle that lies later along the gradient wins where two
  // pass through p.
  if (valid(hi)) return hi;
  if (valid(lo)) return lo;
  return std::nullopt;
}

// A list of numbers; anything else is no pattern.
std::optional<std::vector<double>> dashPatternFromJson(const JsonValue& value) {
  // An empty array gives an empty pattern, not nullopt; isUsableDashPattern rejects it.
  if (!value.isArray()) return std::nullopt;
  std::vector<double> pattern;
  for (const auto& item : value.asArray()) pattern.push_back(parseDouble(item));
  return pattern;
}

}  // namespace

std::vector<double> CanvasGradient::effectiveStops() const {
  // A stop list of the right length is returned as given, without sorting or clamping.
  if (stops.size() == colors.size()) return stops;
  std::vector<double> even(colors.size());
  // Three colours give {0, 0.5, 1}, one colour gives {0} and none gives an empty list.
  for (size_t i = 0; i < even.size(); ++i) even[i] = even.size() > 1 ? double(i) / double(even.size() - 1) : 0.0;
  return even;
}

std::optional<Offset> offsetFromJson(const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  // Only the first two entries of the array are read.
  if (value.isArray()) {
    if (value.size() < 2) throw DecodeError("A point needs two numbers: " + value.toText());
    return Offset{parseDouble(value.at(0)), parseDouble(value.at(1))};
  }
  value.asObject();  // anything else is a decoding error
  return Offset{parseDouble(value.get("x")), parseDouble(value.get("y"))};
}

std::optional<CanvasGradient> paintGradientFromJSON(const ColorRoles* theme, const JsonValue& value) {
  if (value.isNull()) return std::nullopt;
  // Called for its check: a value that is neither null nor an object fails here.
  value.asObject();
  const JsonValue& type = value.get("type");
  // A missing, non-string or unknown type drops the whole gradient without an error.
  const auto kind = type.isString() ? enumFromName<GradientKind>(type.asString(), kKinds) : std::nullopt;
  if (!kind) return std::nullopt;
  CanvasGradient g;
  g.kind = *kind;
  // Without "colors" the list stays empty, and canvasGradientColorAt paints such a gradient
  // transparent.
  if (!value.get("colors").isNull()) g.colors = parseColors(theme, value.get("colors"));
  g.stops = parseStops(value.get("color_stops"));
  g.tileMode = parseTileMode(value.get("tile_mode"));
  switch (g.kind) {
    case GradientKind::Linear:
      g.begin = requiredPoint(value, "begin");
      g.end = requiredPoint(value, "end");
      break;
    case GradientKind::Radial:
      g.center = requiredPoint(value, "center");
      g.radius = parseDouble(value.get("radius"));
      // An absent focal leaves the gradient a plain radial one unless focal_radius is nonzero.
      g.focal = offsetFromJson(value.get("focal"));
      g.focalRadius = parseDouble(value.get("focal_radius"));
      break;
    case GradientKind::Sweep:
      g.center = requiredPoint(value, "center");
      // A sweep runs over the full turn from 0 when its angles are not given.
      g.startAngle = parseDouble(value.get("start_angle"), 0);
      g.endAngle = parseDouble(value.get("end_angle"), kTwoPi);
      // The rotation turns the gradient about its centre (the centre of a 20 × 20 square there).
      g.transform = parseRotationToMatrix4(parseRotation(value.get("rotation")),
                                           Rect{g.center.x - 10, g.center.y - 10, 20, 20});
      break;
  }
  return g;
}

Paint paintFromJSON(const ColorRoles* theme, const JsonValue& v) {
  Paint p;
  // A colour is read only when it is a string; otherwise the default black stays.
  if (const JsonValue& color = v.get("color"); color.isString()) {
    // Undecodable colours (bad digits included) give black.
    try {
      p.color = HexColor::fromString(theme, color.asString()).value_or(Color{});
    } catch (const DecodeError&) {
      p.color = Color{};
    }
  }
  if (const JsonValue& mode = v.get("blend_mode"); mode.isString())
    p.blendMode = blendModeFromName(mode.asString()).value_or(BlendMode::SrcOver);
  // Each remaining key falls back to the same default the Paint fields declare.
  p.antiAlias = parseBool(v.get("anti_alias"), true);
  p.blur = blurImageFilterFromJSON(v.get("blur_image"));
  p.gradient = paintGradientFromJSON(theme, v.get("gradient"));
  p.strokeMiterLimit = parseDouble(v.get("stroke_miter_limit"), 4);
  p.strokeWidth = parseDouble(v.get("stroke_width"), 0);
  p.strokeCap = nameOr(v.get("stroke_cap"), kCaps, StrokeCap::Butt);
  p.strokeJoin = nameOr(v.get("stroke_join"), kJoins, StrokeJoin::Miter);
  p.style = nameOr(v.get("style"), kStyles, PaintStyle::Fill);
  p.dashPattern = dashPatternFromJson(v.get("stroke_dash_pattern"));
  return p;
}

Paint parsePaint(const ColorRoles* theme, const Control& shape) {
  const auto json = attrJson(shape, "paint");
  // A missing attribute or JSON null gives the default paint.
  if (!json || json->isNull()) return Paint{};
  if (!json->isObject()) throw DecodeError("\"paint\" must be a JSON object");
  return paintFromJSON(theme, *json);
}

std::optional<std::vector<double>> parsePaintStrokeDashPattern(const Control& shape) {
  const auto json = attrJson(shape, "paint");
  // Unlike parsePaint, a paint that is not an object gives nullopt here rather than throwing.
  if (!json || !json->isObject()) return std::nullopt;
  return dashPatternFromJson(json->get("stroke_dash_pattern"));
}

std::optional<double> gradientPosition(const CanvasGradient& g, Offset p) {
  // Only sweep gradients carry a transform.
  if (g.transform) {
    // Sampling the rotated gradient = sampling the unrotated one at the point turned back.
    const Matrix4& m = *g.transform;
    const double x = p.x - m[3], y = p.y - m[7];
    p = {m[0] * x + m[4] * y, m[1] * x + m[5] * y};
  }
  switch (g.kind) {
    case GradientKind::Linear: {
      const double dx = g.end.x - g.begin.x, dy = g.end.y - g.begin.y, len2 = dx * dx + dy * dy;
      // Projects p onto begin→end: with begin (0, 0), end (10, 0) and p (5, 3), t is 0.5; p (15,
      // 0) gives 1.5, which is left for tiling. A zero-length line gives 0.
      return len2 > 0 ? ((p.x - g.begin.x) * dx + (p.y - g.begin.y) * dy) / len2 : 0.0;
    }
    case GradientKind::Radial:
      // The focal form is used only when it differs from a plain circle about the centre.
      if (g.focal && (*g.focal != g.center || g.focalRadius != 0)) return twoPointPosition(g, p);
      // Distance over radius: 5 from the centre with radius 10 gives 0.5. A radius that is not
      // positive gives 1, the end colour under Clamp.
      return g.radius > 0 ? std::hypot(p.x - g.center.x, p.y - g.center.y) / g.radius : 1.0;
    case GradientKind::Sweep: {
      double a = std::atan2(p.y - g.center.y, p.x - g.center.x);  // clockwise on screen
      // atan2 gives (−π, π]; this maps it to [0, 2π).
      if (a < 0) a += kTwoPi;
      const double span = g.endAngle - g.startAngle;
      // With start 0 and end π, a point straight below the centre on screen (angle π/2) gives 0.5.
      // Angles before the start give negative t for the tile mode; an empty span gives 0.
      return span != 0 ? (a - g.startAngle) / span : 0.0;
    }
  }
  // Only reached for a value outside the listed kinds.
  return std::nullopt;
}

Color canvasGradientColorAt(const CanvasGradient& g, Offset p) {
  if (g.colors.empty()) return Color::fromArgb(0);
  const auto t = gradientPosition(g, p);
  // An undefined focal position, or Decal outside 0..1, paints transparent.
  const auto tile = t ? tiled(*t, g.tileMode) : std::nullopt;
  if (!tile) return Color::fromArgb(0);
  return colorAlong(g.colors, g.effectiveStops(), *tile);
}

}  // namespace dorvo
