/*
 * pictureOf grabs the whole window and crops the item's scene rectangle in device pixels.
 * SnapshotItem paints such an image stretched over its own size.
 */
#include "ui/paint/snapshot_item.h"

#include <QPainter>
#include <QQuickWindow>

namespace dorvo {

QImage pictureOf(QQuickItem* item) {
  QQuickWindow* window = item ? item->window() : nullptr;
  if (!window || !window->isExposed() || item->width() <= 0 || item->height() <= 0) return {};
  const QImage frame = window->grabWindow();
  const qreal ratio = frame.devicePixelRatio() > 0 ? frame.devicePixelRatio() : 1.0;
  const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  // At ratio 2, scene rect (10, 10)–(60, 40) becomes pixels (20, 20)–(120, 80).
  const QRect pixels(QPointF(rect.topLeft() * ratio).toPoint(), QPointF(rect.bottomRight() * ratio).toPoint());
  // Cropping to the frame keeps only the on-screen part of the item.
  QImage picture = frame.copy(pixels.intersected(frame.rect()));
  picture.setDevicePixelRatio(ratio);
  return picture;
}

SnapshotItem::SnapshotItem(QImage image, QQuickItem* parent) : QQuickPaintedItem(parent), image_(std::move(image)) {}

void SnapshotItem::paint(QPainter* painter) { painter->drawImage(QRectF(0, 0, width(), height()), image_); }

}  // namespace dorvo
