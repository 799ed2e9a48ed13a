/*
 * Turns the children of a canvas control into drawable shapes. CanvasViewModel::fromState collects
 * the canvas's visible children from the store, sets aside the first child named "content" and
 * wraps every other child in a control tree. decodeCanvasShape then maps one tree, by its type, to
 * a PathShape, ShadowShape, FillShape or TextShape. Geometry comes from the control's own numeric
 * properties or from a JSON element list that addElements walks recursively. Paints, colours and
 * text styles come from the shared decoders with the theme.
 */
#include "core/drawing/canvas_model.h"

#include <cmath>
#include <limits>

#include "core/decode/attr_json.h"
#include "core/decode/border.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"
#include "core/decode/numbers.h"
#include "core/decode/transform.h"

namespace dorvo {
namespace {

constexpr int kMaxSubpathDepth = 64;

// Unlike attrDouble with a default, a missing value is an error. For example, a "circle" without
// "y" throws with the message "circle" needs "y".
double required(const Control& c, const char* name) {
  const auto value = c.attrDouble(name);
  if (!value) throw DecodeError("\"" + c.type + "\" needs \"" + name + "\"");
  return *value;
}

Offset requiredAt(const Control& c) { return {required(c, "x"), required(c, "y")}; }

// Only the position is required; width and height default to 0, which gives an empty box rather
// than an error.
Rect boxOf(const Control& c) {
  const Offset at = requiredAt(c);
  return {at.x, at.y, c.attrDouble("width", 0), c.attrDouble("height", 0)};
}

// Path element numbers all go through parseDouble, so a missing key there is not reported by name
// as required() does.
double num(const JsonValue& element, const char* key) { return parseDouble(element.get(key)); }
Offset pointOf(const JsonValue& element, const char* x, const char* y) { return {num(element, x), num(element, y)}; }
Rect rectOf(const JsonValue& e) { return {num(e, "x"), num(e, "y"), num(e, "width"), num(e, "height")}; }

void addElements(Path& path, const JsonValue& elements, int depth) {
  // A value that is not a list adds nothing and leaves the path as it was.
  if (!elements.isArray()) return;
  for (const JsonValue& e : elements.asArray()) {
    const JsonValue& typeValue = e.get("type");
    // Elements without a string type are skipped. The type is lower-cased before matching, so
    // "MoveTo" works.
    if (!typeValue.isString()) continue;
    const std::string type = toLowerAscii(typeValue.asString());
    if (type == "moveto") path.moveTo(pointOf(e, "x", "y"));
    else if (type == "lineto") path.lineTo(pointOf(e, "x", "y"));
    else if (type == "arc") path.addArc(rectOf(e), num(e, "start_angle"), num(e, "sweep_angle"));
    else if (type == "arcto") {
      // One radius is used for both axes, so arcto draws part of a circle, not of an ellipse.
      const double r = num(e, "radius");
      path.arcTo(pointOf(e, "x", "y"), r, r, num(e, "rotation"), parseBool(e.get("large_arc")),
                 parseBool(e.get("clockwise")));
    } else if (type == "oval") path.addOval(rectOf(e));
    else if (type == "rect") path.addRoundRect(rectOf(e), borderRadiusFromJSON(e.get("border_radius")).value_or(BorderRadius{}));
    else if (type == "conicto") path.conicTo(pointOf(e, "cp1x", "cp1y"), pointOf(e, "x", "y"), num(e, "w"));
    else if (type == "cubicto")
      path.cubicTo(pointOf(e, "cp1x", "cp1y"), pointOf(e, "cp2x", "cp2y"), pointOf(e, "x", "y"));
    else if (type == "subpath") {
      // A subpath is skipped whole once depth reaches 64, so lists nested through subpath are
      // expanded at most 64 levels deep and the recursion stays bounded.
      if (depth >= kMaxSubpathDepth) continue;
      Path nested;
      addElements(nested, e.get("elements"), depth + 1);
      // The nested elements are built into their own path first, then added shifted by the
      // subpath's x and y.
      path.addPath(nested, pointOf(e, "x", "y"));
    } else if (type == "close") path.close();
  }
}

// A JSON list given as text (the form shapes carry it in); absent gives an empty list.
JsonValue elementsOf(const Control& c, const char* name) {
  auto json = attrJson(c, name);
  // An absent attribute becomes an empty list, so pathFromElements gives an empty path instead of
  // failing.
  return json ? *json : JsonValue(JsonValue::Array{});
}

PathShape pathShape(const ColorRoles* theme, const Control& c, Path path) {
  // Shapes start unforced and without dots; only "line" and "points" change those.
  return PathShape{std::move(path), parsePaint(theme, c), false, std::nullopt};
}

PathShape pointsShape(const ColorRoles* theme, const Control& c) {
  const auto points = parseOffsetList(c);
  // Points must be present. An empty list is accepted and draws nothing.
  if (!points) throw DecodeError("\"points\" needs \"points\"");
  PathShape shape{{}, parsePaint(theme, c), true, std::nullopt};
  const std::string mode = toLowerAscii(c.attrString("pointMode", "points"));
  if (mode == "lines") {
    // Points are paired 0–1, 2–3 and so on. An odd last point has no partner and is dropped, so
    // five points give two segments.
    for (size_t i = 0; i + 1 < points->size(); i += 2) {
      shape.path.moveTo((*points)[i]);
      shape.path.lineTo((*points)[i + 1]);
    }
  } else if (mode == "polygon") {
    // The first point starts the path and each later one lines to it. The path is not closed here.
    for (size_t i = 0; i < points->size(); ++i)
      i == 0 ? shape.path.moveTo((*points)[i]) : shape.path.lineTo((*points)[i]);
  } else {
    // Any other mode, including an unknown one, draws dots and leaves the path empty.
    shape.dots = *points;
  }
  return shape;
}

TextShape textShape(const ColorRoles* theme, const TextStyle& body, const ControlTreeViewModel& tree) {
  const Control& c = *tree.control;
  TextShape t;
  t.at = requiredAt(c);
  t.text = c.attrString("text", "");
  t.style = body;
  // The explicit style is merged over the body style, so its unset members inherit the body's.
  if (auto style = parseTextStyle(theme, c, "style")) t.style = body.merge(*style);
  if (!t.style.color) t.style.color = body.color;
  // Canvas spans get empty callbacks, so they never get tap or hover handlers, and they start not
  // disabled.
  t.spans = parseTextSpans(theme, tree, false, SpanCallbacks{});
  t.textAlign = parseTextAlign(c.attrString("textAlign"));
  // Only positive maxLines are kept, clamped to the int range. For example, 0 or -3 leave it
  // unset, and 2^40 becomes INT_MAX.
  if (auto lines = c.attrInt("maxLines"); lines && *lines > 0)
    t.maxLines = int(std::min<int64_t>(*lines, std::numeric_limits<int>::max()));
  t.maxWidth = c.attrDouble("maxWidth");
  t.ellipsis = c.attrString("ellipsis");
  // Without an alignment, the top-left corner of the text box sits on the point.
  t.alignment = parseAlignment(c, "alignment").value_or(Alignment::topLeft());
  t.rotate = c.attrDouble("rotate", 0);
  return t;
}

}  // namespace

CanvasViewModel CanvasViewModel::fromState(const AppState& state, const ControlPtr& canvas) {
  CanvasViewModel vm;
  vm.control = canvas;
  // A null canvas gives a view model with no shapes and no content.
  if (!canvas) return vm;
  vm.shapes.reserve(canvas->childIds.size());
  for (const auto& id : canvas->childIds) {
    const ControlPtr child = state.controlPtr(id);
    // Missing and invisible children are left out of both content and shapes.
    if (!child || !child->isVisible()) continue;
    if (child->name == "content") {
      // Only the first visible "content" child is kept. Later ones are dropped, and none of them
      // becomes a shape.
      if (!vm.content) vm.content = child;
      continue;
    }
    // Most shapes have no children: their tree is the control alone.
    vm.shapes.push_back(child->childIds.empty() ? ControlTreeViewModel(child, {})
                                                : ControlTreeViewModel::fromState(state, child));
  }
  return vm;
}

Path pathFromElements(const JsonValue& elements) {
  Path path;
  // Recursion starts at depth 0, so the subpath limit counts from the top-level list.
  addElements(path, elements, 0);
  return path;
}

std::optional<CanvasShape> decodeCanvasShape(const ColorRoles* theme, const TextStyle& bodyStyle,
                                             const ControlTreeViewModel& tree) {
  const Control& c = *tree.control;
  const std::string& type = c.type;
  if (type == "line") {
    Path path;
    // Both endpoints are required, and a missing coordinate throws.
    path.moveTo({required(c, "x1"), required(c, "y1")});
    path.lineTo({required(c, "x2"), required(c, "y2")});
    PathShape shape = pathShape(theme, c, std::move(path));
    // A line is forced to stroke because filling a two-point path covers no area.
    shape.forceStroke = true;
    return shape;
  }
  if (type == "circle") {
    const Offset at = requiredAt(c);
    const double r = c.attrDouble("radius", 0);
    Path path;
    // The circle is the oval of its bounding square. For example, centre (10, 20) and radius 5
    // give the box (5, 15, 10, 10).
    path.addOval({at.x - r, at.y - r, 2 * r, 2 * r});
    return pathShape(theme, c, std::move(path));
  }
  if (type == "arc") {
    const Rect box = boxOf(c);
    const double start = c.attrDouble("startAngle", 0), sweep = c.attrDouble("sweepAngle", 0);
    Path path;
    // With useCenter, the path starts at the box centre, follows the arc and closes back to the
    // centre, which makes a wedge. Without it, the arc stays open.
    if (c.attrBool("useCenter", false)) {
      path.moveTo({box.centerX(), box.centerY()});
      path.arcToOval(box, start, sweep);
      path.close();
    } else {
      path.addArc(box, start, sweep);
    }
    return pathShape(theme, c, std::move(path));
  }
  if (type == "oval") {
    Path path;
    path.addOval(boxOf(c));
    return pathShape(theme, c, std::move(path));
  }
  if (type == "rect") {
    Path path;
    path.addRoundRect(boxOf(c), parseBorderRadius(c, "borderRadius").value_or(BorderRadius{}));
    return pathShape(theme, c, std::move(path));
  }
  if (type == "path") return pathShape(theme, c, pathFromElements(elementsOf(c, "elements")));
  if (type == "points") return pointsShape(theme, c);
  if (type == "shadow") {
    // When "color" gives nothing, the default Color{} is used; elevation defaults to 0.
    return ShadowShape{pathFromElements(elementsOf(c, "path")), attrColor(c, "color", theme).value_or(Color{}),
                       c.attrDouble("elevation", 0), c.attrBool("transparentOccluder", false)};
  }
  if (type == "color") {
    Paint paint;
    paint.color = attrColor(c, "color", theme).value_or(Color{});
    // A "color" fill uses SrcOver unless blendMode names another mode. The paint's other members
    // keep their defaults.
    paint.blendMode = parseBlendMode(c, "blendMode").value_or(BlendMode::SrcOver);
    return FillShape{paint};
  }
  if (type == "fill") return FillShape{parsePaint(theme, c)};
  if (type == "text") return textShape(theme, bodyStyle, tree);
  // An unknown type gives nullopt instead of throwing, unlike a known type with a missing required
  // property.
  return std::nullopt;
}

}  // namespace dorvo
