/*
 * Recognises taps, double taps, long presses, drags, pinch scaling, multi-finger touches, hover
 * and wheel on a Qt Quick item, and reports each as a named event with a JSON payload through a
 * sink. A pointer sequence runs press, then moves, then release or cancel, and is held in press_.
 * A move past the drag distance may turn the sequence into a drag held in drag_. Timers decide
 * long presses, pending double taps and multi-finger long presses. The subscriptions decide which
 * buttons, touches and hover events the item accepts, and which events are sent. Drag updates and
 * hover moves are throttled per group against an injectable clock.
 */
#include "ui/controls/gestures/gesture_area.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointingDevice>
#include <QStyleHints>
#include <chrono>
#include <cmath>

#include "core/json/json_writer.h"

namespace dorvo {
namespace {

// Milliseconds from a monotonic clock, the default time source of the throttles, so changes to the
// wall clock do not upset intervals.
int64_t steadyNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// How far a pointer may travel and still tap; past it a drag may begin.
double slop() { return QGuiApplication::styleHints()->startDragDistance(); }

// The device kind written into payloads. A stylus or airbrush whose pointer is the eraser end is
// "invertedStylus", and a null or unlisted device is "unknown".
std::string kindOf(const QPointingDevice* device) {
  if (!device) return "unknown";
  switch (device->type()) {
    case QInputDevice::DeviceType::Mouse: return "mouse";
    case QInputDevice::DeviceType::TouchScreen: return "touch";
    case QInputDevice::DeviceType::TouchPad: return "trackpad";
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
      return device->pointerType() == QPointingDevice::PointerType::Eraser ? "invertedStylus" : "stylus";
    default: return "unknown";
  }
}

// Writes p as two numeric fields named x and y, and returns the writer so calls chain.
JsonWriter& point(JsonWriter& w, const char* x, const char* y, QPointF p) {
  return w.key(x).number(p.x()).key(y).number(p.y());
}

// The angle of the line from a to b in radians, between −π and π; scene y grows downward, so a
// growing angle turns clockwise on screen.
double angleOf(QPointF a, QPointF b) { return std::atan2(b.y() - a.y(), b.x() - a.x()); }

}  // namespace

GestureArea::GestureArea(QQuickItem* parent)
    : QQuickItem(parent), clock_(steadyNowMs), multiTouch_(0, [this](bool down) { onMultiTouch(down); }) {
  // Until subscriptions are set, no mouse button is taken.
  setAcceptedMouseButtons(Qt::NoButton);
  // Starting each throttle at the present drops any event within one interval of construction:
  // with a 100 ms interval, a hover at 50 ms is not sent.
  for (Throttle& t : throttles_) t.lastSentMs = clock_();
  longPressTimer_.setSingleShot(true);
  longPressTimer_.setInterval(kLongPressMs);
  connect(&longPressTimer_, &QTimer::timeout, this, [this] { onLongPress(); });
  doubleTapTimer_.setSingleShot(true);
  doubleTapTimer_.setInterval(kDoubleTapMs);
  connect(&doubleTapTimer_, &QTimer::timeout, this, [this] { flushPendingTap(); });
  multiLongPressTimer_.setSingleShot(true);
  multiLongPressTimer_.setInterval(kMultiLongPressMs);
  connect(&multiLongPressTimer_, &QTimer::timeout, this, [this] {
    if (subs_.multiLongPress) emitEvent("multi_long_press");
  });
}

// Restarting every throttle from the new clock's present keeps timestamps of the old clock from
// being compared with the new one.
void GestureArea::setClock(Clock clock) {
  clock_ = std::move(clock);
  for (Throttle& t : throttles_) t.lastSentMs = clock_();
}

// Each kind of input is taken only when something listens for it.
void GestureArea::setSubscriptions(const GestureSubscriptions& s) {
  subs_ = s;
  Qt::MouseButtons buttons;
  // The left button serves every primary gesture, drags included; the right button serves only
  // secondary taps and long presses.
  if (s.primaryTaps() || s.longPress() || s.doubleTaps() || s.drags()) buttons |= Qt::LeftButton;
  if (s.secondaryTaps() || s.secondaryLongPress()) buttons |= Qt::RightButton;
  setAcceptedMouseButtons(buttons);
  // Watching the children's presses is needed only to take a drag from them.
  setFiltersChildMouseEvents(s.drags());
  // Touch is taken only for multi-finger taps or scaling.
  setAcceptTouchEvents(s.multiTouchLayer() || s.scale());
  setAcceptHoverEvents(s.hover || s.enter || s.exit);
  if (s.cursor) setCursor(*s.cursor);
  else unsetCursor();
  multiTouch_.setTouches(s.multiTapTouches);
  if (!s.multiLongPress) multiLongPressTimer_.stop();
  // With no button accepted, a press in progress could never finish, so it is dropped at once.
  if (!buttons) cancel();
}

// With no sink set, events are dropped silently.
void GestureArea::emitEvent(const char* name, const std::string& data) const {
  if (sink_) sink_(name, data);
}

// The common payload: the local and scene positions, and optionally the device kind of the current
// press, which is "unknown" when there is none.
std::string GestureArea::pointData(QPointF scene, bool withKind) const {
  JsonWriter w;
  w.beginObject();
  if (withKind) w.field("kind", press_ ? press_->kind : "unknown");
  point(w, "lx", "ly", localOf(scene));
  point(w, "gx", "gy", scene);
  return w.endObject().take();
}

// ---- the pointer sequence --------------------------------------------------------------------

void GestureArea::press(Qt::MouseButton button, QPointF scene, uint64_t time, const std::string& kind, bool ours) {
  // The same press can arrive twice: first through childMouseEventFilter as not ours, then
  // directly when the child left it. Matching button, timestamp and position identifies it, so it
  // is kept rather than restarted.
  if (press_ && press_->button == button && press_->downTime == time && press_->downScene == scene) {
    // The press a child was offered and left: it reached the area, so its taps are the area's.
    if (ours && !press_->ours) {
      press_->ours = true;
      startTaps();
    }
    return;
  }
  // A fresh press ends any earlier sequence, telling drag observers of a cancelled drag.
  cancel();
  press_ = Press{button, scene, scene, localOf(scene), time, kind, ours};
  velocity_.reset();
  velocity_.add(int64_t(time), localOf(scene));
  // A press seen only through a child starts no taps: the child handles the click, and the area
  // only waits to take a drag.
  if (ours) startTaps();
}

void GestureArea::startTaps() {
  // Needs press_ to hold a value.
  Press& p = *press_;
  if (p.button == Qt::LeftButton) {
    // A pending tap exists only while the double-tap timer runs, so this second press is both in
    // time and near the first one's press point.
    if (pendingTap_ && QLineF(pendingTap_->scene, p.downScene).length() <= slop()) {
      // The second press of a double tap: the double tap wins over the first one's tap.
      doubleTapTimer_.stop();
      pendingTap_.reset();
      // secondTap makes release send double_tap instead of a tap. A second press starts no
      // long-press timer.
      p.secondTap = true;
      if (subs_.doubleTapDown) emitEvent("double_tap_down", pointData(p.downScene, true));
      return;
    }
    // A press too far from the pending tap sends that tap first, so taps are reported in order.
    flushPendingTap();
    if (subs_.tapDown) emitEvent("tap_down", pointData(p.downScene, true));
    if (subs_.longPress()) longPressTimer_.start();
  } else if (p.button == Qt::RightButton) {
    if (subs_.secondaryTapDown) emitEvent("secondary_tap_down", pointData(p.downScene, true));
    if (subs_.secondaryLongPress()) longPressTimer_.start();
  }
}

void GestureArea::onLongPress() {
  // The timer may fire after the press moved, belonged to a child or became a drag; none of those
  // starts a long press.
  if (!press_ || press_->moved || !press_->ours || drag_) return;
  // Once set, the press can no longer begin a drag, and its release reports a long-press end
  // instead of a tap.
  press_->longPressed = true;
  const bool primary = press_->button == Qt::LeftButton;
  if (primary ? subs_.longPressStart : subs_.secondaryLongPressStart)
    emitEvent(primary ? "long_press_start" : "secondary_long_press_start", pointData(press_->scene, false));
}

// Returns true when the move belongs to a drag, either continuing or just begun;
// childMouseEventFilter uses this to take the pointer from a child.
bool GestureArea::move(QPointF scene, uint64_t time) {
  if (!press_) return false;
  press_->scene = scene;
  const QPointF local = localOf(scene);
  velocity_.add(int64_t(time), local);
  if (drag_) {
    updateDrag(scene, time);
    return true;
  }
  const QPointF travelled = scene - press_->downScene;
  // With a drag distance of 10, a travel of (6, 8) is exactly 10 and still a tap, while (6, 9) is
  // past it.
  if (!press_->moved && QLineF(QPointF(), travelled).length() > slop()) {
    press_->moved = true;  // no tap, no double tap; a long press not yet begun never will
    // A long press already begun continues, and its end is reported on release.
    if (!press_->longPressed) longPressTimer_.stop();
  }
  press_->previousLocal = local;
  // Only a left-button press that moved past the drag distance without a long press may begin a
  // drag. When no group fits yet, a later move tries again.
  if (!press_->moved || press_->longPressed || press_->button != Qt::LeftButton) return false;
  const std::optional<Group> group = dragGroupFor(travelled);
  if (!group) return false;
  beginDrag(*group, scene, time);
  return true;
}

void GestureArea::release(QPointF scene, uint64_t time) {
  if (!press_) return;
  press_->scene = scene;
  velocity_.add(int64_t(time), localOf(scene));
  longPressTimer_.stop();
  // Branch order: a drag ends first, then a long press, then a left or right tap. A press that
  // moved without starting a drag, or a child's press, ends silently.
  const Press p = *press_;
  if (drag_) {
    endDrag();
  } else if (p.ours && p.longPressed) {
    const bool primary = p.button == Qt::LeftButton;
    if (primary ? subs_.longPressEnd : subs_.secondaryLongPressEnd) {
      JsonWriter w;
      w.beginObject();
      point(w, "lx", "ly", localOf(scene));
      point(w, "gx", "gy", scene);
      // The velocity comes from every position recorded since the press, the release included.
      point(w, "vx", "vy", velocity_.velocity());
      emitEvent(primary ? "long_press_end" : "secondary_long_press_end", w.endObject().take());
    }
  } else if (p.ours && !p.moved && p.button == Qt::LeftButton) {
    if (p.secondTap) {
      if (subs_.doubleTap) emitEvent("double_tap");
    } else if (subs_.doubleTaps()) {
      // With double taps subscribed, the tap is held back: its up payload waits for
      // flushPendingTap unless a second press comes within the double-tap time.
      pendingTap_ = PendingTap{p.downScene, pointData(scene, true)};
      doubleTapTimer_.start();
    } else {
      if (subs_.tapUp) emitEvent("tap_up", pointData(scene, true));
      if (subs_.tap) emitEvent("tap");
    }
  } else if (p.ours && !p.moved && p.button == Qt::RightButton) {
    if (subs_.secondaryTapUp) emitEvent("secondary_tap_up", pointData(scene, true));
    if (subs_.secondaryTap) emitEvent("secondary_tap");
  }
  press_.reset();
  drag_.reset();
}

// The pointer went elsewhere (taken by another item, the window lost it): nothing more is
// recognised from it.
void GestureArea::cancel() {
  // The sink hears nothing of a cancel, only drag observers do. A pending tap is kept, so a tap
  // already released still fires.
  longPressTimer_.stop();
  if (drag_ && press_) observeDrag(DragPhase::Cancel, press_->scene);
  press_.reset();
  drag_.reset();
}

// No second press came in time: the first press was a plain tap.
void GestureArea::flushPendingTap() {
  // Stopping the timer here lets startTaps send a pending tap early without the timer firing
  // later.
  doubleTapTimer_.stop();
  if (!pendingTap_) return;
  const PendingTap tap = *pendingTap_;
  pendingTap_.reset();
  if (subs_.tapUp) emitEvent("tap_up", tap.upData);
  if (subs_.tap) emitEvent("tap");
}

// ---- drags -------------------------------------------------------------------------------

// The drag a movement past the drag distance begins: the subscribed axis it mostly follows,
// else a free drag, else the other subscribed axis once it travelled far enough along it.
std::optional<GestureArea::Group> GestureArea::dragGroupFor(QPointF d) const {
  // With a drag distance of 10 and both axes subscribed, (12, 12) is horizontal because a tie goes
  // to x, and (5, 30) is vertical. With only horizontal subscribed, (3, 20) begins nothing, but a
  // later (11, 40) begins a horizontal drag.
  const double ax = std::abs(d.x()), ay = std::abs(d.y()), s = slop();
  if (subs_.horizontal.any() && ax > s && ax >= ay) return kHorizontal;
  if (subs_.vertical.any() && ay > s && ay > ax) return kVertical;
  if (subs_.pan.any()) return kPan;
  if (subs_.horizontal.any() && ax > s) return kHorizontal;
  if (subs_.vertical.any() && ay > s) return kVertical;
  return std::nullopt;
}

void GestureArea::beginDrag(Group group, QPointF scene, uint64_t time) {
  drag_ = group;
  const QPointF local = localOf(scene);
  // Resetting lastLocal makes the first update's dx and dy count from where the drag began, not
  // from an earlier drag.
  throttles_[group].lastLocal = local;
  press_->previousLocal = local;
  // Observers hear the drag begin where the pointer went down, then catch up with it.
  observeDrag(DragPhase::Start, press_->downScene);
  observeDrag(DragPhase::Update, scene);
  const DragSubscription& sub = group == kHorizontal ? subs_.horizontal : group == kVertical ? subs_.vertical : subs_.pan;
  if (!sub.start) return;
  // These names are indexed by group, so their order must match the Group values for horizontal,
  // vertical and pan.
  static constexpr const char* kNames[] = {"horizontal_drag_start", "vertical_drag_start", "pan_start"};
  JsonWriter w;
  w.beginObject().field("kind", press_->kind);
  point(w, "lx", "ly", local);
  point(w, "gx", "gy", scene);
  w.key("ts").integer(qint64(time));
  emitEvent(kNames[group], w.endObject().take());
}

bool GestureArea::admit(Group group) {
  const int64_t now = clock_();
  const int interval = group == kHover ? subs_.hoverIntervalMs : subs_.dragIntervalMs;
  // A gap of exactly one interval is still refused: with 16 ms and the last send at 100, a request
  // at 116 is dropped and one at 117 is sent.
  if (now - throttles_[group].lastSentMs <= interval) return false;
  throttles_[group].lastSentMs = now;
  return true;
}

void GestureArea::updateDrag(QPointF scene, uint64_t time) {
  const Group group = *drag_;
  const QPointF local = localOf(scene);
  // The step counts from the previous move, sent or not. dx and dy count from the last sent
  // update, so moves dropped by the throttle still add up.
  const QPointF step = local - press_->previousLocal;
  press_->previousLocal = local;
  observeDrag(DragPhase::Update, scene);
  const DragSubscription& sub = group == kHorizontal ? subs_.horizontal : group == kVertical ? subs_.vertical : subs_.pan;
  if (!sub.update || !admit(group)) return;
  Throttle& t = throttles_[group];
  const QPointF d = local - t.lastLocal;
  t.lastLocal = local;
  static constexpr const char* kNames[] = {"horizontal_drag_update", "vertical_drag_update", "pan_update"};
  JsonWriter w;
  w.beginObject();
  point(w, "dx", "dy", d);
  w.key("pd");
  if (group == kHorizontal) w.number(step.x());
  else if (group == kVertical) w.number(step.y());
  else w.null();
  point(w, "lx", "ly", local);
  point(w, "gx", "gy", scene);
  w.key("ts").integer(qint64(time));
  emitEvent(kNames[group], w.endObject().take());
}

void GestureArea::endDrag() {
  const Group group = *drag_;
  // Observers hear the end with the fling velocity whether or not the end is subscribed.
  observeDrag(DragPhase::End, press_->scene, flingVelocity(velocity_.velocity()));
  const DragSubscription& sub = group == kHorizontal ? subs_.horizontal : group == kVertical ? subs_.vertical : subs_.pan;
  if (!sub.end) return;
  static constexpr const char* kNames[] = {"horizontal_drag_end", "vertical_drag_end", "pan_end"};
  QPointF v = flingVelocity(velocity_.velocity());
  // An axis drag moves along its axis only.
  if (group == kHorizontal) v.setY(0);
  if (group == kVertical) v.setX(0);
  JsonWriter w;
  w.beginObject().key("pv");
  if (group == kHorizontal) w.number(v.x());
  else if (group == kVertical) w.number(v.y());
  else w.null();
  point(w, "vx", "vy", v);
  emitEvent(kNames[group], w.endObject().take());
}

// ---- pointer events ------------------------------------------------------------------------

void GestureArea::mousePressEvent(QMouseEvent* event) {
  // An unaccepted button is ignored, so items below can take the press.
  if (!(acceptedMouseButtons() & event->button())) return event->ignore();
  event->accept();
  press(event->button(), event->scenePosition(), event->timestamp(), kindOf(event->pointingDevice()), true);
}

void GestureArea::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  move(event->scenePosition(), event->timestamp());
}

