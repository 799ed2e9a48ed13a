/*
 * Implements a clipping window that moves a single content item along one axis. Every move (wheel,
 * keys, scroll-bar thumb, jumpTo and animateTo) ends in setOffset, which clamps, repositions the
 * content, updates the bar and culls. Moves are bracketed by Start and End notifications, with
 * Update for each step and User when the gesture direction changes. The layout must call
 * setExtents after each pass, because the clamping range, the bar's size and reversed placement
 * all derive from the two extents.
 */
#include "ui/layout/scroll_viewport.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include "ui/anim/easing.h"
#include "ui/layout/culling.h"

namespace dorvo {

// The enums below index these property and signal lists by position, so their order must stay in
// step with these lists.
const SkinType kScrollBarSkin("material/ScrollBar.qml",
                              {"alwaysShown", "vertical", "thickness", "size", "position", "scrollable"},
                              {"thumbPressed()", "thumbMoved(double)", "thumbReleased()"});

namespace {

enum ScrollBarProperty { kBarAlwaysShown, kBarVertical, kBarThickness, kBarSize, kBarPosition, kBarScrollable };
enum ScrollBarSignal { kThumbPressed, kThumbMoved, kThumbReleased };

// Finds a ScrollViewport slot by its normalized signature, for connecting the bar skin's signals
// to it.
QMetaMethod slotOf(const char* signature) {
  const QMetaObject& meta = ScrollViewport::staticMetaObject;
  return meta.method(meta.indexOfSlot(signature));
}

constexpr double kPixelsPerWheelStep = 50;  // one notch (120 eighths of a degree)

}  // namespace

// The content item is a child of the viewport, and clipping hides whatever of it lies outside the
// window.
ScrollViewport::ScrollViewport(QQuickItem* parent) : QQuickItem(parent), content_(new QQuickItem(this)) {
  setClip(true);
  // The viewport itself takes no mouse presses, so clicks reach the content; wheel and key input
  // are handled below.
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(ItemAcceptsInputMethod, false);
  // Each animation frame goes through setOffset, so animated scrolling clamps, culls and reports
  // Update like any other move.
  QObject::connect(&animation_, &QVariantAnimation::valueChanged, this,
                   [this](const QVariant& v) { setOffset(v.toDouble()); });
  QObject::connect(&animation_, &QVariantAnimation::finished, this, [this] { notify(ScrollNotificationKind::End); });
}

void ScrollViewport::setAxis(Axis axis) {
  if (axis == axis_) return;
  axis_ = axis;
  // An offset along the old axis means nothing on the new one, so scrolling restarts at the
  // origin.
  offset_ = 0;
  content_->setPosition(QPointF());
  syncScrollBar();
}

void ScrollViewport::setReversed(bool reversed) {
  if (reversed == reversed_) return;
  reversed_ = reversed;
  placeContent();
  syncScrollBar();
  cull();
}

void ScrollViewport::setKeyboardScrolling(bool enabled) { setActiveFocusOnTab(enabled); }

void ScrollViewport::placeContent() {
  const double start = visibleStart();
  // Example: a reversed viewport with content 1000 and window 400 at offset 0 starts its window at
  // 600, so the content sits at -600 and its end is visible.
  content_->setPosition(axis_ == Axis::Vertical ? QPointF(0, -start) : QPointF(-start, 0));
}

void ScrollViewport::setExtents(double viewport, double content) {
  viewportExtent_ = viewport;
  contentExtent_ = content;
  // The content shrank: the position follows silently, as after any relayout. A reversed
  // content moves under a kept offset.
  offset_ = std::clamp(offset_, 0.0, maxExtent());
  placeContent();
  syncScrollBar();
  cull();
}

void ScrollViewport::setOffset(double offset) {
  offset = std::clamp(offset, 0.0, maxExtent());
  if (offset == offset_) return;
  // The delta is taken after clamping, so the Update reports the distance actually moved.
  const double delta = offset - offset_;
  offset_ = offset;
  placeContent();
  syncScrollBar();
  cull();
  Q_EMIT offsetChanged(offset_);
  notify(ScrollNotificationKind::Update, delta);
}

void ScrollViewport::notify(ScrollNotificationKind kind, std::optional<double> delta) {
  if (!onNotification) return;
  ScrollNotification n;
  n.kind = kind;
  n.offset = offset_;
  n.maxExtent = maxExtent();
  n.viewportExtent = viewportExtent_;
  n.delta = delta;
  n.direction = userDirection_;
  onNotification(n);
}

void ScrollViewport::setUserDirection(ScrollDirection direction) {
  if (direction == userDirection_) return;
  userDirection_ = direction;
  notify(ScrollNotificationKind::User);
}

void ScrollViewport::stopAnimation() {
  // QVariantAnimation does not emit finished when stopped, so an interrupted animation reports its
  // End here.
  if (!isAnimating()) return;
  animation_.stop();
  notify(ScrollNotificationKind::End);
}

void ScrollViewport::jumpTo(double target) {
  stopAnimation();
  target = std::clamp(target, 0.0, maxExtent());
  if (target == offset_) return;
  // A target already reached reports nothing at all.
  notify(ScrollNotificationKind::Start);
  setOffset(target);
  notify(ScrollNotificationKind::End);
}

void ScrollViewport::animateTo(double target, int durationMs, Curve curve) {
  // A zero or negative duration becomes an immediate jump.
  if (durationMs <= 0) return jumpTo(target);
  stopAnimation();
  target = std::clamp(target, 0.0, maxExtent());
  if (target == offset_) return;
  animation_.setEasingCurve(easingFor(curve));
  animation_.setDuration(durationMs);
  animation_.setStartValue(offset_);
  animation_.setEndValue(target);
  // End arrives later, from the animation's finished signal or from stopAnimation.
  notify(ScrollNotificationKind::Start);
  animation_.start();
}

std::optional<double> ScrollViewport::offsetToReveal(QQuickItem* item) const {
  if (!item || !content_->isAncestorOf(item)) return std::nullopt;
  const QPointF at = content_->mapFromItem(item, QPointF());
  const double start = axis_ == Axis::Vertical ? at.y() : at.x();
  // Not reversed, the offset is just the item's start in content coordinates, clamped.
  if (!reversed_) return std::clamp(start, 0.0, maxExtent());
  // Reversed, the leading edge is the far one: the item's end meets the window's end.
  const double end = start + (axis_ == Axis::Vertical ? item->height() : item->width());
  // Example: content 1000, window 400 (maxExtent 600), item from 900 to 950: the window must start
  // at 550, which is offset 600 − 550 = 50.
  return std::clamp(maxExtent() - (end - viewportExtent_), 0.0, maxExtent());
}

void ScrollViewport::wheelEvent(QWheelEvent* event) {
  const QPoint pixels = event->pixelDelta();
  const QPoint angle = event->angleDelta();
  double delta = 0;
  // A notch of angleDelta 120 scrolls 50 pixels. Wheel down gives a negative y delta and so a
  // positive offset step; pixel deltas from touchpads are used one to one.
  if (axis_ == Axis::Vertical)
    delta = !pixels.isNull() ? -pixels.y() : -angle.y() / 120.0 * kPixelsPerWheelStep;
  else  // a plain wheel scrolls a horizontal viewport too
    delta = !pixels.isNull() ? -(pixels.x() ? pixels.x() : pixels.y())
                             : -(angle.x() ? angle.x() : angle.y()) / 120.0 * kPixelsPerWheelStep;
  if (reversed_) delta = -delta;  // the wheel moves what is seen the same way
  const double target = std::clamp(offset_ + delta, 0.0, maxExtent());
  if (delta == 0 || target == offset_) {
    event->ignore();  // an enclosing scrollable may take it
    return;
  }
  userScrollTo(target);
  event->accept();
}

void ScrollViewport::userScrollTo(double target) {
  stopAnimation();
  // A growing offset is reported as Reverse and a shrinking one as Forward; Idle follows once the
  // move is done.
  setUserDirection(target > offset_ ? ScrollDirection::Reverse : ScrollDirection::Forward);
  notify(ScrollNotificationKind::Start);
  setOffset(target);
  notify(ScrollNotificationKind::End);
  setUserDirection(ScrollDirection::Idle);
}

void ScrollViewport::keyPressEvent(QKeyEvent* event) {
  const bool vertical = axis_ == Axis::Vertical;
  // A page is 80% of the window, but never less than one wheel step; a window of 400 pages by 320.
  const double page = std::max(kPixelsPerWheelStep, viewportExtent_ * 0.8);
  // Moves of what is seen: towards the content's far end is positive.
  std::optional<double> step;
  std::optional<double> to;
  switch (event->key()) {
    case Qt::Key_Down: if (vertical) step = kPixelsPerWheelStep; break;
    case Qt::Key_Up: if (vertical) step = -kPixelsPerWheelStep; break;
    case Qt::Key_Right: if (!vertical) step = kPixelsPerWheelStep; break;
    case Qt::Key_Left: if (!vertical) step = -kPixelsPerWheelStep; break;
    case Qt::Key_PageDown: step = page; break;
    case Qt::Key_PageUp: step = -page; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = maxExtent(); break;
    default: break;
  }
  // Reversed, the offset counts from the far end, so the step's sign flips to keep the view moving
  // in the key's direction.
  if (step) to = offset_ + (reversed_ ? -*step : *step);
  const double target = to ? std::clamp(*to, 0.0, maxExtent()) : offset_;
  // Unhandled keys and moves at either limit go to the base class, so the event can propagate.
  if (!to || target == offset_) return QQuickItem::keyPressEvent(event);
  userScrollTo(target);
  event->accept();
}

void ScrollViewport::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // The bar is placed against the right or bottom edge, so it must follow the viewport's size.
  syncScrollBar();
}

