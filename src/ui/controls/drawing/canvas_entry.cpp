/*
 * Turns one decoded canvas shape into a CanvasEntry. The entry records whether the shape is
 * painted by QPainter or drawn as vertex-coloured triangles. Solid path shapes are converted to a
 * QPainterPath and cut into separate triangles here: fills through Qt's triangulator, strokes
 * through its stroker, and dots as squares or polygons. Solid whole-canvas fills only keep their
 * colour, because their triangles depend on the canvas size.
 */
#include "ui/controls/drawing/canvas_entry.h"

#include <QPen>
#include <QtGui/private/qtriangulatingstroker_p.h>
#include <QtGui/private/qtriangulator_p.h>
#include <QtGui/private/qvectorpath_p.h>
#include <cmath>

#include "core/drawing/dash.h"

namespace dorvo {
namespace {

using Vertex = QSGGeometry::ColoredPoint2D;

// Premultiplied, as the vertex colour material blends.
struct Rgba {
  uchar r, g, b, a;
};
// Each channel is scaled by alpha and rounded to nearest. For example, alpha 128 and red 255 give
// (255·128+127)/255 = 128.
Rgba premultiplied(Color c) {
  const int a = c.alpha();
  auto mul = [a](int v) { return uchar((v * a + 127) / 255); };
  return {mul(c.red()), mul(c.green()), mul(c.blue()), uchar(a)};
}

void addVertex(std::vector<Vertex>& out, double x, double y, Rgba c) {
  Vertex v;
  v.set(float(x), float(y), c.r, c.g, c.b, c.a);
  out.push_back(v);
}

Qt::PenCapStyle capOf(StrokeCap cap) {
  switch (cap) {
    case StrokeCap::Round: return Qt::RoundCap;
    case StrokeCap::Square: return Qt::SquareCap;
    case StrokeCap::Butt: break;
  }
  // Any other cap, including Butt, maps to Qt's flat cap.
  return Qt::FlatCap;
}

Qt::PenJoinStyle joinOf(StrokeJoin join) {
  switch (join) {
    case StrokeJoin::Round: return Qt::RoundJoin;
    case StrokeJoin::Bevel: return Qt::BevelJoin;
    case StrokeJoin::Miter: break;
  }
  // Any other join, including Miter, maps to Qt's miter join.
  return Qt::MiterJoin;
}

// A stroke width 0 is a one-pixel hairline.
double strokeWidthOf(const Paint& paint) {
  return std::isfinite(paint.strokeWidth) && paint.strokeWidth > 0 ? paint.strokeWidth : 1.0;
}

void appendFill(const QPainterPath& path, Rgba c, std::vector<Vertex>& out) {
  // Indices come back as 16-bit or 32-bit depending on their type. Each index picks an x,y pair
  // from vertices, and every three indices form a triangle, which is written out unindexed with
  // the same colour.
  const QTriangleSet set = qTriangulate(path, QTransform(), 1, true);
  const int count = set.indices.size();
  const bool wide = set.indices.type() == QVertexIndexVector::UnsignedInt;
  const void* data = set.indices.data();
  out.reserve(out.size() + count);
  for (int i = 0; i < count; ++i) {
    const quint32 index = wide ? static_cast<const quint32*>(data)[i] : static_cast<const quint16*>(data)[i];
    addVertex(out, set.vertices[2 * index], set.vertices[2 * index + 1], c);
  }
}

void appendStroke(const QPainterPath& path, const Paint& paint, Rgba c, std::vector<Vertex>& out) {
  // The pen's colour is ignored, because only the stroker's outline geometry is used; the colour
  // comes from c.
  QPen pen(Qt::black, strokeWidthOf(paint), Qt::SolidLine, capOf(paint.strokeCap), joinOf(paint.strokeJoin));
  // Qt measures the miter from the join point, in stroke widths: half the tip-to-tip ratio.
  pen.setMiterLimit(std::max(0.0, paint.strokeMiterLimit) / 2);
  QTriangulatingStroker stroker;
  stroker.process(qtVectorPathForPath(path), pen, QRectF(), QPainter::Antialiasing);
  // A triangle strip (sub-paths joined by degenerate triangles) into separate triangles.
  const float* v = stroker.vertices();
  const int points = stroker.vertexCount() / 2;
  out.reserve(out.size() + std::max(0, points - 2) * 3);
  // Every three consecutive strip points form one triangle. For example, 5 points give 3
  // triangles, or 9 vertices; fewer than 3 points give none.
  for (int i = 0; i + 2 < points; ++i)
    for (int k = 0; k < 3; ++k) addVertex(out, v[2 * (i + k)], v[2 * (i + k) + 1], c);
}

void appendDots(const std::vector<Offset>& dots, const Paint& paint, Rgba c, std::vector<Vertex>& out) {
  const double size = strokeWidthOf(paint), r = size / 2;
  const bool round = paint.strokeCap == StrokeCap::Round;
  // The polygon has about one side per pixel of diameter, kept between 8 and 64. A width of 20
  // gives 20 sides, and a width of 2 gives 8.
  const int sides = int(std::clamp(std::ceil(r * 2), 8.0, 64.0));
  for (const Offset& p : dots) {
    if (!round) {
      const double x0 = p.x - r, y0 = p.y - r, x1 = p.x + r, y1 = p.y + r;
      // Two triangles that cover the square dot of side `size`, centred on the point.
      const std::initializer_list<std::pair<double, double>> corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
      for (auto [x, y] : corners) addVertex(out, x, y, c);
      continue;
    }
    for (int i = 0; i < sides; ++i) {
      // Each side adds a fan triangle from the centre to two neighbouring points on the circle.
      const double a = 2 * M_PI * i / sides, b = 2 * M_PI * (i + 1) / sides;
      addVertex(out, p.x, p.y, c);
      addVertex(out, p.x + r * std::cos(a), p.y + r * std::sin(a), c);
      addVertex(out, p.x + r * std::cos(b), p.y + r * std::sin(b), c);
    }
  }
}

bool isSolid(const Paint& paint) { return !paint.gradient && !paint.blur; }

// Tessellates a path shape drawn in a solid colour.
void tessellate(const PathShape& shape, std::vector<Vertex>& out) {
  const Rgba c = premultiplied(shape.paint.color);
  // A fully transparent colour adds no triangles.
  if (c.a == 0) return;
  // Dots ignore the fill/stroke style and any dash pattern.
  if (shape.dots) return appendDots(*shape.dots, shape.paint, c, out);
  const bool stroke = shape.forceStroke || shape.paint.style == PaintStyle::Stroke;
  // A dash pattern replaces the path with its dashes before it is converted and triangulated.
  const Path& path = shape.paint.dashPattern ? dashPath(shape.path, *shape.paint.dashPattern) : shape.path;
  const QPainterPath qpath = toPainterPath(path);
  if (stroke) appendStroke(qpath, shape.paint, c, out);
  else appendFill(qpath, c, out);
}

}  // namespace

QPainterPath toPainterPath(const Path& path) {
  QPainterPath out;
  // Non-zero winding, so overlapping contours fill as their union.
  out.setFillRule(Qt::WindingFill);
  for (const Contour& c : path.contours()) {
    out.moveTo(c.start.x, c.start.y);
    for (const PathSegment& s : c.segments) {
      switch (s.kind) {
        case SegmentKind::Line: out.lineTo(s.end.x, s.end.y); break;
        case SegmentKind::Quad: out.quadTo(s.c1.x, s.c1.y, s.end.x, s.end.y); break;
        case SegmentKind::Cubic: out.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.end.x, s.end.y); break;
      }
    }
    if (c.closed) out.closeSubpath();
  }
  return out;
}

