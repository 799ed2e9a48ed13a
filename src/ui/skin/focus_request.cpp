/*
 * Focuses an item at once when it is in a window, otherwise on its first windowChanged; the
 * one-shot wait ends with context.
 */
#include "ui/skin/focus_request.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace dorvo {

void focusOnceShown(QQuickItem* item, QObject* context) {
  if (item->window()) return item->forceActiveFocus(Qt::OtherFocusReason);
  QObject::connect(
      item, &QQuickItem::windowChanged, context,
      [item](QQuickWindow* window) {
        if (window) item->forceActiveFocus(Qt::OtherFocusReason);
      },
      Qt::SingleShotConnection);
}

}  // namespace dorvo
