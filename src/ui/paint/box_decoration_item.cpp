#include "ui/paint/box_decoration_item.h"

#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGOpacityNode>
#include <QSGTextureMaterial>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/paint/blend_material.h"
#include "ui/paint/box_geometry.h"
#include "ui/paint/box_textures.h"

namespace dorvo {
namespace {

// Vertex-coloured triangles (premultiplied colours) collected before they become geometry.
struct ColoredMesh {
  std::vector<QSGGeometry::ColoredPoint2D> vertices;
  std::vector<quint16> indices;

  // Adds the points of `loop`, each coloured by `colour(point)`; returns the first one's index.
  int addLoop(const std::vector<OutlinePoint>& loop, const std::function<QColor(const OutlinePoint&)>& colour) {
    const int base = int(vertices.size());
    for (const OutlinePoint& p : loop) {
      const QColor c = colour(p);
      const double a = c.alphaF();
      QSGGeometry::ColoredPoint2D v;
      v.set(float(p.pos.x()), float(p.pos.y()), uchar(std::lround(c.red() * a)), uchar(std::lround(c.green() * a)),
            uchar(std::lround(c.blue() * a)), uchar(c.alpha()));
      vertices.push_back(v);
    }
    return base;
  }
  // Triangles joining two loops of `n` points each.
  void ring(int a, int b, int n) {
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      indices.insert(indices.end(), {quint16(a + i), quint16(b + i), quint16(a + j), quint16(a + j), quint16(b + i),
                                     quint16(b + j)});
    }
  }
  // A fan from the loop's first point (the loop is convex).
  void fill(int a, int n) {
    for (int i = 1; i + 1 < n; ++i) indices.insert(indices.end(), {quint16(a), quint16(a + i), quint16(a + i + 1)});
  }
  // A node of these triangles; `material` (owned by the node) defaults to plain vertex colours.
  QSGGeometryNode* toNode(QSGMaterial* material = nullptr) const {
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), int(vertices.size()),
                                     int(indices.size()), QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::copy(vertices.begin(), vertices.end(), geometry->vertexDataAsColoredPoint2D());
    std::copy(indices.begin(), indices.end(), geometry->indexDataAsUShort());
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(material ? material : new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
  }
};

QColor transparentOf(QColor c) {
  c.setAlpha(0);
  return c;
}

// A convex shape filled with `colour`, its edge feathered over one pixel.
void addFeatheredFill(ColoredMesh& mesh, const BoxOutline& o, int segments, QColor colour) {
  const auto inner = roundedOutline(o.rect.adjusted(0.5, 0.5, -0.5, -0.5), inflateRadii(o.radii, -0.5), segments);
  const auto outer = roundedOutline(o.rect.adjusted(-0.5, -0.5, 0.5, 0.5), inflateRadii(o.radii, 0.5), segments);
  const int n = int(inner.size());
  const int a = mesh.addLoop(inner, [&](const OutlinePoint&) { return colour; });
  const int b = mesh.addLoop(outer, [&](const OutlinePoint&) { return transparentOf(colour); });
  mesh.fill(a, n);
  mesh.ring(a, b, n);
}

const BorderSide& sideOf(const Border& border, Side side) {
  switch (side) {
    case Side::Top: return border.top;
    case Side::Right: return border.right;
    case Side::Bottom: return border.bottom;
    case Side::Left: return border.left;
  }
  return border.top;
}

double widthOf(const BorderSide& s) { return s.isNone() ? 0 : s.width; }

// The border ring: between the outline and the outline deflated by each side's width.
void addBorder(ColoredMesh& mesh, const BoxOutline& o, int segments, const Border& border) {
  const double l = widthOf(border.left), t = widthOf(border.top), r = widthOf(border.right),
               b = widthOf(border.bottom);
  auto colour = [&](Side s) {
    const BorderSide& side = sideOf(border, s);
    return side.isNone() ? QColor(Qt::transparent) : qColorOf(side.color);
  };
  const QRectF innerRect = o.rect.adjusted(l, t, -r, -b);
  const auto outerLoop = roundedOutline(o.rect, o.radii, segments);
  const auto innerLoop = roundedOutline(innerRect, innerRadii(o.radii, l, t, r, b), segments);
  const auto featherLoop = roundedOutline(o.rect.adjusted(-0.5, -0.5, 0.5, 0.5), inflateRadii(o.radii, 0.5), segments);
  const int n = int(outerLoop.size());
  auto sideColour = [&](const OutlinePoint& p) { return colour(p.side); };
  const int outer = mesh.addLoop(outerLoop, sideColour);
  const int inner = mesh.addLoop(innerLoop, sideColour);
  const int feather = mesh.addLoop(featherLoop, [&](const OutlinePoint& p) { return transparentOf(colour(p.side)); });
  mesh.ring(inner, outer, n);
  mesh.ring(outer, feather, n);
}

// A blurred shadow of the rounded `shape` as rings of falling coverage: loops at fixed multiples
// of sigma inside and outside the edge, coloured by the blurred-edge profile, so the shadow
// shares the vertex-coloured geometry (and the renderer's batches) of fill and border.
void addShadow(ColoredMesh& mesh, const BoxOutline& shape, double blurRadius, QColor colour) {
  const double sigma = shadowSigma(blurRadius);
  const QRectF r = shape.rect;
  // Coverage never reaches full strength inside a shape smaller than the blur.
  const double peak = sigma > 0 ? std::erf(r.width() / (2 * M_SQRT2 * sigma)) * std::erf(r.height() / (2 * M_SQRT2 * sigma))
                                : 1.0;
  static constexpr double kSteps[] = {-2.2, -1, 0, 1, 2.2};
  const double deepest = std::max(0.0, std::min(r.width(), r.height()) / 2 - 0.5);
  // The faint outer rings need no finer corners than the edge's, and a blur of a pixel or more
  // hides corners of half as many segments (each chord strays a fraction of a pixel from the arc,
  // well inside the blur): the shadows are most of a raised box's triangles.
  const int edgeSegments = cornerSegments(inflateRadii(shape.radii, sigma));
  const int segments = sigma >= 1 ? std::max(2, (edgeSegments + 1) / 2) : edgeSegments;
  const double alpha = colour.alphaF();
  int previous = -1, n = 0;
  for (double step : kSteps) {
    const double d = sigma > 0 ? std::max(step * sigma, -deepest) : step * 0.5 / 3;  // outward distance
    const auto loop = roundedOutline(r.adjusted(-d, -d, d, d), inflateRadii(shape.radii, d), segments);
    QColor c = colour;
    c.setAlphaF(float(alpha * std::min(peak, blurredEdgeCoverage(d, sigma))));
    const int at = mesh.addLoop(loop, [&](const OutlinePoint&) { return c; });
    n = int(loop.size());
    if (previous < 0) mesh.fill(at, n);
    else mesh.ring(previous, at, n);
    previous = at;
  }
}

// The one-pixel edge around a gradient drawn inside `o` shrunk by half a pixel: from the
// gradient's own colour at each point to transparent.
void addGradientEdge(ColoredMesh& mesh, const BoxOutline& o, int segments, const Gradient& gradient) {
  const auto inner = roundedOutline(o.rect.adjusted(0.5, 0.5, -0.5, -0.5), inflateRadii(o.radii, -0.5), segments);
  const auto outer = roundedOutline(o.rect.adjusted(-0.5, -0.5, 0.5, 0.5), inflateRadii(o.radii, 0.5), segments);
  std::vector<QColor> colours;
  for (const OutlinePoint& p : inner)
    colours.push_back(QColor::fromRgba(qUnpremultiply(gradientColorAt(gradient, p.pos - o.rect.topLeft(), o.rect.size()))));
  size_t i = 0, j = 0;
  const int a = mesh.addLoop(inner, [&](const OutlinePoint&) { return colours[i++]; });
  const int b = mesh.addLoop(outer, [&](const OutlinePoint&) { return transparentOf(colours[j++]); });
  mesh.ring(a, b, int(inner.size()));
}

// A node drawing `geometry` with `texture`, linearly filtered and wrapped as given (texture
// coordinates beyond [0, 1] repeat the picture or stretch its edge); it owns geometry and material.
QSGGeometryNode* texturedNode(QSGGeometry* geometry, QSGTexture* texture,
                              QSGTexture::WrapMode horizontal = QSGTexture::ClampToEdge,
                              QSGTexture::WrapMode vertical = QSGTexture::ClampToEdge) {
  auto* node = new QSGGeometryNode;
  node->setGeometry(geometry);
  node->setFlag(QSGNode::OwnsGeometry);
  auto* material = new QSGTextureMaterial;
  material->setTexture(texture);
  material->setFiltering(QSGTexture::Linear);
  material->setHorizontalWrapMode(horizontal);
  material->setVerticalWrapMode(vertical);
  node->setMaterial(material);
  node->setFlag(QSGNode::OwnsMaterial);
  return node;
}

// Textured triangles over a convex outline, texture coordinates spanning `box`. Indexed
// triangles, not a fan: the renderer has no fan topology.
QSGGeometryNode* texturedOutline(const BoxOutline& o, int segments, const QRectF& box, QSGTexture* texture) {
  const auto loop = roundedOutline(o.rect, o.radii, segments);
  const int n = int(loop.size());
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), n, 3 * std::max(0, n - 2),
                                   QSGGeometry::UnsignedShortType);
  geometry->setDrawingMode(QSGGeometry::DrawTriangles);
  auto* v = geometry->vertexDataAsTexturedPoint2D();
  for (int i = 0; i < n; ++i) {
    const QPointF p = loop[size_t(i)].pos;
    v[i].set(float(p.x()), float(p.y()), float((p.x() - box.x()) / std::max(1.0, box.width())),
             float((p.y() - box.y()) / std::max(1.0, box.height())));
  }
  quint16* idx = geometry->indexDataAsUShort();
  for (int i = 1; i + 1 < n; ++i)
    for (int k : {0, i, i + 1}) *idx++ = quint16(k);
  return texturedNode(geometry, texture);
}

