/*
 * SelectionAreaItem wraps the control's content and treats the selections of every visible
 * QQuickTextEdit beneath it as one selection. Mouse events on the item itself, and on its
 * descendants through childMouseEventFilter, all go to handleMouse. A press records the anchor and
 * clears everything; each move with the left button down maps anchor and pointer to (text index,
 * character position) spots and selects the range across the texts in tree order. After each
 * change, changed compares the joined text with the last one and calls the callback, which mount
 * wires to the element's "change" event, only when it differs.
 */
#include "ui/controls/wrappers/selection_area_control.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QtQuick/private/qquicktextedit_p.h>
#include <algorithm>

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"
#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

// Walks depth-first in child order. Invisible items are skipped with their whole subtree, and a
// text's own children are never searched, because recursion happens only in the else branch.
void collectTexts(QQuickItem* item, QList<QQuickTextEdit*>& out) {
  for (QQuickItem* child : item->childItems()) {
    if (!child->isVisible()) continue;
    if (auto* text = qobject_cast<QQuickTextEdit*>(child)) out << text;
    else collectTexts(child, out);
  }
}

}  // namespace

SelectionAreaItem::SelectionAreaItem(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  // Filtering child mouse events lets the area see presses and moves that land on the texts before
  // the texts act on them.
  setFiltersChildMouseEvents(true);
  // As a focus scope the area can keep the active focus it takes on press, so Copy and Select All
  // reach keyPressEvent.
  setFlag(ItemIsFocusScope);
}

// The texts in reading order: the child hosts are stacked in tree order.
QList<QQuickTextEdit*> SelectionAreaItem::texts() const {
  QList<QQuickTextEdit*> out;
  // collectTexts takes a non-const item, but it only reads the tree.
  collectTexts(const_cast<SelectionAreaItem*>(this), out);
  return out;
}

// The text under `scene`, or the last one that starts above it (a point between texts selects
// to the end of the one before).
SelectionAreaItem::Spot SelectionAreaItem::spotAt(const QList<QQuickTextEdit*>& texts, QPointF scene) const {
  Spot spot;
  for (int i = 0; i < texts.size(); ++i) {
    QQuickTextEdit* text = texts[i];
    const QRectF rect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
    if (rect.contains(scene)) return {i, text->positionAt(text->mapFromScene(scene).x(), text->mapFromScene(scene).y())};
    // Each text whose top is at or above the point replaces the spot, so the last such text wins.
    // Example: texts spanning y 0–20 and 30–50, point at y 25: the first text qualifies and its
    // bottom 20 < 25 gives its end; the second starts at 30 and is skipped, so the result is {0,
    // length of text 0}.
    if (rect.top() <= scene.y()) spot = {i, rect.bottom() < scene.y() ? text->length() : text->positionAt(text->mapFromScene(scene).x(), text->mapFromScene(scene).y())};
  }
  // A point above every text maps to the start of the first one. With no texts the spot keeps
  // index -1.
  if (spot.text < 0 && !texts.isEmpty()) spot = {0, 0};
  return spot;
}

void SelectionAreaItem::selectBetween(QPointF from, QPointF to) {
  const QList<QQuickTextEdit*> all = texts();
  Spot a = spotAt(all, from), b = spotAt(all, to);
  // spotAt yields -1 only when there are no texts, so an empty area selects nothing.
  if (a.text < 0) return;
  // Orders the two spots so that dragging up or backwards selects the same range as dragging
  // forwards.
  if (b.text < a.text || (b.text == a.text && b.position < a.position)) std::swap(a, b);
  // Texts strictly between the two spots are selected whole, and texts outside them are
  // deselected, so leftovers from a longer earlier drag disappear.
  for (int i = 0; i < all.size(); ++i) {
    QQuickTextEdit* text = all[i];
    if (i < a.text || i > b.text) text->deselect();
    else text->select(i == a.text ? a.position : 0, i == b.text ? b.position : text->length());
  }
  changed();
}

void SelectionAreaItem::clearSelection() {
  for (QQuickTextEdit* text : texts()) text->deselect();
  changed();
}

