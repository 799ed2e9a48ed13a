#include "ui/controls/charts/chart_layers.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dorvo {

ChartLayer::ChartLayer(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ChartLayer::paint(QPainter* painter) {
  ++paints_;
  painter->setRenderHint(QPainter::Antialiasing);
  if (painter_) painter_(*painter);
}

ChartTouchLayer::ChartTouchLayer(QQuickItem* parent) : ChartLayer(parent) { setInteractive(true); }

void ChartTouchLayer::setInteractive(bool interactive) {
  if (!interactive) pointer_.cancel();
  setAcceptHoverEvents(interactive);
  setAcceptedMouseButtons(interactive ? Qt::LeftButton : Qt::NoButton);
}

void ChartTouchLayer::hoverEnterEvent(QHoverEvent* event) { pointer_.hoverEnter(event->position()); }
void ChartTouchLayer::hoverMoveEvent(QHoverEvent* event) { pointer_.hoverMove(event->position()); }
void ChartTouchLayer::hoverLeaveEvent(QHoverEvent*) { pointer_.hoverLeave(); }

void ChartTouchLayer::mousePressEvent(QMouseEvent* event) {
  event->accept();
  pointer_.press(event->position());
}
void ChartTouchLayer::mouseMoveEvent(QMouseEvent* event) { pointer_.move(event->position()); }
void ChartTouchLayer::mouseReleaseEvent(QMouseEvent* event) { pointer_.release(event->position()); }
void ChartTouchLayer::mouseUngrabEvent() { pointer_.cancel(); }

}  // namespace dorvo
