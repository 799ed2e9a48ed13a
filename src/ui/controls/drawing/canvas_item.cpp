/*
 * Draws a canvas's entries as Qt Quick scene-graph nodes. setEntries and setRightToLeft run
 * replan, which splits the entries into slots: chunks of triangle shapes, or runs of painted
 * shapes, or a single painted slot for everything. replan compares the new slots with the old ones
 * to mark which are dirty. updatePolish then paints the dirty painted slots into images on the GUI
 * thread. updatePaintNode rebuilds the child nodes when the structure changed, and refills only
 * the dirty ones. A resize marks every slot dirty.
 */
#include "ui/controls/drawing/canvas_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGVertexColorMaterial>
#include <QtQuick/private/qquickitem_p.h>
#include <cmath>

#include "ui/controls/drawing/canvas_painter.h"

namespace dorvo {
namespace {

// Samples per pixel of the layer that smooths the edges of triangles.
constexpr int kEdgeSamples = 4;
// Beyond this many painted runs the canvas is painted as one image (each run is an image of
// the canvas's size).
constexpr size_t kMaxPaintedRuns = 4;

QSGGeometryNode* newGeometryNode() {
  // The node owns its geometry and material. The geometry starts with no vertices and is sized in
  // updatePaintNode.
  auto* node = new QSGGeometryNode;
  auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
  geometry->setDrawingMode(QSGGeometry::DrawTriangles);
  node->setGeometry(geometry);
  node->setMaterial(new QSGVertexColorMaterial);
  node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
  return node;
}

// Appends two triangles that cover (0,0)–(w,h), premultiplied like the tessellated vertices, and
// advances `out` by 6.
void appendCanvasFill(QSGGeometry::ColoredPoint2D*& out, QColor color, QSizeF size) {
  const int a = color.alpha();
  auto mul = [a](int v) { return uchar((v * a + 127) / 255); };
  const uchar r = mul(color.red()), g = mul(color.green()), b = mul(color.blue());
  const float w = float(size.width()), h = float(size.height());
  const std::initializer_list<std::pair<float, float>> corners = {{0, 0}, {w, 0}, {w, h}, {0, 0}, {w, h}, {0, h}};
  for (auto [x, y] : corners)
    (out++)->set(x, y, r, g, b, uchar(a));
}

}  // namespace

CanvasItem::CanvasItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  setClip(true);  // the drawing stays inside the canvas
}

CanvasItem::~CanvasItem() = default;

void CanvasItem::setEntries(std::vector<CanvasEntryPtr> entries) {
  // The old entries live until the new plan has been compared with the old one.
  std::vector<CanvasEntryPtr> previous = std::move(entries_);
  entries_ = std::move(entries);
  replan();
}

void CanvasItem::setRightToLeft(bool rtl) {
  if (rtl == rightToLeft_) return;
  rightToLeft_ = rtl;
  // Only painted slots depend on direction, through text alignment and direction, so only they are
  // redrawn.
  for (Slot& slot : slots_) slot.dirty |= slot.painted;
  polish();
  update();
}

std::vector<CanvasItem::Slot> CanvasItem::planSlots() const {
  std::vector<Slot> plan;
  bool composites = false;
  // A single compositing shape sends the whole canvas to one painted slot.
  for (const auto& e : entries_) composites |= e->shape && e->composites;
  auto paintEverything = [this] {
    Slot all;
    all.painted = true;
    for (const auto& e : entries_)
      if (e->shape) all.members.push_back(e.get());
    return std::vector<Slot>{std::move(all)};
  };
  if (composites) return paintEverything();
  size_t paintedRuns = 0;
  for (const auto& e : entries_) {
    if (!e->shape) continue;
    // A new slot starts when the kind changes or a triangle chunk is full. For example, 300
    // triangle shapes in a row give chunks of 128, 128 and 44.
    const bool startsSlot = plan.empty() || plan.back().painted != e->painted ||
                            (!e->painted && plan.back().members.size() >= kShapesPerNode);
    if (startsSlot) {
      plan.emplace_back().painted = e->painted;
      paintedRuns += e->painted;
    }
    plan.back().members.push_back(e.get());
  }
  // For example, five painted runs separated by triangle runs exceed the limit, and the whole
  // canvas becomes one painted slot.
  return paintedRuns > kMaxPaintedRuns ? paintEverything() : plan;
}

