/*
 * Handles the mouse clicks, Enter, Space and Tab focus for one piece of a Markdown link.
 * Activation is passed up to the enclosing MarkdownView, and the row is asked to repaint its focus
 * ring whenever focus changes.
 */
#include "ui/controls/markdown/markdown_link_item.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/controls/markdown/markdown_view.h"
#include "ui/element/accessibility.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

MdLinkItem::MdLinkItem(QQuickItem* row, uint32_t link, bool first, const QString& name, std::function<void()> repaint)
    : QQuickItem(row), link_(link), first_(first), repaint_(std::move(repaint)) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);
  // Only the first piece takes Tab focus and the Link role, so a link split over lines is reached
  // and announced once.
  setActiveFocusOnTab(first);
  AccessibleNode node;
  node.item = this;
  node.role = first ? QAccessible::Link : QAccessible::NoRole;
  node.name = name;
  applyAccessibleNode(node);
}

void MdLinkItem::activate() {
  // Activation goes to the nearest MarkdownView above; with none, nothing happens.
  for (QQuickItem* above = parentItem(); above; above = above->parentItem())
    if (auto* view = qobject_cast<MarkdownView*>(above)) return view->activateLink(link_);
}

void MdLinkItem::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Auto-repeat is ignored, so holding a key activates the link once.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
    event->accept();
    activate();
    return;
  }
  QQuickItem::keyPressEvent(event);
}

// Accepting the press makes the release come to this item.
void MdLinkItem::mousePressEvent(QMouseEvent* event) { event->accept(); }

void MdLinkItem::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // A release outside the piece does not activate.
  if (contains(event->position())) activate();
}

void MdLinkItem::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  if (repaint_) repaint_();
}

void MdLinkItem::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  if (repaint_) repaint_();
}

}  // namespace dorvo
