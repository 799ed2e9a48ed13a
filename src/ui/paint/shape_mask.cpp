#include "ui/paint/shape_mask.h"

#include <QQmlEngine>

#include "ui/paint/box_decoration_item.h"

namespace dorvo {

ShapeMask::ShapeMask(QQuickItem& frame) : frame_(frame), mask_(new BoxDecorationItem(&frame)) {
  QQmlEngine::setObjectOwnership(mask_, QQmlEngine::CppOwnership);
  mask_->setVisible(false);
  frame.setProperty("mask", QVariant::fromValue(static_cast<QQuickItem*>(mask_)));
}

void ShapeMask::apply(const BoxOutline& outline, bool rounded) {
  if (frame_.property("rounded").toBool() != rounded) frame_.setProperty("rounded", rounded);
  mask_->setVisible(rounded);
  if (!rounded) return;
  mask_->setDecoration(solidShapeOf(outline));
  mask_->setSize(outline.rect.size());
}

}  // namespace dorvo
