#include "ui/paint/box_decoration_item.h"

#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTextureMaterial>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/paint/box_geometry.h"
#include "ui/paint/box_textures.h"

namespace dorvo {
namespace {

// Vertex-coloured triangles (premultiplied colours) collected before they become geometry.
struct ColoredMesh {
  std::vector<QSGGeometry::ColoredPoint2D> vertices;
  std::vector<quint16> indices;

  int addLoop(const std::vector<OutlinePoint>& loop, const std::function<QColor(Side)>& colour) {
    const int base = int(vertices.size());
    for (const OutlinePoint& p : loop) {
      const QColor c = colour(p.side);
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
  QSGGeometryNode* toNode() const {
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), int(vertices.size()),
                                     int(indices.size()), QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::copy(vertices.begin(), vertices.end(), geometry->vertexDataAsColoredPoint2D());
    std::copy(indices.begin(), indices.end(), geometry->indexDataAsUShort());
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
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
  const int a = mesh.addLoop(inner, [&](Side) { return colour; });
  const int b = mesh.addLoop(outer, [&](Side) { return transparentOf(colour); });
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
  const int outer = mesh.addLoop(outerLoop, colour);
  const int inner = mesh.addLoop(innerLoop, colour);
  const int feather = mesh.addLoop(featherLoop, [&](Side s) { return transparentOf(colour(s)); });
  mesh.ring(inner, outer, n);
  mesh.ring(outer, feather, n);
}

// A node drawing `geometry` with `texture`, linearly filtered; it owns both geometry and material.
QSGGeometryNode* texturedNode(QSGGeometry* geometry, QSGTexture* texture) {
  auto* node = new QSGGeometryNode;
  node->setGeometry(geometry);
  node->setFlag(QSGNode::OwnsGeometry);
  auto* material = new QSGTextureMaterial;
  material->setTexture(texture);
  material->setFiltering(QSGTexture::Linear);
  node->setMaterial(material);
  node->setFlag(QSGNode::OwnsMaterial);
  return node;
}

// Textured triangles over a convex outline, texture coordinates spanning `box`.
QSGGeometryNode* texturedOutline(const BoxOutline& o, int segments, const QRectF& box, QSGTexture* texture) {
  const auto loop = roundedOutline(o.rect, o.radii, segments);
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), int(loop.size()));
  geometry->setDrawingMode(QSGGeometry::DrawTriangleFan);
  auto* v = geometry->vertexDataAsTexturedPoint2D();
  for (size_t i = 0; i < loop.size(); ++i) {
    const QPointF p = loop[i].pos;
    v[i].set(float(p.x()), float(p.y()), float((p.x() - box.x()) / std::max(1.0, box.width())),
             float((p.y() - box.y()) / std::max(1.0, box.height())));
  }
  return texturedNode(geometry, texture);
}

// A 3 × 3 patch quad grid over `target`; the texture's corners are `corner` of `textureSize` px.
QSGGeometryNode* ninePatch(const QRectF& target, int corner, int textureSize, QSGTexture* texture) {
  const double cx = std::min<double>(corner, target.width() / 2), cy = std::min<double>(corner, target.height() / 2);
  const double xs[4] = {target.left(), target.left() + cx, target.right() - cx, target.right()};
  const double ys[4] = {target.top(), target.top() + cy, target.bottom() - cy, target.bottom()};
  const double c = double(corner) / textureSize, c2 = double(corner + 1) / textureSize;
  const double us[4] = {0, c, c2, 1};
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 16, 54,
                                   QSGGeometry::UnsignedShortType);
  geometry->setDrawingMode(QSGGeometry::DrawTriangles);
  auto* v = geometry->vertexDataAsTexturedPoint2D();
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) v[j * 4 + i].set(float(xs[i]), float(ys[j]), float(us[i]), float(us[j]));
  quint16* idx = geometry->indexDataAsUShort();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const quint16 a = quint16(j * 4 + i), b = quint16(a + 1), d = quint16(a + 4), e = quint16(a + 5);
      for (quint16 k : {a, d, b, b, d, e}) *idx++ = k;
    }
  return texturedNode(geometry, texture);
}