// The root of one box's nodes; owns the per-box textures.
class BoxNode : public QSGNode {
 public:
  ~BoxNode() override = default;
  void clear() {
    while (QSGNode* child = firstChild()) delete child;
    gradient.reset();
    image.reset();
  }
  std::unique_ptr<QSGTexture> gradient, image;
};

}  // namespace

QRectF fittedRect(std::optional<BoxFit> fit, QSizeF source, const QRectF& box) {
  if (source.isEmpty() || box.isEmpty()) return box;
  const double sx = box.width() / source.width(), sy = box.height() / source.height();
  double scale = 1;
  QSizeF size = source;
  switch (fit.value_or(BoxFit::ScaleDown)) {
    case BoxFit::Fill: return box;
    case BoxFit::Contain: scale = std::min(sx, sy); break;
    case BoxFit::Cover: scale = std::max(sx, sy); break;
    case BoxFit::FitWidth: scale = sx; break;
    case BoxFit::FitHeight: scale = sy; break;
    case BoxFit::None: scale = 1; break;
    case BoxFit::ScaleDown: scale = std::min(1.0, std::min(sx, sy)); break;
  }
  size = source * scale;
  return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                size.height());
}

BoxDecorationItem::BoxDecorationItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void BoxDecorationItem::setDecoration(const BoxDecoration& given) {
  BoxDecoration decoration = usableDecoration(given);
  if (decoration == decoration_) return;
  decoration_ = std::move(decoration);
  dirty_ = true;
  update();
}

