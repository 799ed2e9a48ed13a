#pragma once
// Paints the bar chart's rods: background rods first, then each rod (colour or gradient,
// rounded corners, border side) with its stack items over it, in group and rod order.
#include <QPainter>

#include "core/charts/bar_chart_data.h"
#include "core/charts/bar_geometry.h"

namespace dorvo {

void paintBarRods(QPainter& painter, const BarChartData& data, const BarGeometry& geometry);

}  // namespace dorvo
