#include "ui/element/hover_watcher.h"

namespace dorvo {

HoverWatcher::HoverWatcher(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptHoverEvents(true);
  setAcceptedMouseButtons(Qt::NoButton);
  fillParent();
  connect(parent, &QQuickItem::widthChanged, this, &HoverWatcher::fillParent);
  connect(parent, &QQuickItem::heightChanged, this, &HoverWatcher::fillParent);
}

void HoverWatcher::fillParent() {
  if (QQuickItem* p = parentItem()) setSize(p->size());
}

void HoverWatcher::hoverEnterEvent(QHoverEvent* event) {
  event->ignore();  // the items below hover too
  setHovered(true);
}

void HoverWatcher::hoverLeaveEvent(QHoverEvent* event) {
  event->ignore();
  setHovered(false);
}

void HoverWatcher::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (hovered_ && newGeometry.size().isEmpty()) setHovered(false);
}

void HoverWatcher::setHovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  Q_EMIT hoveredChanged();
}

}  // namespace dorvo