void BoxDecorationItem::setBackgroundImage(const QImage& image, const ImageLook& look) {
  if (image.cacheKey() == image_.cacheKey() && look == imageLook_) return;
  image_ = image;
  imageLook_ = look;
  imageChanged_ = dirty_ = true;
  update();
}

void BoxDecorationItem::clearBackgroundImage() {
  if (image_.isNull()) return;
  image_ = QImage();
  imageChanged_ = dirty_ = true;
  update();
}

void BoxDecorationItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    dirty_ = true;
    update();
  }
}

// The background picture over `box`: fitted, then tiled along the repeated axes; only the part
// inside the box is drawn.
QSGNode* BoxDecorationItem::imageNode(const QRectF& box, QSGTexture* texture) const {
  const QRectF target = fittedRect(imageLook_.fit, image_.size(), box);
  const ImageRepeat repeat = imageLook_.repeat;
  const bool tileX = repeat == ImageRepeat::Repeat || repeat == ImageRepeat::RepeatX;
  const bool tileY = repeat == ImageRepeat::Repeat || repeat == ImageRepeat::RepeatY;
  QRectF covered = target;
  if (tileX) covered.setLeft(box.left()), covered.setRight(box.right());
  if (tileY) covered.setTop(box.top()), covered.setBottom(box.bottom());
  const QRectF shown = covered.intersected(box);
  if (shown.isEmpty() || target.isEmpty()) return nullptr;
  // Texture coordinates count pictures from the fitted one: beyond [0, 1] the wrap mode repeats.
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
  geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
  auto u = [&](double x) { return float((x - target.x()) / target.width()); };
  auto v = [&](double y) { return float((y - target.y()) / target.height()); };
  auto* p = geometry->vertexDataAsTexturedPoint2D();
  p[0].set(float(shown.left()), float(shown.top()), u(shown.left()), v(shown.top()));
  p[1].set(float(shown.left()), float(shown.bottom()), u(shown.left()), v(shown.bottom()));
  p[2].set(float(shown.right()), float(shown.top()), u(shown.right()), v(shown.top()));
  p[3].set(float(shown.right()), float(shown.bottom()), u(shown.right()), v(shown.bottom()));
  return texturedNode(geometry, texture, tileX ? QSGTexture::Repeat : QSGTexture::ClampToEdge,
                      tileY ? QSGTexture::Repeat : QSGTexture::ClampToEdge);
}

