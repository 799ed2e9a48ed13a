/*
 * Shows a control's state feedback as child box items. Each setter stores its value and, if it
 * changed, calls refresh; for ripple colour, ripples and press point, it only emits changed.
 * refresh picks the tint opacity from overlay, pressed, focused and hovered in that priority, then
 * sizes the tint to the item and the ring around it. Pressing with ripples on starts a ripple at
 * the stored press point. Each ripple is its own clipped item that is deleted once its fade
 * finishes.
 */
#include "ui/paint/state_layer.h"

#include <QPropertyAnimation>
#include <QQmlEngine>
#include <cmath>

#include "ui/paint/box_decoration_item.h"

namespace dorvo {
namespace {

Color colorOf(const QColor& c) { return Color::fromArgb(c.rgba()); }

BoxDecorationItem* makePart(QQuickItem* parent) {
  auto* part = new BoxDecorationItem(parent);
  // C++ ownership stops the QML engine from collecting parts held only through C++ pointers.
  QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
  return part;
}

}  // namespace

StateLayer::StateLayer(QQuickItem* parent) : QQuickItem(parent) {}

namespace {

// Takes `value` into `field`; true when it changed.
template <class T>
bool assign(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void StateLayer::setColor(const QColor& color) {
  if (assign(color_, color)) refresh();
}

void StateLayer::setFocusColor(const QColor& color) {
  if (assign(focusColor_, color)) refresh();
}

void StateLayer::setRippleColor(const QColor& color) {
  if (assign(rippleColor_, color)) Q_EMIT changed();
}

void StateLayer::setHovered(bool hovered) {
  if (assign(hovered_, hovered)) refresh();
}

void StateLayer::setPressed(bool pressed) {
  if (!assign(pressed_, pressed)) return;
  // The ripple reads pressPoint_ as it stands, so the press point has to be set before pressed
  // becomes true.
  if (pressed && ripples_) ripple(pressPoint_);
  refresh();
}

void StateLayer::setFocused(bool focused) {
  if (assign(focused_, focused)) refresh();
}

void StateLayer::setOverlay(bool overlay) {
  if (assign(overlay_, overlay)) refresh();
}

void StateLayer::setRipples(bool ripples) {
  if (assign(ripples_, ripples)) Q_EMIT changed();
}

void StateLayer::setShape(const BorderRadius& radius, BoxShape shape) {
  const bool changed = assign(radius_, radius);
  // Shape is assigned before the || so it is stored even when the radius already changed; either
  // change refreshes once.
  if (assign(shape_, shape) || changed) refresh();
}

void StateLayer::setPressPoint(QPointF point) {
  if (assign(pressPoint_, point)) Q_EMIT changed();
}

double StateLayer::overlayOpacity() const {
  if (!overlay_) return 0;
  // Press (10 %) beats focus (10 %), which beats hover (8 %); with overlay off there is no tint at
  // all.
  if (pressed_) return kPressOpacity;
  if (focused_) return kFocusOpacity;
  return hovered_ ? kHoverOpacity : 0;
}

bool StateLayer::showsRing() const { return focused_; }

void StateLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // A move alone needs no refresh, since the parts are placed in item coordinates.
  if (newGeometry.size() != oldGeometry.size()) refresh();
}

// The tint and the ring are made the first time they show and hidden afterwards.
void StateLayer::refresh() {
  const double opacity = overlayOpacity();
  if (opacity > 0 && !tint_) tint_ = makePart(this);
  if (tint_) {
    BoxDecoration tint;
    tint.color = colorOf(color_).withOpacity(opacity);
    tint.radius = radius_;
    tint.shape = shape_;
    tint_->setDecoration(tint);
    tint_->setSize(size());
    // Once made, the tint is kept and hidden at opacity 0 rather than deleted.
    tint_->setVisible(opacity > 0);
  }
  if (showsRing() && !ring_) ring_ = makePart(this);
  if (ring_) {
    // Just outside the shape, following its corners.
    const double grow = kRingGap + kRingWidth;
    BoxDecoration ring;
    BorderSide side{colorOf(focusColor_), kRingWidth, BorderStyle::Solid, -1.0};
    ring.border = Border{side, side, side, side};
    // The corners grow by gap plus width (5) so the ring stays concentric: radius 8 becomes 13. A
    // zero radius stays square.
    ring.radius = radius_.isZero() ? BorderRadius{}
                                   : BorderRadius{radius_.topLeft + grow, radius_.topRight + grow,
                                                  radius_.bottomLeft + grow, radius_.bottomRight + grow};
    ring.shape = shape_;
    ring_->setDecoration(ring);
    // The ring starts 5 up and left and is 10 larger on each axis, so it surrounds the shape.
    ring_->setPosition(QPointF(-grow, -grow));
    ring_->setSize(size() + QSizeF(2 * grow, 2 * grow));
    ring_->setVisible(showsRing());
  }
  Q_EMIT changed();
}

// A circle grows from `at` to cover the shape and fades; a clip keeps it inside the rectangle.
void StateLayer::ripple(QPointF at) {
  // A zero-size item starts no ripple, and rippleCount stays unchanged.
  if (width() <= 0 || height() <= 0) return;
  ++rippleCount_;
  auto* clip = new QQuickItem(this);
  QQmlEngine::setObjectOwnership(clip, QQmlEngine::CppOwnership);
  clip->setClip(true);
  clip->setSize(size());
  BoxDecorationItem* circle = makePart(clip);
  BoxDecoration d;
  d.shape = BoxShape::Circle;
  d.color = rippleColor_.isValid() ? colorOf(rippleColor_) : colorOf(color_).withOpacity(kRippleOpacity);
  circle->setDecoration(d);
  // reach is the distance from the press to the farthest corner, so the full-size circle covers
  // the item: on 100 × 40 a press at (30, 10) gives hypot(70, 30) ≈ 76.2.
  const double reach = std::hypot(std::max(at.x(), width() - at.x()), std::max(at.y(), height() - at.y()));
  circle->setSize(QSizeF(2 * reach, 2 * reach));
  circle->setPosition(at - QPointF(reach, reach));
  circle->setTransformOrigin(QQuickItem::Center);
  auto* grow = new QPropertyAnimation(circle, "scale", circle);
  grow->setStartValue(0.1);
  grow->setEndValue(1.0);
  grow->setDuration(kRippleMs);
  grow->setEasingCurve(QEasingCurve::OutCubic);
  auto* fade = new QPropertyAnimation(circle, "opacity", circle);
  fade->setStartValue(1.0);
  fade->setEndValue(0.0);
  fade->setDuration(kRippleMs);
  fade->setEasingCurve(QEasingCurve::InQuad);
  // Deleting the clip item when the fade ends takes the finished ripple off screen.
  QObject::connect(fade, &QPropertyAnimation::finished, clip, &QObject::deleteLater);
  grow->start();
  fade->start();
}

}  // namespace dorvo