// The root of one box's nodes; owns the per-box textures.
class BoxNode : public QSGNode {
 public:
  ~BoxNode() override = default;
  void clear() {
    while (QSGNode* child = firstChild()) delete child;
    gradient.reset();
  }
  std::unique_ptr<QSGTexture> gradient;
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

void BoxDecorationItem::setDecoration(const BoxDecoration& decoration) {
  if (decoration == decoration_) return;
  decoration_ = decoration;
  dirty_ = true;
  update();
}

void BoxDecorationItem::setBackgroundImage(const QImage& image, std::optional<BoxFit> fit, double opacity) {
  if (image.cacheKey() == image_.cacheKey() && fit == imageFit_ && opacity == imageOpacity_) return;
  image_ = image;
  imageFit_ = fit;
  imageOpacity_ = opacity;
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

void BoxDecorationItem::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  // The shared shadow cache is a child of the window: create it on the GUI thread.
  if (change == ItemSceneChange) shadows_ = value.window ? &ShadowTextureCache::forWindow(value.window) : nullptr;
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

  // Shadows, under everything: the outline grown by the spread, offset, blurred.
  if (shadows_) {
    for (const BoxShadow& s : d.shadows) {
      if (s.color.alpha() == 0) continue;
      const QRectF shape = outline.rect.adjusted(-s.spreadRadius, -s.spreadRadius, s.spreadRadius, s.spreadRadius)
                               .translated(s.offset.x, s.offset.y);
      if (shape.isEmpty()) continue;
      const CornerRadii r = inflateRadii(outline.radii, s.spreadRadius);
      const double largest = std::max({r.topLeft.width(), r.topRight.width(), r.bottomLeft.width(),
                                       r.bottomRight.width()});
      const int radius = std::min(int(std::lround(largest)), int(std::min(shape.width(), shape.height()) / 2));
      const auto [texture, corner] = shadows_->texture(s.color.argb, s.blurRadius, radius);
      const double ext = shadowExtent(s.blurRadius);
      node->appendChildNode(
          ninePatch(shape.adjusted(-ext, -ext, ext, ext), corner, texture->textureSize().width(), texture));
    }
  }
  if (d.color && d.color->alpha() > 0) {
    ColoredMesh mesh;
    addFeatheredFill(mesh, outline, segments, qColorOf(*d.color));
    node->appendChildNode(mesh.toNode());
  }
  if (d.gradient && window()) {
    node->gradient.reset(window()->createTextureFromImage(renderGradient(*d.gradient, outline.rect.size())));
    node->appendChildNode(texturedOutline(outline, segments, outline.rect, node->gradient.get()));
  }
  if (!image_.isNull() && window()) {
    const QRectF target = fittedRect(imageFit_, image_.size(), outline.rect);
    const QRectF shown = target.intersected(outline.rect);
    if (!shown.isEmpty()) {
      QSGImageNode* image = window()->createImageNode();
      image->setTexture(window()->createTextureFromImage(image_));
      image->setOwnsTexture(true);
      image->setFiltering(QSGTexture::Linear);
      image->setRect(shown);
      const double kx = image_.width() / target.width(), ky = image_.height() / target.height();
      image->setSourceRect(QRectF((shown.x() - target.x()) * kx, (shown.y() - target.y()) * ky, shown.width() * kx,
                                  shown.height() * ky));
      auto* opacity = new QSGOpacityNode;
      opacity->setOpacity(std::clamp(imageOpacity_, 0.0, 1.0));
      opacity->appendChildNode(image);
      node->appendChildNode(opacity);
    }
  }
  if (d.hasBorder()) {
    ColoredMesh mesh;
    addBorder(mesh, outline, segments, d.border);
    node->appendChildNode(mesh.toNode());
  }
  imageChanged_ = false;
  return node;
}

}  // namespace dorvo
