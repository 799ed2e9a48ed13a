/*
 * Adds the bar and pie chart controls to the registry under the names "barchart" and "piechart",
 * each built through chartSpec.
 */
#include "ui/controls/charts/bar_chart_control.h"
#include "ui/controls/charts/chart_spec.h"
#include "ui/controls/charts/pie_chart_control.h"
#include "ui/controls/families.h"

namespace dorvo {

void registerBarAndPieCharts(ControlRegistry& r) {
  r.add(chartSpec("barchart", makeControl<BarChartControl>));
  r.add(chartSpec("piechart", makeControl<PieChartControl>));
}

}  // namespace dorvo
