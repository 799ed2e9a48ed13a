#pragma once
// HoverWatcher: follows the pointer over an item without taking hover from the items inside it.
// The item itself is made to accept hover: an item hears hover entering and leaving whenever the
// pointer is over it or over any of its descendants that take hover (a chart's touch layer, a
// button), so nothing inside loses its hover to the watcher. (An overlay item on top would stop
// the hover from reaching the items under it.)
#include <QObject>

class QQuickItem;

namespace dorvo {

class HoverWatcher : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
 public:
  explicit HoverWatcher(QQuickItem* item);
  ~HoverWatcher() override;
  bool isHovered() const { return hovered_; }
 Q_SIGNALS:
  void hoveredChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setHovered(bool hovered);
  QQuickItem* item_;
  bool accepted_;  // whether the item took hover before
  bool hovered_ = false;
};

}  // namespace dorvo
