#pragma once
// ShapeMask: the mask of a shape clip frame (qml/paint/ShapeClipFrame.qml, or a frame built on
// it): an opaque box of the clipping shape, rendered only into the frame's mask texture. While
// the frame is "rounded", it draws its contents through the mask.
#include <QQuickItem>

#include "ui/paint/box_decoration.h"

namespace dorvo {

class BoxDecorationItem;

class ShapeMask {
 public:
  // Adds the mask to `frame` (which owns it).
  explicit ShapeMask(QQuickItem& frame);
  // Masks the frame by `outline` (in the frame's coordinates' size) when `rounded`, else not at all.
  void apply(const BoxOutline& outline, bool rounded);

 private:
  QQuickItem& frame_;
  BoxDecorationItem* mask_;
};

}  // namespace dorvo
