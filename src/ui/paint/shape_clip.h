#pragma once
// ShapeClip: clips a host's children to a box shape. Once a child first crosses the shape, a frame
// is laid on the shape's rectangle and holds the children, shifted back so that they keep the
// host's coordinates. Clipping is switched on only while a child crosses the shape (clipping costs
// batching, and a rounded clip a layer): a plain rectangular clip, or for round corners and
// circles a masked layer with smooth edges.
#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "core/decode/clip_behavior.h"
#include "ui/paint/box_decoration.h"
#include "ui/paint/shape_mask.h"

namespace dorvo {

class ControlHost;
class ItemFactory;

// Whether `point` lies inside the rounded rectangle `outline`.
bool outlineContains(const BoxOutline& outline, QPointF point);

class ShapeClip {
 public:
  ShapeClip(ControlHost& host, ItemFactory& items);
  ~ShapeClip();
  ShapeClip(const ShapeClip&) = delete;
  ShapeClip& operator=(const ShapeClip&) = delete;

  // Lays the frame on `outline` (host coordinates) and clips the children that cross it.
  void update(const BoxOutline& outline, ClipBehavior behavior);

  // What the last update chose (tests).
  bool clipsRectangle() const { return frame_ && frame_->clip(); }
  bool clipsRounded() const { return frame_ && rounded_; }

 private:
  bool ensureFrame();

  QPointer<ControlHost> host_;
  ItemFactory& items_;
  QPointer<QQuickItem> frame_;
  QQuickItem* shift_ = nullptr;
  std::unique_ptr<ShapeMask> mask_;
  bool rounded_ = false;
};

}  // namespace dorvo
