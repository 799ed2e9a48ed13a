#pragma once
// ShapeMask: the mask of a shape clip frame (qml/impl/ShapeClipFrame.qml, or a frame built on
// it): an opaque box of the clipping shape, rendered only into the frame's mask texture. While
// the frame is "rounded", it draws its contents through the mask.
#include <QQuickItem>

#include "ui/paint/box_decoration.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class BoxDecorationItem;

// The first two properties of every frame's skin type: "mask" and "rounded".
enum ShapeFrameProperty { kFrameMask, kFrameRounded };

class ShapeMask {
 public:
  // Adds the mask to `frame` (which owns it).
  explicit ShapeMask(const Skin& frame);
  // Masks the frame by `outline` (in the frame's coordinates' size) when `rounded`, else not at all.
  void apply(const BoxOutline& outline, bool rounded);

 private:
  Skin frame_;
  BoxDecorationItem* mask_;
};

}  // namespace dorvo