void GestureArea::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Releasing another button while one is held does nothing.
  if (press_ && event->button() == press_->button) release(event->scenePosition(), event->timestamp());
}

// Losing the mouse grab ends the sequence with no gesture.
void GestureArea::mouseUngrabEvent() { cancel(); }

// Presses a child takes are watched: their drags are the area's. The child keeps the press
// until the pointer travels past the drag distance; then the area takes the pointer.
bool GestureArea::childMouseEventFilter(QQuickItem*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      // The press is recorded as the child's. Returning false lets the child still receive it.
      if (acceptedMouseButtons() & e->button())
        press(e->button(), e->scenePosition(), e->timestamp(), kindOf(e->pointingDevice()), false);
      return false;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      // Moves of the area's own press arrive through mouseMoveEvent, so only a child's press is
      // followed here.
      if (!press_ || press_->ours) return false;
      if (!move(e->scenePosition(), e->timestamp())) return false;
      // When the child asked to keep its grab, the event is withheld from it but the grab is not
      // taken.
      if (keepMouseGrab()) return true;
      // From here on, moves and the release come to the area itself, and the child loses the grab.
      grabMouse();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* e = static_cast<QMouseEvent*>(event);
      // A child's release ends the sequence here only while the child still holds the pointer.
      if (press_ && !press_->ours && e->button() == press_->button) release(e->scenePosition(), e->timestamp());
      return false;
    }
    default: return false;
  }
}

