#pragma once
// HoverWatcher: follows the pointer over its parent item without taking hover from the items
// inside or under it (every hover event is passed on). Item hover events reach it from every
// pointing device the window knows.
#include <QQuickItem>

namespace dorvo {

class HoverWatcher : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
 public:
  explicit HoverWatcher(QQuickItem* parent);
  bool isHovered() const { return hovered_; }
 Q_SIGNALS:
  void hoveredChanged();

 protected:
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void setHovered(bool hovered);
  void fillParent();
  bool hovered_ = false;
};

}  // namespace dorvo
