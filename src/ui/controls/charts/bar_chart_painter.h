#pragma once
// Painting a bar chart with QPainter: the plot (background, grid, default axis labels, background
// rods, rods with their stack items, border) and the tooltips of touched or selected rods.
#include <QPainter>
#include <optional>
#include <vector>

#include "core/charts/bar_chart_data.h"
#include "core/charts/bar_geometry.h"
#include "core/charts/chart_frame.h"
#include "core/charts/chart_line_style.h"
#include "core/decode/border.h"
#include "core/theme/theme.h"

namespace dorvo {

struct BarChartScene {
  const BarChartData* data = nullptr;
  BarGeometry geometry;  // laid out in the frame's plot
  ChartFrame frame;
  const ChartAxes* axes = nullptr;
  const ChartGridData* grid = nullptr;
  const std::optional<Border>* border = nullptr;
  const Theme* theme = nullptr;
};

void paintBarChartPlot(QPainter& painter, const BarChartScene& scene);

// A rod whose tooltip shows, as (group, rod) indexes.
struct BarRodRef {
  int group = 0, rod = 0;
  friend bool operator==(const BarRodRef&, const BarRodRef&) = default;
};
// One tooltip box above each rod of `rods` that has a tooltip.
void paintBarChartTooltips(QPainter& painter, const BarChartScene& scene, const std::vector<BarRodRef>& rods);
// The boxes those tooltips take, with their texts (for tests).
struct BarTooltip {
  BarRodRef rod;
  QString text;
  QColor color;
  QRectF box;
};
std::vector<BarTooltip> barChartTooltips(const BarChartScene& scene, const std::vector<BarRodRef>& rods);

}  // namespace dorvo