CanvasEntryPtr makeCanvasEntry(const ColorRoles* theme, const TextStyle& bodyStyle, const ControlTreeViewModel& source) {
  auto entry = std::make_shared<CanvasEntry>();
  entry->source = source;
  entry->shape = decodeCanvasShape(theme, bodyStyle, source);
  // A shape type the canvas does not draw keeps painted false and has no triangles; CanvasItem
  // skips it.
  if (!entry->shape) return entry;
  if (const auto* shape = std::get_if<PathShape>(&*entry->shape)) {
    // Any blend mode other than source-over needs what lies under the shape, so it forces
    // painting.
    entry->composites = shape->paint.blendMode != BlendMode::SrcOver;
    entry->painted = entry->composites || !isSolid(shape->paint);
    if (!entry->painted) tessellate(*shape, entry->triangles);
    // Only triangles can be smooth: painted shapes get antialiasing from the painter instead.
    entry->smooth = !entry->painted && shape->paint.antiAlias;
  } else if (const auto* fill = std::get_if<FillShape>(&*entry->shape)) {
    entry->composites = fill->paint.blendMode != BlendMode::SrcOver;
    entry->painted = entry->composites || !isSolid(fill->paint);
    // The colour is kept unpremultiplied; CanvasItem builds the two triangles at the current
    // canvas size.
    if (!entry->painted) entry->canvasFill = QColor::fromRgba(fill->paint.color.argb);
  } else {
    entry->painted = true;  // text and shadows
  }
  return entry;
}

}  // namespace dorvo
