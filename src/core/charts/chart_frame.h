#pragma once
// Where the parts of a line or bar chart go: the plot in the middle, and on each side, from the
// outside in, the axis title area and the label area. And the mapping between data values and
// positions in the plot.
#include <array>
#include <cmath>
#include <vector>

#include "core/charts/chart_axis.h"
#include "core/decode/geometry.h"

namespace dorvo {

// The data range a chart shows. A range whose bounds are not finite or equal is empty: nothing is
// placed along it (no division by a zero range).
struct ChartBounds {
  double minX = 0, maxX = 1, minY = 0, maxY = 1;
  bool hasX() const { return std::isfinite(minX) && std::isfinite(maxX) && maxX > minX; }
  bool hasY() const { return std::isfinite(minY) && std::isfinite(maxY) && maxY > minY; }
  friend bool operator==(const ChartBounds&, const ChartBounds&) = default;
};

// Where the grid lines and default labels start counting their intervals from ("baselinex",
// "baseliney"; 0 when not given).
struct ChartBaselines {
  double x = 0, y = 0;
};

struct ChartFrame {
  Rect plot;
  std::array<Rect, 4> titleAreas;  // by ChartSide; zero thickness where no title shows
  std::array<Rect, 4> labelAreas;  // by ChartSide; zero thickness where no labels show
};

// The frame of a chart of `width` × `height` with `axes`: a side reserves "titleSize" for a title
// that shows and "labelsSize" for labels that show; a side without an axis reserves nothing.
ChartFrame chartFrame(const ChartAxes& axes, double width, double height);

// Positions in the plot (logical pixels, y growing down) of data values; NaN when the range is empty.
double xToPixel(const ChartBounds& bounds, const Rect& plot, double x);
double yToPixel(const ChartBounds& bounds, const Rect& plot, double y);

// The values at which an axis shows labels between `min` and `max` drawn over `lengthPx`: at
// "labelsInterval" when given, else at a nice interval for the length; counted from `origin`.
std::vector<double> axisLabelValues(const ChartAxisViewModel& axis, double min, double max, double lengthPx,
                                    double origin = 0);

}  // namespace dorvo