QSGNode* BoxDecorationItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<BoxNode*>(old);
  if (node && !dirty_) return node;
  const QRectF box(0, 0, width(), height());
  if (box.isEmpty() || (decoration_.isEmpty() && image_.isNull())) {
    delete node;
    dirty_ = false;
    return nullptr;
  }
  if (!node) node = new BoxNode;
  node->clear();
  dirty_ = false;
  ++rebuilds_;
  const BoxDecoration& d = decoration_;
  const BoxOutline outline = outlineOf(d, box);
  const int segments = cornerSegments(outline.radii);

  // Vertex-coloured parts share one mesh (one node, one batch) until a textured part comes
  // between them.
  ColoredMesh mesh;
  auto flush = [&] {
    if (mesh.indices.empty()) return;
    node->appendChildNode(mesh.toNode());
    mesh = ColoredMesh();
  };
  // Shadows, under everything: the outline grown by the spread, offset, blurred.
  for (const BoxShadow& s : d.shadows) {
    if (s.color.alpha() == 0) continue;
    const QRectF shape = outline.rect.adjusted(-s.spreadRadius, -s.spreadRadius, s.spreadRadius, s.spreadRadius)
                             .translated(s.offset.x, s.offset.y);
    if (shape.isEmpty()) continue;
    addShadow(mesh, BoxOutline{shape, inflateRadii(outline.radii, s.spreadRadius)}, s.blurRadius, qColorOf(s.color));
  }
  // A blend mode other than source-over gives colour and gradient nodes of their own.
  const std::optional<BlendMode> blend =
      d.blendMode && *d.blendMode != BlendMode::SrcOver && BlendMaterial::isSupported(*d.blendMode) ? d.blendMode
                                                                                                   : std::nullopt;
  if (d.color && (d.color->alpha() > 0 || blend)) {
    if (blend) {
      flush();
      addFeatheredFill(mesh, outline, segments, qColorOf(*d.color));
      node->appendChildNode(mesh.toNode(new BlendMaterial(*blend)));
      mesh = ColoredMesh();
    } else {
      addFeatheredFill(mesh, outline, segments, qColorOf(*d.color));
    }
  }
  if (d.gradient && window()) {
    flush();
    node->gradient.reset(window()->createTextureFromImage(renderGradient(*d.gradient, outline.rect.size())));
    // Half a pixel inside the outline; a vertex-coloured ring in the gradient's colours smooths the
    // edge (unless a blend mode composites the gradient).
    const BoxOutline inset{outline.rect.adjusted(0.5, 0.5, -0.5, -0.5), inflateRadii(outline.radii, -0.5)};
    QSGGeometryNode* ramp = texturedOutline(blend ? outline : inset, segments, outline.rect, node->gradient.get());
    if (blend) {
      node->gradient->setFiltering(QSGTexture::Linear);
      ramp->setMaterial(new BlendMaterial(*blend, node->gradient.get()));
    }
    node->appendChildNode(ramp);
    if (!blend) addGradientEdge(mesh, outline, segments, *d.gradient);
  }
  if (!image_.isNull() && window()) {
    flush();
    node->image.reset(window()->createTextureFromImage(image_));
    if (QSGNode* picture = imageNode(outline.rect, node->image.get())) {
      auto* opacity = new QSGOpacityNode;
      opacity->setOpacity(std::clamp(imageLook_.opacity, 0.0, 1.0));
      opacity->appendChildNode(picture);
      node->appendChildNode(opacity);
    }
  }
  if (d.hasBorder()) addBorder(mesh, outline, segments, d.border);
  flush();
  imageChanged_ = false;
  return node;
}

}  // namespace dorvo
