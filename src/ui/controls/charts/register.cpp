// The chart family: the line chart (the bar and pie charts register in register_bar_pie.cpp).
#include "ui/controls/charts/chart_spec.h"
#include "ui/controls/charts/line_chart_control.h"
#include "ui/controls/families.h"

namespace dorvo {

void registerChartControls(ControlRegistry& r) { r.add(chartSpec("linechart", makeControl<LineChartControl>)); }

}  // namespace dorvo