void ScrollViewport::thumbPressed() {
  stopAnimation();
  // Marks a drag as open, so thumbReleased reports End only for a drag that reported Start.
  dragging_ = true;
  notify(ScrollNotificationKind::Start);
}

void ScrollViewport::thumbMoved(double position) {
  // The thumb start is a fraction of the content: 0.25 of 1000 puts the window's start at 250;
  // reversed, that is offset maxExtent − 250.
  const double seen = position * contentExtent_;
  const double target = reversed_ ? maxExtent() - seen : seen;
  if (target != offset_) setUserDirection(target > offset_ ? ScrollDirection::Reverse : ScrollDirection::Forward);
  setOffset(target);
}

void ScrollViewport::thumbReleased() {
  if (!dragging_) return;
  dragging_ = false;
  notify(ScrollNotificationKind::End);
  setUserDirection(ScrollDirection::Idle);
}

void ScrollViewport::setScrollBar(const Skin& bar, double thickness, bool alwaysShown) {
  // A different previous bar item is removed; an empty skin just clears the bar.
  if (bar_ && bar_.item() != bar.item()) bar_.item()->deleteLater();
  bar_ = bar;
  barThickness_ = thickness;
  if (!bar) return;
  bar.item()->setParentItem(this);
  // Keeps the bar painted above the content item.
  bar.item()->setZ(1);
  bar.set(kBarAlwaysShown, alwaysShown);
  bar.connect(kThumbPressed, this, slotOf("thumbPressed()"));
  bar.connect(kThumbMoved, this, slotOf("thumbMoved(double)"));
  bar.connect(kThumbReleased, this, slotOf("thumbReleased()"));
  syncScrollBar();
}