// Touch is taken only for several fingers (multi-tap, scale); the first finger also drives the
// single-pointer gestures, as a mouse button would.
void GestureArea::touchEvent(QTouchEvent* event) {
  event->accept();
  for (const QEventPoint& p : event->points()) {
    if (p.state() == QEventPoint::Pressed) {
      multiTouch_.pointerDown();
      // The first finger drives the single-pointer gestures only when it lands alone and no press
      // is active.
      if (primaryTouch_ < 0 && event->points().size() == 1 && !press_) {
        primaryTouch_ = p.id();
        press(Qt::LeftButton, p.scenePosition(), event->timestamp(), "touch", true);
      } else if (press_ && primaryTouch_ >= 0) {
        // primaryTouch_ is kept, so this finger's release still calls release, which does nothing
        // now that press_ is empty.
        cancel();  // a second finger: no single-finger gesture any more
      }
    } else if (p.state() == QEventPoint::Released) {
      multiTouch_.pointerUp();
      if (p.id() == primaryTouch_) {
        primaryTouch_ = -1;
        release(p.scenePosition(), event->timestamp());
      }
    } else if (p.state() == QEventPoint::Updated && p.id() == primaryTouch_) {
      move(p.scenePosition(), event->timestamp());
    }
  }
  const bool ended = event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
  if (event->type() == QEvent::TouchCancel) multiTouch_.pointerUp();
  updateScale(event->points(), ended);
  // Clearing the primary finger at the end lets the next touch start a press.
  if (ended) primaryTouch_ = -1;
}

