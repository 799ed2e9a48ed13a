#include "ui/layout/scroll_viewport.h"

#include <QWheelEvent>

#include "ui/anim/easing.h"
#include "ui/layout/culling.h"

namespace dorvo {

const SkinType kScrollBarSkin("material/ScrollBar.qml",
                              {"alwaysShown", "vertical", "thickness", "size", "position", "scrollable"},
                              {"thumbPressed()", "thumbMoved(double)", "thumbReleased()"});

namespace {

enum ScrollBarProperty { kBarAlwaysShown, kBarVertical, kBarThickness, kBarSize, kBarPosition, kBarScrollable };
enum ScrollBarSignal { kThumbPressed, kThumbMoved, kThumbReleased };

QMetaMethod slotOf(const char* signature) {
  const QMetaObject& meta = ScrollViewport::staticMetaObject;
  return meta.method(meta.indexOfSlot(signature));
}

constexpr double kPixelsPerWheelStep = 50;  // one notch (120 eighths of a degree)

}  // namespace

ScrollViewport::ScrollViewport(QQuickItem* parent) : QQuickItem(parent), content_(new QQuickItem(this)) {
  setClip(true);
  setAcceptedMouseButtons(Qt::NoButton);
  setFlag(ItemAcceptsInputMethod, false);
  QObject::connect(&animation_, &QVariantAnimation::valueChanged, this,
                   [this](const QVariant& v) { setOffset(v.toDouble()); });
  QObject::connect(&animation_, &QVariantAnimation::finished, this, [this] { notify(ScrollNotificationKind::End); });
}

void ScrollViewport::setAxis(Axis axis) {
  if (axis == axis_) return;
  axis_ = axis;
  offset_ = 0;
  content_->setPosition(QPointF());
  syncScrollBar();
}

void ScrollViewport::setExtents(double viewport, double content) {
  viewportExtent_ = viewport;
  contentExtent_ = content;
  const double clamped = std::clamp(offset_, 0.0, maxExtent());
  if (clamped != offset_) {
    // The content shrank: the position follows silently, as after any relayout.
    offset_ = clamped;
    content_->setPosition(axis_ == Axis::Vertical ? QPointF(0, -offset_) : QPointF(-offset_, 0));
  }
  syncScrollBar();
  cull();
}

void ScrollViewport::setOffset(double offset) {
  offset = std::clamp(offset, 0.0, maxExtent());
  if (offset == offset_) return;
  const double delta = offset - offset_;
  offset_ = offset;
  content_->setPosition(axis_ == Axis::Vertical ? QPointF(0, -offset_) : QPointF(-offset_, 0));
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
  if (!isAnimating()) return;
  animation_.stop();
  notify(ScrollNotificationKind::End);
}

void ScrollViewport::jumpTo(double target) {
  stopAnimation();
  target = std::clamp(target, 0.0, maxExtent());
  if (target == offset_) return;
  notify(ScrollNotificationKind::Start);
  setOffset(target);
  notify(ScrollNotificationKind::End);
}

void ScrollViewport::animateTo(double target, int durationMs, Curve curve) {
  if (durationMs <= 0) return jumpTo(target);
  stopAnimation();
  target = std::clamp(target, 0.0, maxExtent());
  if (target == offset_) return;
  animation_.setEasingCurve(easingFor(curve));
  animation_.setDuration(durationMs);
  animation_.setStartValue(offset_);
  animation_.setEndValue(target);
  notify(ScrollNotificationKind::Start);
  animation_.start();
}

std::optional<double> ScrollViewport::offsetToReveal(QQuickItem* item) const {
  if (!item || !content_->isAncestorOf(item)) return std::nullopt;
  const QPointF at = content_->mapFromItem(item, QPointF());
  return std::clamp(axis_ == Axis::Vertical ? at.y() : at.x(), 0.0, maxExtent());
}

void ScrollViewport::wheelEvent(QWheelEvent* event) {
  const QPoint pixels = event->pixelDelta();
  const QPoint angle = event->angleDelta();
  double delta = 0;
  if (axis_ == Axis::Vertical)
    delta = !pixels.isNull() ? -pixels.y() : -angle.y() / 120.0 * kPixelsPerWheelStep;
  else  // a plain wheel scrolls a horizontal viewport too
    delta = !pixels.isNull() ? -(pixels.x() ? pixels.x() : pixels.y())
                             : -(angle.x() ? angle.x() : angle.y()) / 120.0 * kPixelsPerWheelStep;
  const double target = std::clamp(offset_ + delta, 0.0, maxExtent());
  if (delta == 0 || target == offset_) {
    event->ignore();  // an enclosing scrollable may take it
    return;
  }
  stopAnimation();
  setUserDirection(delta > 0 ? ScrollDirection::Reverse : ScrollDirection::Forward);
  notify(ScrollNotificationKind::Start);
  setOffset(target);
  notify(ScrollNotificationKind::End);
  setUserDirection(ScrollDirection::Idle);
  event->accept();
}

void ScrollViewport::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  syncScrollBar();
}

void ScrollViewport::thumbPressed() {
  stopAnimation();
  dragging_ = true;
  notify(ScrollNotificationKind::Start);
}

void ScrollViewport::thumbMoved(double position) {
  const double target = position * contentExtent_;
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
  if (bar_ && bar_.item() != bar.item()) bar_.item()->deleteLater();
  bar_ = bar;
  barThickness_ = thickness;
  if (!bar) return;
  bar.item()->setParentItem(this);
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
  const double content = std::max(contentExtent_, viewportExtent_);
  bar_.set(kBarSize, content > 0 ? viewportExtent_ / content : 1.0);
  bar_.set(kBarPosition, content > 0 ? offset_ / content : 0.0);
  bar_.set(kBarScrollable, maxExtent() > 0);
}

void ScrollViewport::cull() {
  cullHosts(*content_, QRectF(axis_ == Axis::Vertical ? QPointF(0, offset_) : QPointF(offset_, 0), size()));
}

}  // namespace dorvo
