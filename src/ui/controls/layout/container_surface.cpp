/*
 * A QQuickItem that paints the container's BoxDecorationItem child and turns mouse, hover, key,
 * focus and accessibility events into calls on the Handlers set by the owner. A StateLayer for
 * ripple, tint and focus ring is made only when first needed. Until then, setFeedback stores the
 * colours, and layer() applies them when it creates the layer. Presses go through setPressed. A
 * single-shot timer turns a held press into a long press, which then keeps the release from
 * tapping. Both setHandlers and setFeedback recompute which events are accepted, so whichever runs
 * last decides.
 */
#include "ui/controls/layout/container_surface.h"

#include <QMouseEvent>
#include <QQmlEngine>

#include "ui/paint/box_decoration_item.h"
#include "ui/paint/state_layer.h"

namespace dorvo {
namespace {

// How long a press must be held before it counts as a long press.
constexpr int kLongPressMs = 500;

// Only Tab, Backtab and shortcut focus show the focus ring; focus from a mouse click does not.
bool isKeyboardReason(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

ContainerSurface::ContainerSurface(QQuickItem* parent)
    : QQuickItem(parent), decoration_(new BoxDecorationItem(this)) {
  QQmlEngine::setObjectOwnership(decoration_, QQmlEngine::CppOwnership);
  longPressTimer_.setSingleShot(true);
  longPressTimer_.setInterval(kLongPressMs);
  // The timer can fire after a release or after the handler was removed, so both are checked.
  // longPressed_ stops the release from also tapping.
  QObject::connect(&longPressTimer_, &QTimer::timeout, this, [this] {
    if (!pressed_ || !handlers_.longPress) return;
    longPressed_ = true;
    handlers_.longPress();
  });
}

void ContainerSurface::setHandlers(Handlers handlers) {
  handlers_ = std::move(handlers);
  // Hover alone does not take mouse buttons, so clicks pass to items below.
  const bool pointer = handlers_.tap || handlers_.tapDown || handlers_.longPress;
  setAcceptedMouseButtons(pointer ? Qt::LeftButton : Qt::NoButton);
  setAcceptHoverEvents(bool(handlers_.hover) || (isTappable() && ink_));
  setActiveFocusOnTab(isTappable());
  if (isTappable()) setCursor(Qt::PointingHandCursor);
  else unsetCursor();
  // With no handlers left, a press in progress is cancelled and its tint cleared.
  if (!handlers_.any()) {
    longPressTimer_.stop();
    setPressed(false);
  }
  // An item that cannot be tapped gives up keyboard focus.
  if (!isTappable() && hasActiveFocus()) setFocus(false);
}

void ContainerSurface::setDecoration(const BoxDecoration& decoration) {
  decoration_->setDecoration(decoration);
  if (layer_) layer_->setShape(decoration.radius, decoration.shape);
}

void ContainerSurface::setBoxRect(const QRectF& rect) {
  decoration_->setPosition(rect.topLeft());
  decoration_->setSize(rect.size());
  if (layer_) {
    layer_->setPosition(rect.topLeft());
    layer_->setSize(rect.size());
  }
}

void ContainerSurface::setFeedback(std::optional<QColor> ink, QColor content, QColor focus) {
  ink_ = ink;
  content_ = content;
  focus_ = focus;
  setAcceptHoverEvents(bool(handlers_.hover) || (isTappable() && ink_));
  // Without a layer the colours are only stored; layer() pushes them when it creates one.
  if (!layer_) return;
  layer_->setOverlay(ink.has_value());
  layer_->setRipples(ink.has_value());
  layer_->setRippleColor(ink.value_or(QColor()));
  layer_->setColor(content);
  layer_->setFocusColor(focus);
}

// The state layer is made the first time it has something to show.
StateLayer& ContainerSurface::layer() {
  if (!layer_) {
    // The new layer takes the decoration's current geometry and shape, then replays the stored
    // feedback, because later calls reach only an existing layer.
    layer_ = new StateLayer(this);
    QQmlEngine::setObjectOwnership(layer_, QQmlEngine::CppOwnership);
    layer_->setPosition(decoration_->position());
    layer_->setSize(decoration_->size());
    layer_->setShape(decoration_->decoration().radius, decoration_->decoration().shape);
    setFeedback(ink_, content_, focus_);
  }
  return *layer_;
}

int ContainerSurface::rippleCount() const { return layer_ ? layer_->rippleCount() : 0; }

void ContainerSurface::setPressed(bool pressed, QPointF at) {
  pressed_ = pressed;
  // A release with no layer has nothing to clear, and a press without ink does not need a layer.
  if (!pressed && !layer_) return;
  if (pressed && !ink_ && !layer_) return;  // nothing to show
  StateLayer& l = layer();
  // Press points are relative to the decoration, which sits inside the margin.
  l.setPressPoint(at - decoration_->position());
  l.setPressed(pressed);
}

void ContainerSurface::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // Ignoring the press lets items below receive it.
  if (!(handlers_.tap || handlers_.tapDown || handlers_.longPress)) return event->ignore();
  longPressed_ = false;
  event->accept();
  if (handlers_.longPress) longPressTimer_.start();
  setPressed(true, at);
  // The ripple area lies inside the margin; a plain box reports positions in its whole area.
  if (handlers_.tapDown) handlers_.tapDown(ink_ ? at - decoration_->position() : at, event->scenePosition());
}

void ContainerSurface::mouseReleaseEvent(QMouseEvent* event) {
  // A tap needs a recorded press, no long press, and a release inside the item.
  const bool tapped = pressed_ && !longPressed_ && contains(event->position());
  setPressed(false);
  longPressTimer_.stop();
  event->accept();
  if (tapped && handlers_.tap) handlers_.tap();
}

// A lost grab cancels the press without tapping.
void ContainerSurface::mouseUngrabEvent() {
  setPressed(false);
  longPressTimer_.stop();
}

void ContainerSurface::hoverEnterEvent(QHoverEvent* event) {
  event->ignore();  // items below may hover too
  if (isTappable() && ink_) layer().setHovered(true);
  if (handlers_.hover) handlers_.hover(true);
}

void ContainerSurface::hoverLeaveEvent(QHoverEvent* event) {
  event->ignore();
  if (layer_) layer_->setHovered(false);
  if (handlers_.hover) handlers_.hover(false);
}

// Space taps on release, Enter and Return at once, as buttons do.
void ContainerSurface::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat is ignored, so holding a key never taps twice.
  if (!isTappable() || event->isAutoRepeat()) return event->ignore();
  switch (event->key()) {
    case Qt::Key_Space:
      // A Space press starts the ripple at the box's centre; the tap waits for the release.
      setPressed(true, decoration_->position() + QPointF(decoration_->width() / 2, decoration_->height() / 2));
      return event->accept();
    case Qt::Key_Enter:
    case Qt::Key_Return:
      event->accept();
      handlers_.tap();
      return;
    default: return event->ignore();
  }
}

void ContainerSurface::keyReleaseEvent(QKeyEvent* event) {
  // The release taps only after a Space press was recorded, so losing focus in between cancels it.
  if (!isTappable() || event->isAutoRepeat() || event->key() != Qt::Key_Space || !pressed_) return event->ignore();
  event->accept();
  setPressed(false);
  handlers_.tap();
}

void ContainerSurface::accessiblePressAction() {
  // An item that cannot be tapped ignores the action.
  if (isTappable()) handlers_.tap();
}

void ContainerSurface::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  if (isKeyboardReason(event->reason())) layer().setFocused(true);
}

void ContainerSurface::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  // Losing focus mid-press clears pressed_, so a later Space release does not tap.
  if (pressed_) setPressed(false);
  if (layer_) layer_->setFocused(false);
}

}  // namespace dorvo