void GestureArea::touchUngrabEvent() {
  primaryTouch_ = -1;
  // Losing the touch grab ends any scale in progress, with scale_end if subscribed, and any press.
  if (scale_) updateScale({}, true);
  cancel();
}

void GestureArea::onMultiTouch(bool down) {
  // The payload is the bare JSON true or false: whether fingers went down or lifted.
  if (subs_.multiTap) emitEvent("multi_tap", down ? "true" : "false");
  if (!subs_.multiLongPress) return;
  if (down) multiLongPressTimer_.start();
  else multiLongPressTimer_.stop();
}

// Two or more fingers: their focal point (centroid), spread and the turn of the first two.
void GestureArea::updateScale(const QList<QEventPoint>& all, bool ended) {
  if (!subs_.scale()) return;
  QList<QEventPoint> points;
  for (const QEventPoint& p : all)
    if (p.state() != QEventPoint::Released) points << p;
  // The end is sent once, only if a scale was running, with the count of remaining fingers and a
  // zero velocity.
  if (ended || points.size() < 2) {
    if (scale_ && subs_.scaleEnd) {
      JsonWriter w;
      w.beginObject().key("pc").integer(points.size());
      point(w, "vx", "vy", QPointF());
      emitEvent("scale_end", w.endObject().take());
    }
    scale_.reset();
    return;
  }
  // Fingers at (0, 0) and (100, 0) give focal (50, 0), span 100, hSpan 100, vSpan 0 and angle 0.
  // Moving to (0, 0) and (200, 0) then reports s 2, hs 2, vs 1, r 0 and a focal delta of (50, 0).
  QPointF focal;
  for (const QEventPoint& p : points) focal += p.scenePosition();
  focal /= points.size();
  double span = 0, hSpan = 0, vSpan = 0;
  for (const QEventPoint& p : points) {
    const QPointF d = p.scenePosition() - focal;
    span += std::hypot(d.x(), d.y()), hSpan += std::abs(d.x()), vSpan += std::abs(d.y());
  }
  // The turn uses only the first two fingers in event order.
  const double angle = angleOf(points[0].scenePosition(), points[1].scenePosition());
  if (!scale_ || scale_->pointers != points.size()) {
    // A finger more or less starts the measure afresh from here.
    const bool started = scale_.has_value();
    scale_ = Scale{span, hSpan, vSpan, angle, focal, int(points.size())};
    // After a change in finger count, no new scale_start is sent; updates resume on the next
    // event, measured from this baseline.
    if (started || !subs_.scaleStart) return;
    JsonWriter w;
    w.beginObject();
    point(w, "fpx", "fpy", focal);
    point(w, "lfpx", "lfpy", localOf(focal));
    w.key("pc").integer(points.size());
    emitEvent("scale_start", w.endObject().take());
    return;
  }
  const QPointF focalDelta = focal - scale_->focal;
  scale_->focal = focal;
  if (!subs_.scaleUpdate) return;
  // A zero starting spread gives a ratio of 1, not a division by zero.
  const auto ratio = [](double now, double start) { return start > 0 ? now / start : 1.0; };
  JsonWriter w;
  w.beginObject();
  point(w, "fpx", "fpy", focal);
  point(w, "fpdx", "fpdy", focalDelta);
  point(w, "lfpx", "lfpy", localOf(focal));
  w.key("pc").integer(points.size());
  w.key("hs").number(ratio(hSpan, scale_->hSpan)).key("vs").number(ratio(vSpan, scale_->vSpan));
  // r is the change in angle since the baseline, in radians.
  w.key("s").number(ratio(span, scale_->span)).key("r").number(angle - scale_->angle);
  emitEvent("scale_update", w.endObject().take());
}