void CanvasItem::replan() {
  std::vector<Slot> plan = planSlots();
  // The structure counts as the same when the slot count and each slot's kind match and no rebuild
  // is pending. Only then are old slots compared member by member, by pointer.
  bool same = plan.size() == slots_.size() && !structureChanged_;
  for (size_t i = 0; same && i < plan.size(); ++i) same = plan[i].painted == slots_[i].painted;
  bool paints = false;
  for (size_t i = 0; i < plan.size(); ++i) {
    if (same) {
      Slot& old = slots_[i];
      plan[i].dirty = old.dirty || old.members != plan[i].members;
      if (!plan[i].dirty) {
        // A clean painted slot keeps its image, so it is not painted again.
        plan[i].image = std::move(old.image);
        plan[i].imageReady = old.imageReady;
      }
    }
    paints |= plan[i].painted && plan[i].dirty;
  }
  // The flag stays set until updatePaintNode has rebuilt every child node, even if a later replan
  // matches again.
  if (!same) structureChanged_ = true;
  bool smooth = false;
  for (const Slot& slot : plan)
    if (!slot.painted)
      for (const CanvasEntry* e : slot.members) smooth |= e->smooth;
  setSmoothEdges(smooth);
  slots_ = std::move(plan);
  // Polishing is needed only when some painted slot has to be repainted; triangle slots are
  // refilled during the sync.
  if (paints) polish();
  update();
}

void CanvasItem::setSmoothEdges(bool smooth) {
  if (smooth == smoothEdges_) return;
  smoothEdges_ = smooth;
  // The item's layer is switched on only while smoothing is needed, at 4 samples per pixel.
  QQuickItemLayer* layer = QQuickItemPrivate::get(this)->layer();
  layer->setEnabled(smooth);
  layer->setSamples(smooth ? kEdgeSamples : 0);
  layer->setSmooth(true);
}

void CanvasItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() == oldGeometry.size()) return;
  // Canvas fills and painted images follow the size.
  for (Slot& slot : slots_) slot.dirty = true;
  polish();
  update();
}

void CanvasItem::updatePolish() {
  const QSizeF size(width(), height());
  const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  for (Slot& slot : slots_) {
    if (!slot.painted || !slot.dirty) continue;
    // For example, a width of 100.5 at a device pixel ratio of 2 gives 201 pixels.
    const QSize pixels(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
    slot.image = QImage();
    slot.imageReady = true;
    // An empty size leaves a null image that is still marked ready, so the sync puts an empty node
    // in the slot.
    if (pixels.isEmpty()) continue;
    slot.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    slot.image.setDevicePixelRatio(dpr);
    slot.image.fill(Qt::transparent);
    paintCanvasEntries(slot.image, slot.members, CanvasPaintContext{size, dpr, rightToLeft_});
    ++paintedImages_;
  }
}

QSGNode* CanvasItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  QSGNode* root = old;
  // A new root has no children, so every slot's node must be created.
  if (!root) {
    root = new QSGNode;
    nodes_.clear();
    structureChanged_ = true;
  }
  if (structureChanged_) {
    while (QSGNode* child = root->firstChild()) {
      root->removeChildNode(child);
      delete child;
    }
    nodes_.clear();
    for (Slot& slot : slots_) {
      QSGNode* node = slot.painted ? new QSGNode : newGeometryNode();
      root->appendChildNode(node);
      nodes_.push_back(node);
      // Fresh nodes are empty, so each slot is filled in this same sync.
      slot.dirty = true;
    }
    structureChanged_ = false;
  }
  const QSizeF size(width(), height());
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (!slot.dirty) continue;
    if (slot.painted) {
      if (!slot.imageReady) continue;  // painted at the next polish
      // A painted run is a new image node in the old one's place.
      QSGNode* node = nullptr;
      if (!slot.image.isNull()) {
        QSGImageNode* image = window()->createImageNode();
        image->setTexture(window()->createTextureFromImage(slot.image, QQuickWindow::TextureHasAlphaChannel));
        image->setOwnsTexture(true);
        image->setRect(QRectF(QPointF(), size));
        image->setFiltering(QSGTexture::Linear);
        node = image;
      } else {
        node = new QSGNode;
      }
      // Inserting before removing keeps the node at slot i's position in the child order.
      root->insertChildNodeAfter(node, nodes_[i]);
      root->removeChildNode(nodes_[i]);
      delete nodes_[i];
      nodes_[i] = node;
    } else {
      auto* node = static_cast<QSGGeometryNode*>(nodes_[i]);
      int count = 0;
      // The vertex count is each member's triangles plus 6 for a canvas fill.
      for (const CanvasEntry* e : slot.members) count += int(e->triangles.size()) + (e->canvasFill ? 6 : 0);
      QSGGeometry* geometry = node->geometry();
      // The geometry is reallocated only when the count changes; otherwise it is overwritten in
      // place.
      if (geometry->vertexCount() != count) geometry->allocate(count);
      auto* out = geometry->vertexDataAsColoredPoint2D();
      for (const CanvasEntry* e : slot.members) {
        if (e->canvasFill) appendCanvasFill(out, *e->canvasFill, size);
        out = std::copy(e->triangles.begin(), e->triangles.end(), out);
      }
      node->markDirty(QSGNode::DirtyGeometry);
      ++rebuiltNodes_;
    }
    slot.dirty = false;
  }
  return root;
}

}  // namespace dorvo
