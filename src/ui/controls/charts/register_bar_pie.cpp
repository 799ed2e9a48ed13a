#include "ui/controls/charts/pie_chart_control.h"
#include "ui/controls/families.h"

namespace dorvo {

// Sections are data; a section's badge is a real control the chart lists and places itself.
void registerBarAndPieCharts(ControlRegistry& r) {
  constexpr auto F = ControlFamily::Charts;
  constexpr auto C = DecorationChain::Constrained;
  r.add({"piechart", F, makeControl<PieChartControl>, C, kDataChildren | kListsDescendants, 0, QAccessible::Chart});
}

}  // namespace dorvo
