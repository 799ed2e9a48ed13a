/*
 * Mounts an error control by loading its QML item and setting the message and details on it as
 * properties. Its layout is a leaf that takes height for width.
 */
#include "ui/controls/error_control.h"

#include "core/log.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"

namespace dorvo {

void ErrorControl::mount(Element& element) {
  if (logEnabled()) debugLog("Error build");
  QQuickItem* item = element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/ErrorControl.qml"));
  // If the item cannot be made, the host gets no content.
  if (!item) return;
  item->setProperty("message", QString::fromStdString(message_));
  item->setProperty("details", QString::fromStdString(details_));
  element.host()->setContent(item);
}

std::unique_ptr<LayoutStrategy> ErrorControl::createLayout(Element&) {
  return std::make_unique<LeafLayout>(/*heightForWidth=*/true);
}

}  // namespace dorvo
