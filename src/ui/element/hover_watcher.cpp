#include "ui/element/hover_watcher.h"

#include <QEvent>
#include <QQuickItem>

namespace dorvo {

HoverWatcher::HoverWatcher(QQuickItem* item) : QObject(item), item_(item), accepted_(item->acceptHoverEvents()) {
  item->setAcceptHoverEvents(true);
  item->installEventFilter(this);
  // An item that shrinks to nothing under the pointer is no longer hovered.
  auto emptied = [this] {
    if (item_->size().isEmpty()) setHovered(false);
  };
  connect(item, &QQuickItem::widthChanged, this, emptied);
  connect(item, &QQuickItem::heightChanged, this, emptied);
}

HoverWatcher::~HoverWatcher() {
  // Deleted with its item, the item is going anyway; deleted alone, the item goes back to how it was.
  if (parent() == item_) {
    item_->removeEventFilter(this);
    item_->setAcceptHoverEvents(accepted_);
  }
}

bool HoverWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == item_) {
    if (event->type() == QEvent::HoverEnter) setHovered(true);
    else if (event->type() == QEvent::HoverLeave) setHovered(false);
  }
  return false;  // the item handles its events as before
}

void HoverWatcher::setHovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  Q_EMIT hoveredChanged();
}

}  // namespace dorvo
