#pragma once
// The drawing layers of a chart. The plot layer draws what changes only with the data (and during
// a transition); the touch layer above it draws the pointer feedback (indicators, tooltips) and
// takes the pointer, so that hovering repaints only the feedback, never the whole plot.
#include <QQuickPaintedItem>
#include <functional>

#include "ui/controls/charts/chart_pointer.h"

namespace dorvo {

class ChartLayer : public QQuickPaintedItem {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter& painter)>;
  explicit ChartLayer(QQuickItem* parent = nullptr);
  void setPainter(Painter painter) { painter_ = std::move(painter); }
  void paint(QPainter* painter) override;
  // Paint calls so far (tests check that hovering leaves the plot alone).
  int paintCount() const { return paints_; }

 private:
  Painter painter_;
  int paints_ = 0;
};

class ChartTouchLayer : public ChartLayer {
  Q_OBJECT
 public:
  explicit ChartTouchLayer(QQuickItem* parent = nullptr);
  ChartPointer& pointer() { return pointer_; }
  // A non-interactive chart receives no touches at all.
  void setInteractive(bool interactive);

 protected:
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;

 private:
  ChartPointer pointer_;
};

}  // namespace dorvo
