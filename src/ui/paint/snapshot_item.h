#pragma once
// Still pictures of what the window shows: content that is about to go (a view popped, a
// switcher's old child) keeps animating out as a picture after its items are gone.
#include <QImage>
#include <QQuickPaintedItem>

namespace dorvo {

// A picture of `item` as the window shows it now; null when the window cannot be read.
QImage pictureOf(QQuickItem* item);

class SnapshotItem : public QQuickPaintedItem {
  Q_OBJECT
 public:
  SnapshotItem(QImage image, QQuickItem* parent);
  void paint(QPainter* painter) override;

 private:
  QImage image_;
};

}  // namespace dorvo
