#pragma once
// CanvasItem: draws a canvas's shapes, in order, clipped to its bounds. Runs of shapes the scene
// graph can draw become vertex-coloured triangles, a fixed number of shapes per geometry node, so
// a change to one shape rebuilds one node; the other runs are painted into images. When a shape
// blends with what lies under it, the whole canvas is painted as one image.
#include <QImage>
#include <QQuickItem>
#include <vector>

#include "ui/controls/drawing/canvas_entry.h"

class QSGNode;

namespace dorvo {

class CanvasItem : public QQuickItem {
  Q_OBJECT
 public:
  explicit CanvasItem(QQuickItem* parent = nullptr);
  ~CanvasItem() override;

  // The shapes to draw, in order. Entries that stay the same keep their nodes.
  void setEntries(std::vector<CanvasEntryPtr> entries);
  const std::vector<CanvasEntryPtr>& entries() const { return entries_; }
  void setRightToLeft(bool rtl);

  // Shapes per geometry node.
  static constexpr size_t kShapesPerNode = 128;
  // Counters for tests and benchmarks: nodes whose content was rebuilt, and images painted.
  int rebuiltNodes() const { return rebuiltNodes_; }
  int paintedImages() const { return paintedImages_; }
  bool smoothEdges() const { return smoothEdges_; }

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void updatePolish() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  // What one child node of the item draws: a geometry chunk or a painted run.
  struct Slot {
    bool painted = false;
    std::vector<const CanvasEntry*> members;
    bool dirty = true;
    QImage image;  // painted slots, painted on the GUI thread before the sync
    bool imageReady = false;
  };
  std::vector<Slot> planSlots() const;
  void replan();
  // Smooth edges for triangles: the item is drawn through a multisampled layer while any
  // shape drawn as triangles asks for them.
  void setSmoothEdges(bool smooth);

  std::vector<CanvasEntryPtr> entries_;
  std::vector<Slot> slots_;
  bool structureChanged_ = true;
  bool rightToLeft_ = false;
  bool smoothEdges_ = false;
  // Nodes of the last sync, parallel to slots_ (valid while the item's node lives).
  std::vector<QSGNode*> nodes_;
  int rebuiltNodes_ = 0, paintedImages_ = 0;
};

}  // namespace dorvo
