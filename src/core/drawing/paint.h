#pragma once
// Paint: how a canvas shape is drawn — colour or gradient, blend mode, stroke settings, blur and
// dash pattern — decoded from the "paint" JSON of a shape.
#include <optional>
#include <string_view>
#include <vector>

#include "core/decode/blur.h"
#include "core/decode/color_roles.h"
#include "core/decode/geometry.h"
#include "core/decode/gradient.h"
#include "core/decode/image_enums.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"

namespace dorvo {

enum class StrokeCap { Butt, Round, Square };
enum class StrokeJoin { Miter, Round, Bevel };
enum class PaintStyle { Fill, Stroke };

// A gradient in canvas coordinates (box gradients use alignments instead).
struct CanvasGradient {
  GradientKind kind = GradientKind::Linear;
  std::vector<Color> colors;
  std::vector<double> stops;  // as given; see effectiveStops
  TileMode tileMode = TileMode::Clamp;
  Offset begin, end;              // linear
  Offset center;                  // radial and sweep
  double radius = 0;              // radial: the end circle
  std::optional<Offset> focal;    // radial: the start circle's centre (the centre when absent)
  double focalRadius = 0;         // radial: the start circle's radius
  double startAngle = 0;          // sweep, radians clockwise from +x
  double endAngle = 6.283185307179586;
  std::optional<Matrix4> transform;  // sweep: the rotation about the centre

  // One stop per colour when given so, else evenly spaced.
  std::vector<double> effectiveStops() const;
  friend bool operator==(const CanvasGradient&, const CanvasGradient&) = default;
};

struct Paint {
  Color color;  // opaque black
  BlendMode blendMode = BlendMode::SrcOver;
  bool antiAlias = true;
  std::optional<BlurFilter> blur;
  std::optional<CanvasGradient> gradient;
  double strokeMiterLimit = 4;
  double strokeWidth = 0;  // 0: a one-pixel hairline
  StrokeCap strokeCap = StrokeCap::Butt;
  StrokeJoin strokeJoin = StrokeJoin::Miter;
  PaintStyle style = PaintStyle::Fill;
  std::optional<std::vector<double>> dashPattern;
  friend bool operator==(const Paint&, const Paint&) = default;
};

// A point as [x, y] (two or more numbers) or {"x", "y"}; null gives nullopt.
std::optional<Offset> offsetFromJson(const JsonValue& value);
// The gradient of a paint; a missing "type" or an unknown one gives nullopt. Throws DecodeError
// when a required point is missing or a colour does not resolve.
std::optional<CanvasGradient> paintGradientFromJSON(const ColorRoles* theme, const JsonValue& value);
// Paint JSON (an object); every key falls back to its default.
Paint paintFromJSON(const ColorRoles* theme, const JsonValue& value);
// The "paint" of a shape: the default paint when absent. Throws DecodeError when the text is
// JSON but not an object, JsonParseError when it is not JSON.
Paint parsePaint(const ColorRoles* theme, const Control& shape);
// The "stroke_dash_pattern" of a shape's paint; nullopt when there is none.
std::optional<std::vector<double>> parsePaintStrokeDashPattern(const Control& shape);

// Where along the gradient `p` lies (0 at the start, 1 at the end, before tiling); nullopt where a
// radial gradient with a focal point is not defined.
std::optional<double> gradientPosition(const CanvasGradient& gradient, Offset p);
// The gradient's colour at `p` (not premultiplied); transparent where it paints nothing.
Color canvasGradientColorAt(const CanvasGradient& gradient, Offset p);

}  // namespace dorvo