// ---- hover and wheel: reported and passed on -------------------------------------------------

void GestureArea::hoverEnterEvent(QHoverEvent* event) {
  // Hover events are ignored so items below still receive them.
  event->ignore();
  const QPointF local = localOf(event->scenePosition());
  // The entry point is recorded even without an enter subscription, so the first hover's dx and dy
  // count from where the pointer came in.
  throttles_[kHover].lastLocal = local;
  if (!subs_.enter) return;
  JsonWriter w;
  w.beginObject().key("ts").integer(qint64(event->timestamp())).field("kind", kindOf(event->pointingDevice()));
  point(w, "gx", "gy", event->scenePosition());
  point(w, "lx", "ly", local);
  emitEvent("enter", w.endObject().take());
}

void GestureArea::hoverMoveEvent(QHoverEvent* event) {
  event->ignore();
  // Hover moves are throttled; dx and dy count from the last sent hover, so dropped moves still
  // add up.
  if (!subs_.hover || !admit(kHover)) return;
  const QPointF local = localOf(event->scenePosition());
  const QPointF d = local - throttles_[kHover].lastLocal;
  throttles_[kHover].lastLocal = local;
  JsonWriter w;
  w.beginObject().key("ts").integer(qint64(event->timestamp())).field("kind", kindOf(event->pointingDevice()));
  point(w, "gx", "gy", event->scenePosition());
  point(w, "lx", "ly", local);
  point(w, "dx", "dy", d);
  emitEvent("hover", w.endObject().take());
}

