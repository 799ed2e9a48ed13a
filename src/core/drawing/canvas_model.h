#pragma once
// The canvas as decoded values: what a "canvas" control observes in the store (its control,
// its "content" child and its shapes) and each shape child decoded into the value it draws.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/decode/alignment.h"
#include "core/decode/text_span.h"
#include "core/decode/text_style.h"
#include "core/decode/text_style_decoder.h"
#include "core/drawing/paint.h"
#include "core/drawing/path.h"
#include "core/model/app_state.h"
#include "core/store/view_models.h"

namespace dorvo {

struct CanvasViewModel {
  ControlPtr control;
  ControlPtr content;  // the first visible child named "content"; not compared
  std::vector<ControlTreeViewModel> shapes;  // the other visible children, in order

  static CanvasViewModel fromState(const AppState& state, const ControlPtr& canvas);
  friend bool operator==(const CanvasViewModel& a, const CanvasViewModel& b) {
    return sameControl(a.control, b.control) && a.shapes == b.shapes;
  }
};

// Shapes drawn with a paint: the outline and how to draw it. "line", "circle", "arc", "oval",
// "rect", "path" and "points" become a path (points become segments, a polyline or dots).
enum class PointMode { Points, Lines, Polygon };
struct PathShape {
  Path path;
  Paint paint;
  bool forceStroke = false;  // a line is stroked whatever the paint's style
  // "points" in points mode: each point is a dot (a round or square one after the stroke cap).
  std::optional<std::vector<Offset>> dots;
  friend bool operator==(const PathShape&, const PathShape&) = default;
};

struct ShadowShape {
  Path path;
  Color color;
  double elevation = 0;
  bool transparentOccluder = false;
  friend bool operator==(const ShadowShape&, const ShadowShape&) = default;
};

// Fills the whole canvas: with a colour in a blend mode ("color"), or with a paint ("fill").
struct FillShape {
  Paint paint;
  friend bool operator==(const FillShape&, const FillShape&) = default;
};

struct TextShape {
  Offset at;
  std::string text;
  TextStyle style;  // resolved: the explicit style over the body style, always with a colour
  std::vector<TextSpan> spans;
  std::optional<TextAlign> textAlign;
  std::optional<int> maxLines;
  std::optional<double> maxWidth;
  std::optional<std::string> ellipsis;
  Alignment alignment = Alignment::topLeft();  // which point of the text box lies on `at`
  double rotate = 0;                           // radians about `at`
};

using CanvasShape = std::variant<PathShape, ShadowShape, FillShape, TextShape>;

// The path of a JSON list of path elements ("moveto", "lineto", "arc", "arcto", "oval", "rect",
// "conicto", "cubicto", "subpath", "close"); unknown types are skipped. Nesting through
// "subpath" stops at 64 levels.
Path pathFromElements(const JsonValue& elements);

// The shape one child of a canvas draws; nullopt for an unknown type. `bodyStyle` is the
// theme's medium body style with its colour. Throws DecodeError when a required property is
// missing, "points" is absent or "paint" is not a JSON object.
std::optional<CanvasShape> decodeCanvasShape(const ColorRoles* theme, const TextStyle& bodyStyle,
                                             const ControlTreeViewModel& shape);

}  // namespace dorvo
