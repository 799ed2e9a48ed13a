#include "ui/controls/dragdrop/draggable_layout.h"

#include "ui/layout/control_host.h"

namespace dorvo {

bool DraggableLayout::setParams(const DraggableParams& params) {
  if (params == params_) return false;
  params_ = params;
  return true;
}

ControlHost* DraggableLayout::inPlace(ControlHost& host) const {
  const auto& children = host.childHosts();
  if (children.empty()) return nullptr;
  return params_.dragging && params_.hasStandIn && children.size() > 1 ? children[1] : children[0];
}

QSizeF DraggableLayout::measure(ControlHost& host, const BoxConstraints& c) {
  ControlHost* shown = inPlace(host);
  return shown ? shown->measure(c) : c.smallest();
}

void DraggableLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  if (QQuickItem* content = host.content()) content->setSize(size);
  const auto& children = host.childHosts();
  if (children.empty()) return;
  // The content keeps its size during the drag (its picture is the default drag image); a stand-in
  // with an image of its own hides it.
  children[0]->arrange(QRectF(QPointF(), children[0]->measure(c)));
  children[0]->setHidden(params_.dragging && params_.hasStandIn && params_.hasImage);
  size_t next = 1;
  if (params_.hasStandIn && next < children.size()) {
    ControlHost* standIn = children[next++];
    standIn->setHidden(!params_.dragging);
    if (params_.dragging) standIn->arrange(QRectF(QPointF(), size));
  }
  if (params_.hasImage && next < children.size()) {
    // The image takes its own size; while dragging it lives in the drag overlay.
    ControlHost* image = children[next++];
    image->setHidden(!params_.dragging);
    image->arrange(QRectF(QPointF(), image->measure(BoxConstraints{})));
  }
}

}  // namespace dorvo
