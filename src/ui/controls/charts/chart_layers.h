#pragma once
// The drawing layers of a chart. The plot layer draws what changes only with the data (and during
// a transition); the touch layer above it draws the pointer feedback (indicators, tooltips) and
// takes the pointer, so that hovering repaints only the feedback, never the whole plot.
#include <QPointer>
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

// A chart's content item holding a plot layer and a touch layer above it, both kept at its size.
// The items belong to the element's host and may outlive the behaviour: `forgetChartLayers` tells
// them to drop the painters and the pointer sink that point into it.
QQuickItem* makeChartLayers(QPointer<ChartLayer>& plot, QPointer<ChartTouchLayer>& touch);
void forgetChartLayers(ChartLayer* plot, ChartTouchLayer* touch);

// The interval of a chart's transition frames.
inline constexpr int kChartFrameMs = 16;

// Feedback stays while the pointer is over the chart; it goes when the pointer leaves or the touch
// is taken away.
inline bool clearsChartFeedback(ChartTouchKind kind) {
  return kind == ChartTouchKind::PointerExit || kind == ChartTouchKind::TapCancel ||
         kind == ChartTouchKind::PanCancel;
}

}  // namespace dorvo
