/*
 * Splits a chart's size into the plot, title areas and label areas, and maps data values onto the
 * plot. chartFrame uses the same title rule as ChartAxes::controlIds. The pixel mappings give NaN
 * for an empty range, and axisLabelValues leaves the choice of values to niceInterval and
 * axisValues.
 */
#include "core/charts/chart_frame.h"

#include <algorithm>
#include <limits>

#include "core/charts/axis_intervals.h"

namespace dorvo {

ChartFrame chartFrame(const ChartAxes& axes, double width, double height) {
  ChartFrame frame;
  const bool titles = axes.showsTitles();
  // Thickness per side, which stays zero for a side with no axis, with labels hidden, or with a
  // title that doesn't show.
  std::array<double, 4> title{}, labels{};
  for (ChartSide side : kChartSides) {
    const auto& axis = axes.at(side);
    if (!axis) continue;
    if (titles && axis->title) title[size_t(side)] = axis->titleSize;
    if (axis->showLabels) labels[size_t(side)] = axis->labelsSize;
  }
  auto inset = [&](ChartSide s) { return title[size_t(s)] + labels[size_t(s)]; };
  const double left = inset(ChartSide::Left), top = inset(ChartSide::Top);
  // Insets larger than the size clamp the plot to zero: width 100 with insets 40 and 70 gives plot
  // width 0.
  const double plotWidth = std::max(0.0, width - left - inset(ChartSide::Right));
  const double plotHeight = std::max(0.0, height - top - inset(ChartSide::Bottom));
  frame.plot = {left, top, plotWidth, plotHeight};
  const size_t l = size_t(ChartSide::Left), t = size_t(ChartSide::Top), r = size_t(ChartSide::Right),
               b = size_t(ChartSide::Bottom);
  // On the left and top the title is outermost, starting at 0. On the right and bottom the labels
  // sit next to the plot and the title lies beyond them.
  frame.titleAreas[l] = {0, top, title[l], plotHeight};
  frame.labelAreas[l] = {title[l], top, labels[l], plotHeight};
  frame.titleAreas[t] = {left, 0, plotWidth, title[t]};
  frame.labelAreas[t] = {left, title[t], plotWidth, labels[t]};
  frame.labelAreas[r] = {left + plotWidth, top, labels[r], plotHeight};
  frame.titleAreas[r] = {left + plotWidth + labels[r], top, title[r], plotHeight};
  frame.labelAreas[b] = {left, top + plotHeight, plotWidth, labels[b]};
  frame.titleAreas[b] = {left, top + plotHeight + labels[b], plotWidth, title[b]};
  return frame;
}

double xToPixel(const ChartBounds& bounds, const Rect& plot, double x) {
  if (!bounds.hasX()) return std::numeric_limits<double>::quiet_NaN();
  // minX maps to the plot's left edge and maxX to its right edge.
  return plot.x + (x - bounds.minX) / (bounds.maxX - bounds.minX) * plot.width;
}

double yToPixel(const ChartBounds& bounds, const Rect& plot, double y) {
  if (!bounds.hasY()) return std::numeric_limits<double>::quiet_NaN();
  // y is flipped so that minY lands on the plot's bottom edge: range 0..10 over height 200 at y 0
  // maps 2.5 to 150.
  return plot.y + plot.height - (y - bounds.minY) / (bounds.maxY - bounds.minY) * plot.height;
}

std::vector<double> axisLabelValues(const ChartAxisViewModel& axis, double min, double max, double lengthPx,
                                    double origin) {
  // An explicit interval wins; otherwise one is chosen from the range and the pixel length.
  const double interval = axis.labelsInterval ? *axis.labelsInterval : niceInterval(min, max, lengthPx);
  return axisValues(min, max, interval, origin);
}

}  // namespace dorvo
