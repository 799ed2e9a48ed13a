#pragma once
// GestureArea: the item of a gesture detector. Its content (the detector's child) lives inside
// it. It recognises only the gestures subscribed (GestureSubscriptions) and reports each as an
// event name and its JSON data:
// - taps, secondary taps, long presses and double taps of presses that reach it (a control
//   inside that takes a press, such as a clickable box, wins that press's taps);
// - horizontal, vertical and free drags, also of presses a control inside took: once the
//   pointer travels past the drag distance the area takes the pointer from it (the control
//   hears its press cancelled, so a drag that starts on a button does not click it);
// - several fingers down together and two-finger scale/rotate (touch screens);
// - wheel scrolling, hover enter, move and exit, all passed on to the items below as well.
// Drag updates and hover moves are throttled per group by the clock it is given. Controls built on
// the area (the draggable, the dismissible) follow its drags step by step through a drag observer.
#include <QEventPoint>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ui/controls/gestures/gesture_subscriptions.h"
#include "ui/controls/gestures/multi_touch_recognizer.h"
#include "ui/controls/gestures/velocity_tracker.h"

namespace dorvo {

class GestureArea : public QQuickItem {
  Q_OBJECT
 public:
  using Sink = std::function<void(const char* event, const std::string& data)>;
  using Clock = std::function<int64_t()>;  // milliseconds

  explicit GestureArea(QQuickItem* parent = nullptr);

  void setSink(Sink sink) { sink_ = std::move(sink); }
  // Every step of a subscribed drag, unthrottled and whatever events are sent: its start (at the
  // point the pointer went down), each move, its end (with the fling velocity) or its
  // cancellation; positions in scene coordinates.
  enum class DragPhase { Start, Update, End, Cancel };
  using DragObserver = std::function<void(DragPhase phase, QPointF scene, QPointF velocity)>;
  void setDragObserver(DragObserver observer) { dragObserver_ = std::move(observer); }
  void setSubscriptions(const GestureSubscriptions& subscriptions);
  const GestureSubscriptions& subscriptions() const { return subs_; }
  // The clock the throttles read; every group counts as last sent at the clock's now (tests
  // give a fake clock).
  void setClock(Clock clock);

  static constexpr int kLongPressMs = 500;
  static constexpr int kDoubleTapMs = 300;
  static constexpr int kMultiLongPressMs = 1000;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  enum Group { kHorizontal, kVertical, kPan, kHover, kGroups };
  struct Throttle {
    int64_t lastSentMs = 0;
    QPointF lastLocal;
  };
  // One pointer held down (mouse button or first finger).
  struct Press {
    Qt::MouseButton button = Qt::NoButton;
    QPointF downScene, scene, previousLocal;
    uint64_t downTime = 0;
    std::string kind;
    bool ours = false;         // it reached the area itself: its taps are the area's
    bool moved = false;        // beyond the tap distance: no tap any more
    bool longPressed = false;
    bool secondTap = false;    // the second press of a double tap
  };
  struct PendingTap {  // a tap that waits to see whether a double tap follows
    QPointF scene;
    std::string upData;
  };

  void emitEvent(const char* name, const std::string& data = {}) const;
  QPointF localOf(QPointF scene) const { return mapFromScene(scene); }
  std::string pointData(QPointF scene, bool withKind) const;

  // The pointer sequence, from the area's own events or those it watches on its children.
  void press(Qt::MouseButton button, QPointF scene, uint64_t time, const std::string& kind, bool ours);
  // True when the move belongs to a drag (the area must hold the pointer).
  bool move(QPointF scene, uint64_t time);
  void release(QPointF scene, uint64_t time);
  void cancel();
  void startTaps();
  void onLongPress();
  void flushPendingTap();

  std::optional<Group> dragGroupFor(QPointF delta) const;
  void beginDrag(Group group, QPointF scene, uint64_t time);
  void updateDrag(QPointF scene, uint64_t time);
  void endDrag();
  bool admit(Group group);

  void onMultiTouch(bool down);
  void updateScale(const QList<QEventPoint>& points, bool ended);

  void observeDrag(DragPhase phase, QPointF scene, QPointF velocity = {}) const {
    if (dragObserver_) dragObserver_(phase, scene, velocity);
  }

  GestureSubscriptions subs_;
  Sink sink_;
  DragObserver dragObserver_;
  Clock clock_;
  std::array<Throttle, kGroups> throttles_{};
  std::optional<Press> press_;
  std::optional<Group> drag_;
  std::optional<PendingTap> pendingTap_;
  VelocityTracker velocity_;
  QTimer longPressTimer_, doubleTapTimer_, multiLongPressTimer_;
  MultiTouchGestureRecognizer multiTouch_;
  // Two-finger scale: the state at its start and at the last update.
  struct Scale {
    double span = 0, hSpan = 0, vSpan = 0, angle = 0;
    QPointF focal;
    int pointers = 0;
  };
  std::optional<Scale> scale_;
  int primaryTouch_ = -1;
};

}  // namespace dorvo
