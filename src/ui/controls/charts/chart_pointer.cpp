/*
 * Turns hover and mouse events into ChartTouchKind events passed to send. A press enters Down and
 * starts a single-shot long-press timer. Moving beyond kDragDistance turns the press into a pan,
 * while the timer firing first turns it into a long press. Release or cancel ends the press with
 * the event matching its phase, and pressed_ holds back hover events while a button is down.
 */
#include "ui/controls/charts/chart_pointer.h"

#include <QLineF>

namespace dorvo {

ChartPointer::ChartPointer() {
  longPress_.setSingleShot(true);
  longPress_.setInterval(kLongPressMs);
  QObject::connect(&longPress_, &QTimer::timeout, [this] { longPressElapsed(); });
}

void ChartPointer::hoverEnter(QPointF p) {
  last_ = p;
  send(ChartTouchKind::PointerEnter, p);
}

void ChartPointer::hoverMove(QPointF p) {
  last_ = p;
  if (!pressed_) send(ChartTouchKind::PointerHover, p);
}

void ChartPointer::hoverLeave() {
  if (!pressed_) send(ChartTouchKind::PointerExit, std::nullopt);
}

void ChartPointer::press(QPointF p) {
  pressed_ = true;
  phase_ = Phase::Down;
  down_ = last_ = p;
  longPress_.start();
  send(ChartTouchKind::TapDown, p);
  // The gesture is not known yet, so each press announces both a tap and a pan.
  send(ChartTouchKind::PanDown, p);
}

void ChartPointer::move(QPointF p) {
  if (!pressed_) return hoverMove(p);
  last_ = p;
  switch (phase_) {
    case Phase::Down:
      // Within the drag distance the press stays a possible tap or long press.
      if (QLineF(down_, p).length() <= kDragDistance) return;
      longPress_.stop();
      phase_ = Phase::Panning;
      // PanStart reports where the press began, then PanUpdate reports where the pointer is now.
      send(ChartTouchKind::PanStart, down_);
      send(ChartTouchKind::PanUpdate, p);
      return;
    case Phase::Panning: return send(ChartTouchKind::PanUpdate, p);
    case Phase::LongPressing: return send(ChartTouchKind::LongPressMoveUpdate, p);
  }
}

void ChartPointer::release(QPointF p) {
  if (!pressed_) return;
  pressed_ = false;
  longPress_.stop();
  last_ = p;
  switch (phase_) {
    case Phase::Down: return send(ChartTouchKind::TapUp, p);
    case Phase::Panning: return send(ChartTouchKind::PanEnd, p);
    case Phase::LongPressing: return send(ChartTouchKind::LongPressEnd, p);
  }
}

void ChartPointer::cancel() {
  if (!pressed_) return;
  pressed_ = false;
  longPress_.stop();
  // A press cancelled in Down or LongPressing reports TapCancel.
  send(phase_ == Phase::Panning ? ChartTouchKind::PanCancel : ChartTouchKind::TapCancel, std::nullopt);
}

void ChartPointer::longPressElapsed() {
  longPress_.stop();
  // A timeout arriving after release or after a pan began changes nothing.
  if (!pressed_ || phase_ != Phase::Down) return;
  phase_ = Phase::LongPressing;
  send(ChartTouchKind::LongPressStart, last_);
}

}  // namespace dorvo
