#pragma once
// Where the bar chart's groups, rods, background rods and stack items lie in the plot, and
// which of them a point hits.
#include <optional>
#include <utility>
#include <vector>

#include "core/charts/bar_chart_data.h"
#include "core/decode/geometry.h"

namespace dorvo {

struct BarRodGeometry {
  Rect rect;                        // the rod from its "fromY" to its "toY"; empty for NaN values
  std::optional<Rect> background;   // the background rod, when it has one
  std::vector<Rect> stackItems;     // one per stack item
  friend bool operator==(const BarRodGeometry&, const BarRodGeometry&) = default;
};

struct BarGroupGeometry {
  double left = 0, width = 0;  // the horizontal extent of its rods
  double centerX() const { return left + width / 2; }
  std::vector<BarRodGeometry> rods;
  friend bool operator==(const BarGroupGeometry&, const BarGroupGeometry&) = default;
};

struct BarGeometry {
  Rect plot;
  double minY = 0, maxY = 0;  // the value range of the plot's height (equal: nothing is drawn)
  std::vector<BarGroupGeometry> groups;
  // The vertical position of `y` in the plot; NaN when the range is empty.
  double yToPixel(double y) const;
  bool hasRange() const { return maxY > minY; }
};

// The value range: "miny" and "maxy" when given, else the smallest and largest values of the
// rods, their stack items and the baseline.
std::pair<double, double> barValueRange(const BarChartData& data);

// Lays the groups out in `plot`: each group is as wide as its rods side by side ("barsSpace"
// between them), or as its widest rod when grouped vertically; groups are centred in the plot
// with "groupsSpace" between them, or spread evenly over it without. A rod without "fromY"
// starts at the baseline, so negative values go below it.
BarGeometry layoutBars(const BarChartData& data, const Rect& plot);

struct BarHit {
  std::optional<int> group, rod, stackItem;
  friend bool operator==(const BarHit&, const BarHit&) = default;
};

// The rod under `point` (the rod itself or its background rod) and the stack item under it,
// if any; all null outside every rod.
BarHit hitTestBars(const BarGeometry& geometry, Offset point);

}  // namespace dorvo
