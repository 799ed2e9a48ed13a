/*
 * Two QQuickPaintedItems stacked in one container item. ChartLayer hands each paint to a
 * replaceable painter function and counts its paints. ChartTouchLayer adds hover and left-button
 * mouse input and forwards each event to its ChartPointer. makeChartLayers builds the container,
 * then the plot layer, then the touch layer, and keeps both layers at the container's size.
 * forgetChartLayers clears the painters and the pointer's sink.
 */
#include "ui/controls/charts/chart_layers.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlEngine>

namespace dorvo {

ChartLayer::ChartLayer(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void ChartLayer::paint(QPainter* painter) {
  // Counted even when no painter is set.
  ++paints_;
  painter->setRenderHint(QPainter::Antialiasing);
  if (painter_) painter_(*painter);
}

ChartTouchLayer::ChartTouchLayer(QQuickItem* parent) : ChartLayer(parent) { setInteractive(true); }

void ChartTouchLayer::setInteractive(bool interactive) {
  // Cancelling first ends a press in progress with a cancel event before input stops arriving.
  if (!interactive) pointer_.cancel();
  setAcceptHoverEvents(interactive);
  setAcceptedMouseButtons(interactive ? Qt::LeftButton : Qt::NoButton);
}

void ChartTouchLayer::hoverEnterEvent(QHoverEvent* event) { pointer_.hoverEnter(event->position()); }
void ChartTouchLayer::hoverMoveEvent(QHoverEvent* event) { pointer_.hoverMove(event->position()); }
void ChartTouchLayer::hoverLeaveEvent(QHoverEvent*) { pointer_.hoverLeave(); }

void ChartTouchLayer::mousePressEvent(QMouseEvent* event) {
  // Accepting the press makes this item receive the move and release events of the same press.
  event->accept();
  pointer_.press(event->position());
}
void ChartTouchLayer::mouseMoveEvent(QMouseEvent* event) { pointer_.move(event->position()); }
void ChartTouchLayer::mouseReleaseEvent(QMouseEvent* event) { pointer_.release(event->position()); }
// Losing the mouse grab ends the gesture as a cancel.
void ChartTouchLayer::mouseUngrabEvent() { pointer_.cancel(); }

namespace {

template <class Item>
Item* makeItem(QQuickItem* parent) {
  auto* item = new Item(parent);
  // CppOwnership keeps the QML engine's garbage collector from deleting the items.
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  return item;
}

}  // namespace

QQuickItem* makeChartLayers(QPointer<ChartLayer>& plot, QPointer<ChartTouchLayer>& touch) {
  QQuickItem* layers = makeItem<QQuickItem>(nullptr);
  plot = makeItem<ChartLayer>(layers);
  // Created after the plot layer, the touch layer is the later sibling and so is drawn above it.
  touch = makeItem<ChartTouchLayer>(layers);
  for (QQuickItem* layer : {static_cast<QQuickItem*>(plot), static_cast<QQuickItem*>(touch)}) {
    // The layer is the connection's context, so the connection goes away when the layer is
    // destroyed.
    QObject::connect(layers, &QQuickItem::widthChanged, layer, [layer, layers] { layer->setWidth(layers->width()); });
    QObject::connect(layers, &QQuickItem::heightChanged, layer, [layer, layers] { layer->setHeight(layers->height()); });
  }
  return layers;
}

void forgetChartLayers(ChartLayer* plot, ChartTouchLayer* touch) {
  if (plot) plot->setPainter({});
  if (touch) {
    touch->setPainter({});
    touch->pointer().setSink({});
  }
}

}  // namespace dorvo