void GestureArea::hoverLeaveEvent(QHoverEvent* event) {
  event->ignore();
  if (!subs_.exit) return;
  JsonWriter w;
  w.beginObject().key("ts").integer(qint64(event->timestamp())).field("kind", kindOf(event->pointingDevice()));
  point(w, "gx", "gy", event->scenePosition());
  point(w, "lx", "ly", localOf(event->scenePosition()));
  emitEvent("exit", w.endObject().take());
}

// Wheel steps as the scrolling views read them: pixels when the device gives them, else 50
// pixels a notch; positive down and right.
void GestureArea::wheelEvent(QWheelEvent* event) {
  event->ignore();  // an enclosing scrollable still scrolls
  if (!subs_.scroll) return;
  const QPoint pixels = event->pixelDelta();
  // One notch up has an angle delta of +120, which gives dy −50. A pixel delta is only negated.
  const QPointF delta = !pixels.isNull() ? -QPointF(pixels) : -QPointF(event->angleDelta()) / 120.0 * 50.0;
  JsonWriter w;
  w.beginObject();
  point(w, "gx", "gy", event->scenePosition());
  point(w, "lx", "ly", localOf(event->scenePosition()));
  point(w, "dx", "dy", delta);
  emitEvent("scroll", w.endObject().take());
}

}  // namespace dorvo
