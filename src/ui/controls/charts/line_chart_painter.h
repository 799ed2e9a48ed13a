#pragma once
// Painting a line chart with QPainter: the plot (background, grid, areas, spot lines, lines, dots,
// border, default axis labels) and the feedback of touched or selected points (indicator lines,
// selected dots, grouped tooltips).
#include <QPainter>
#include <vector>

#include "core/charts/chart_frame.h"
#include "core/charts/line_chart_model.h"
#include "core/theme/theme.h"

namespace dorvo {

struct LineChartScene {
  const LineChartData* data = nullptr;
  ChartBounds bounds;
  ChartFrame frame;
  const ChartAxes* axes = nullptr;
  const Theme* theme = nullptr;
};

void paintLineChartPlot(QPainter& painter, const LineChartScene& scene);

// The points to show feedback for, as (series, point) indexes: tooltips are grouped by equal x,
// one box per distinct x in order of first appearance.
struct LineChartHighlight {
  int series = 0, point = 0;
};
void paintLineChartHighlights(QPainter& painter, const LineChartScene& scene,
                              const std::vector<LineChartHighlight>& highlights);

// The texts of the tooltip boxes for `highlights`: one list of lines per box (for tests).
std::vector<std::vector<std::string>> lineChartTooltipTexts(const LineChartData& data,
                                                            const std::vector<LineChartHighlight>& highlights);

// The dot of a point drawn at `centre`, in the point's colours.
void paintChartDot(QPainter& painter, const ChartDot& dot, QPointF centre, Color pointColor, Color strokeColor);

}  // namespace dorvo
