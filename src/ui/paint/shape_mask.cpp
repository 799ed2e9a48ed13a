/*
 * Puts a hidden box item into a clip frame's "mask" property. apply sets the frame's "rounded"
 * flag, and only while rounded does it show the mask and shape it to the outline.
 */
#include "ui/paint/shape_mask.h"

#include <QQmlEngine>

#include "ui/paint/box_decoration_item.h"

namespace dorvo {

ShapeMask::ShapeMask(const Skin& frame) : frame_(frame), mask_(new BoxDecorationItem(frame.item())) {
  QQmlEngine::setObjectOwnership(mask_, QQmlEngine::CppOwnership);
  mask_->setVisible(false);
  frame_.set(kFrameMask, QVariant::fromValue(static_cast<QQuickItem*>(mask_)));
}

void ShapeMask::apply(const BoxOutline& outline, bool rounded) {
  if (frame_.get(kFrameRounded).toBool() != rounded) frame_.set(kFrameRounded, rounded);
  mask_->setVisible(rounded);
  if (!rounded) return;
  mask_->setDecoration(solidShapeOf(outline));
  mask_->setSize(outline.rect.size());
}

}  // namespace dorvo
