/*
 * WindowDragItem routes press, move and double click on itself, and every mouse event its
 * descendants receive, through watch. A left press arms pressed_ and records the scene position.
 * The first left-button move at least startDragDistance away hands the window to startSystemMove
 * and disarms, so one drag starts one move. WindowDragAreaControl mounts the item as both content
 * and child container, requires a content child and copies "maximizable" on each update.
 */
#include "ui/controls/wrappers/window_drag_area_control.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStyleHints>

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"
#include "ui/layout/control_host.h"

namespace dorvo {

WindowDragItem::WindowDragItem(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setFiltersChildMouseEvents(true);
}

bool WindowDragItem::watch(QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressed_ = mouse->button() == Qt::LeftButton;
      pressAt_ = mouse->scenePosition();
      // The press is never taken, so the content under the pointer still receives it.
      return false;
    case QEvent::MouseButtonRelease:
      pressed_ = false;
      return false;
    case QEvent::MouseMove: {
      if (!pressed_ || !(mouse->buttons() & Qt::LeftButton)) return false;
      // Distance is the Manhattan length: from (10,10) to (14,13) it is 4 + 3 = 7, which would not
      // start a move against a startDragDistance of 10.
      const double distance = (mouse->scenePosition() - pressAt_).manhattanLength();
      if (distance < QGuiApplication::styleHints()->startDragDistance() || !window()) return false;
      // Disarming first keeps further moves during the system move from starting another.
      pressed_ = false;
      ++movesStarted_;
      window()->startSystemMove();
      // Taking the move stops the child from treating the drag as its own.
      return true;
    }
    case QEvent::MouseButtonDblClick: {
      if (!maximizable_ || !window() || mouse->button() != Qt::LeftButton) return false;
      // Toggles between maximized and normal on each left double click.
      if (window()->windowStates() & Qt::WindowMaximized) window()->showNormal();
      else window()->showMaximized();
      return true;
    }
    default:
      return false;
  }
}

bool WindowDragItem::childMouseEventFilter(QQuickItem*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
      return watch(event);
    default:
      return false;
  }
}

void WindowDragItem::mousePressEvent(QMouseEvent* event) { watch(event); }
void WindowDragItem::mouseMoveEvent(QMouseEvent* event) { watch(event); }
void WindowDragItem::mouseDoubleClickEvent(QMouseEvent* event) { watch(event); }

void WindowDragAreaControl::mount(Element& element) {
  area_ = new WindowDragItem;
  QQmlEngine::setObjectOwnership(area_, QQmlEngine::CppOwnership);
  element.host()->setContent(area_);
  element.host()->setChildContainer(area_, /*scrolls=*/false);
}

void WindowDragAreaControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("WindowDragArea build: " + element.id());
  if (!namedChild(element.services().state(), c, "content"))
    throw ControlError("WindowDragArea should have content.");
  // "maximizable" defaults to true when the attribute is absent.
  area_->setMaximizable(c.attrBool("maximizable", true));
}

std::vector<std::string> WindowDragAreaControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> WindowDragAreaControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

}  // namespace dorvo