QString SelectionAreaItem::selectedText() const {
  QStringList parts;
  for (QQuickTextEdit* text : texts())
    if (!text->selectedText().isEmpty()) parts << text->selectedText();
  // Texts with nothing selected are skipped, so the joined text has no blank lines for them.
  return parts.join(QLatin1Char('\n'));
}

void SelectionAreaItem::changed() {
  const QString now = selectedText();
  // last_ starts empty, so clearing a selection that is already empty sends no event.
  if (now == last_) return;
  last_ = now;
  if (onChange_) onChange_(now);
}

bool SelectionAreaItem::handleMouse(QEvent* event) {
  // Every caller passes one of the mouse event types, so the cast matches each case handled below.
  auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton) return false;
      // The area takes focus so that Copy and Select All go to keyPressEvent and not to a text.
      forceActiveFocus(Qt::MouseFocusReason);
      anchor_ = mouse->scenePosition();
      dragging_ = true;
      // Clearing on press means a plain click without a drag leaves nothing selected and sends ""
      // if something was selected before.
      clearSelection();
      return false;  // a click still reaches what was clicked
    case QEvent::MouseMove:
      if (!dragging_ || !(mouse->buttons() & Qt::LeftButton)) return false;
      selectBetween(anchor_, mouse->scenePosition());
      // Taking the move keeps the text under the pointer from starting a selection of its own.
      return true;
    case QEvent::MouseButtonRelease:
      // Moves after the release are ignored until the next press sets the flag again.
      dragging_ = false;
      return false;
    case QEvent::MouseButtonDblClick:
      return true;  // the texts would select a word on their own
    default:
      return false;
  }
}

bool SelectionAreaItem::childMouseEventFilter(QQuickItem* item, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A text pressed would take the focus and keep a selection of its own: the area takes it.
      return handleMouse(event) || qobject_cast<QQuickTextEdit*>(item) != nullptr;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    // Double clicks are always taken by handleMouse, so a text never selects a word on its own.
    case QEvent::MouseButtonDblClick:
      return handleMouse(event);
    default:
      return false;
  }
}

void SelectionAreaItem::mousePressEvent(QMouseEvent* event) { handleMouse(event); }
void SelectionAreaItem::mouseMoveEvent(QMouseEvent* event) { handleMouse(event); }
void SelectionAreaItem::mouseReleaseEvent(QMouseEvent* event) { handleMouse(event); }

void SelectionAreaItem::keyPressEvent(QKeyEvent* event) {
  // With an empty selection the copy shortcut falls through to QQuickItem's handling.
  if (event->matches(QKeySequence::Copy) && !selectedText().isEmpty()) {
    QGuiApplication::clipboard()->setText(selectedText());
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    const QList<QQuickTextEdit*> all = texts();
    // Selects every visible text in full, and changed then reports the joined text of all of them.
    for (QQuickTextEdit* text : all) text->selectAll();
    changed();
    event->accept();
    return;
  }
  QQuickItem::keyPressEvent(event);
}

void SelectionAreaControl::mount(Element& element) {
  // The item is created without a parent, and C++ ownership keeps the QML engine from deleting it
  // while area_ still points at it.
  area_ = new SelectionAreaItem;
  QQmlEngine::setObjectOwnership(area_, QQmlEngine::CppOwnership);
  const Element* e = &element;
  // The callback captures the element by pointer and is wrapped with element.guard before the area
  // stores it.
  area_->setOnChange(element.guard([e](const QString& text) { e->emit("change", text.toStdString()); }));
  element.host()->setContent(area_);
  // Making the area the child container places the child hosts under it, which is where
  // collectTexts finds their texts.
  element.host()->setChildContainer(area_, /*scrolls=*/false);
}

void SelectionAreaControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("SelectionArea build: " + element.id());
  // Without a content child the update throws a ControlError, which the tree shows as an error
  // box.
  if (!namedChild(element.services().state(), element.control(), "content"))
    throw ControlError("Content control must be specified and be visible.");
}

std::vector<std::string> SelectionAreaControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> SelectionAreaControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

}  // namespace dorvo