void ScrollViewport::syncScrollBar() {
  if (!bar_) return;
  const bool vertical = axis_ == Axis::Vertical;
  const double t = barThickness_;
  QQuickItem* bar = bar_.item();
  bar_.set(kBarVertical, vertical);
  bar_.set(kBarThickness, t);
  if (vertical) {
    bar->setPosition(QPointF(width() - t, 0));
    bar->setSize(QSizeF(t, height()));
  } else {
    bar->setPosition(QPointF(0, height() - t));
    bar->setSize(QSizeF(width(), t));
  }
  // Content shorter than the window counts as the window's length, so the bar size stays at most
  // 1. With content 1000 and window 400 the bar size is 0.4 and its position is visibleStart /
  // 1000.
  const double content = std::max(contentExtent_, viewportExtent_);
  bar_.set(kBarSize, content > 0 ? viewportExtent_ / content : 1.0);
  bar_.set(kBarPosition, content > 0 ? visibleStart() / content : 0.0);
  bar_.set(kBarScrollable, maxExtent() > 0);
}

void ScrollViewport::cull() {
  const double start = visibleStart();
  // The window rectangle is expressed in content coordinates: it starts at visibleStart along the
  // axis and has the viewport's size.
  cullHosts(*content_, QRectF(axis_ == Axis::Vertical ? QPointF(0, start) : QPointF(start, 0), size()));
}

}  // namespace dorvo
