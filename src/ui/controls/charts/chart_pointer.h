#pragma once
// ChartPointer: turns the pointer over a chart into the touch kinds its events report. Hover enter,
// move and leave give "PointerEnterEvent", "PointerHoverEvent", "PointerExitEvent"; a press gives
// "TapDownEvent" and "PanDownEvent"; a release without moving "TapUpEvent"; a press that moves
// past the drag distance "PanStartEvent", then "PanUpdateEvent" per move and "PanEndEvent" on
// release; a press held still for kLongPressMs "LongPressStart", then "LongPressMoveUpdate" per move
// and "LongPressEnd" on release; a press taken away "TapCancelEvent" or "PanCancelEvent".
#include <QPointF>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/charts/chart_events.h"

namespace dorvo {

class ChartPointer {
 public:
  // The touch kind and where it happened (none for an exit or a cancellation).
  using Sink = std::function<void(ChartTouchKind kind, std::optional<QPointF> position)>;
  static constexpr int kLongPressMs = 500;
  static constexpr double kDragDistance = 8;

  ChartPointer();
  void setSink(Sink sink) { sink_ = std::move(sink); }

  void hoverEnter(QPointF p);
  void hoverMove(QPointF p);
  void hoverLeave();
  void press(QPointF p);
  void move(QPointF p);
  void release(QPointF p);
  void cancel();
  // The long-press timer's end (tests call it instead of waiting).
  void longPressElapsed();
  bool isPressed() const { return pressed_; }

 private:
  enum class Phase { Down, Panning, LongPressing };
  void send(ChartTouchKind kind, std::optional<QPointF> p) const {
    if (sink_) sink_(kind, p);
  }

  Sink sink_;
  QTimer longPress_;
  bool pressed_ = false;
  Phase phase_ = Phase::Down;
  QPointF down_, last_;
};

}  // namespace dorvo
