#pragma once
// ChartLayout: the layout of a line or bar chart. The chart takes the width it is given and the
// height it is given, but at most kUnboundedChartHeight when the height is unbounded (in a
// scrolling column). The plot sits inside the axis areas (ChartFrame); the axis titles are centred
// beside their sides (turned for the left and right sides), and each label control is centred on its
// value along its side (hidden outside the shown range, and — on a value axis with a
// "labelsInterval" — off that interval). The content (the chart's drawing layers)
// covers the whole chart.
#include <QSizeF>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/charts/chart_frame.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

class Element;

inline constexpr double kUnboundedChartHeight = 300;
// The width of a chart laid out with unbounded width.
inline constexpr double kUnboundedChartWidth = 300;

class ChartLayout : public LayoutStrategy {
 public:
  // Told the frame and size of each arrangement (the drawing layers follow it).
  using Arranged = std::function<void(const ChartFrame& frame, QSizeF size)>;
  explicit ChartLayout(Arranged arranged = {}) : arranged_(std::move(arranged)) {}

  void setAxes(const ChartAxes& axes) { axes_ = axes; }
  void setBounds(const ChartBounds& bounds) { bounds_ = bounds; }
  // Where the label intervals of the value axes start counting ("baselinex", "baseliney").
  void setBaselines(const ChartBaselines& baselines) { baselines_ = baselines; }
  // Where a value of the top and bottom axes lies across the plot, when not along the x range (a
  // bar chart puts the label of a group's "x" under that group); NaN: nowhere.
  using XPosition = std::function<double(const Rect& plot, double value)>;
  void setXPosition(XPosition position) { xPosition_ = std::move(position); }
  // The child hosts by control id (call from the behaviour's childrenChanged).
  void setChildren(const Element& element);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

  const ChartFrame& frame() const { return frame_; }

 private:
  bool onInterval(const ChartAxisViewModel& axis, ChartSide side, double value) const;
  void placeTitle(ControlHost* title, ChartSide side, const Rect& area);
  void placeLabel(ControlHost* label, ChartSide side, double value, const Rect& area);

  Arranged arranged_;
  ChartAxes axes_;
  ChartBounds bounds_;
  ChartBaselines baselines_;
  XPosition xPosition_;
  ChartFrame frame_;
  std::unordered_map<std::string, ControlHost*> hosts_;
};

}  // namespace dorvo
