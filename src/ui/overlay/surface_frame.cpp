/*
 * Drives one surface frame through a single animation. motion_ runs from 0 to 1 on entry and back
 * to 0 on exit. Each step calls pose, which moves or fades the stage item holding the body and,
 * for a modal frame, repaints the scrim with its alpha scaled by the same value. leave marks the
 * frame as closing and drops its input; when the motion finishes, `gone` runs and the frame
 * deletes itself. A press and a release together decide whether a click landed on the scrim.
 */
#include "ui/overlay/surface_frame.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSGRectangleNode>

namespace dorvo {

SurfaceFrame::SurfaceFrame(QQuickItem* layer, QQuickItem* body, SurfaceOptions options)
    : QQuickItem(layer), options_(std::move(options)), body_(body) {
  setFlag(ItemHasContents, options_.modal());
  setFlag(ItemIsFocusScope, options_.modal());  // before it has children
  stage_ = new QQuickItem(this);
  if (options_.modal()) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
  }
  setSize(layer->size());
  connect(layer, &QQuickItem::widthChanged, this, [this, layer] { setWidth(layer->width()); });
  connect(layer, &QQuickItem::heightChanged, this, [this, layer] { setHeight(layer->height()); });
  stage_->setSize(size());
  connect(this, &QQuickItem::widthChanged, stage_, [this] { stage_->setWidth(width()); });
  connect(this, &QQuickItem::heightChanged, stage_, [this] { stage_->setHeight(height()); });
  if (body) body->setParentItem(stage_);
  connect(&motion_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { pose(v.toDouble()); });
  connect(&motion_, &QVariantAnimation::finished, this, [this] {
    if (!closing_) return;
    if (options_.gone) options_.gone();
    deleteLater();
  });
  // Places the body in its hidden pose at once, before enter() starts the motion.
  pose(0);
}

SurfaceFrame::~SurfaceFrame() {
  motion_.stop();
  // The body is its owner's: it never goes down with the frame.
  if (body_ && body_->parentItem() == stage_) body_->setParentItem(nullptr);
}

void SurfaceFrame::setScrim(QColor scrim) {
  if (scrim == options_.scrim) return;
  options_.scrim = scrim;
  update();
}

void SurfaceFrame::enter() {
  motion_.stop();
  motion_.setDuration(kEnterMs);
  motion_.setEasingCurve(QEasingCurve::OutCubic);
  // Starting from shown_ rather than 0 lets a repeated call continue from the current pose without
  // a jump.
  motion_.setStartValue(shown_);
  motion_.setEndValue(1.0);
  motion_.start();
}

void SurfaceFrame::leave() {
  // closing_ is never cleared, so a second call does nothing and the finished handler always ends
  // in deleteLater.
  if (closing_) return;
  closing_ = true;
  setAcceptedMouseButtons(Qt::NoButton);
  setAcceptHoverEvents(false);
  setAcceptTouchEvents(false);
  motion_.stop();
  motion_.setDuration(kExitMs);
  motion_.setEasingCurve(QEasingCurve::InCubic);
  motion_.setStartValue(shown_);
  motion_.setEndValue(0.0);
  motion_.start();
}

// The body at time t (0 hidden .. 1 shown): zooming in from 90 % while it fades in, rising from
// below the frame or dropping from above it; the scrim fades with it.
void SurfaceFrame::pose(double t) {
  shown_ = t;
  const double h = body_ ? body_->y() + body_->height() : height();
  switch (options_.motion) {
    case SurfaceMotion::Zoom:
      stage_->setTransformOrigin(QQuickItem::Center);
      stage_->setScale(0.9 + 0.1 * t);
      stage_->setOpacity(t);
      break;
    case SurfaceMotion::Rise:
      // Example: with the frame 800 high, the body at y 500 and no drag, t = 0 puts the stage at
      // 300, which puts the body's top on the frame's bottom edge. t = 1 puts it at 0. A drag of
      // 100 leaves t = 0 at 300 and moves t = 1 to 100.
      stage_->setY(drag_ + (1 - t) * (height() - (body_ ? body_->y() : 0) - drag_));
      break;
    case SurfaceMotion::Drop:
      // h is the body's bottom edge, so at t = 0 the body's bottom sits on the frame's top edge.
      stage_->setY(-(1 - t) * h);
      stage_->setOpacity(t);
      break;
  }
  // Only a modal frame has contents, so only it repaints when the scrim alpha changes.
  if (options_.modal()) update();
}

void SurfaceFrame::setDragOffset(double offset) {
  drag_ = std::max(0.0, offset);
  pose(shown_);
}

QSGNode* SurfaceFrame::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGRectangleNode*>(old);
  if (!node) node = window()->createRectangleNode();
  QColor color = options_.scrim;
  // With the default alpha of 82 and shown_ at 0.5, the scrim is painted at about 41.
  color.setAlphaF(color.alphaF() * float(shown_));
  node->setColor(color);
  node->setRect(boundingRect());
  return node;
}

bool SurfaceFrame::onBody(QPointF point) const {
  if (!body_) return false;
  return body_->contains(body_->mapFromItem(this, point));
}

void SurfaceFrame::keyPressEvent(QKeyEvent* event) {
  if (!options_.modal() || event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
    return QQuickItem::keyPressEvent(event);
  event->accept();  // never on to the page: Escape under a dialog must not pop the view
  if (options_.dismissible && !closing_ && onDismissRequest) onDismissRequest();
}

void SurfaceFrame::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // Recording where the press began means only a press and a release both off the body count as a
  // scrim click; a drag that starts inside the body and ends outside it does not close the frame.
  pressedOnScrim_ = !onBody(event->position());
}

void SurfaceFrame::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool onScrim = pressedOnScrim_ && !onBody(event->position());
  pressedOnScrim_ = false;
  if (onScrim && options_.dismissible && !closing_ && onDismissRequest) onDismissRequest();
}

// Accepting these stops them at the frame, so the views below never react.
void SurfaceFrame::hoverEnterEvent(QHoverEvent* event) { event->accept(); }
void SurfaceFrame::hoverMoveEvent(QHoverEvent* event) { event->accept(); }
void SurfaceFrame::wheelEvent(QWheelEvent* event) { event->accept(); }
void SurfaceFrame::touchEvent(QTouchEvent* event) { event->accept(); }

}  // namespace dorvo
