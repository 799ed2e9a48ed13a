// The chart family: the line chart (the bar and pie charts register in register_bar_pie.cpp).
#include "ui/controls/families.h"

namespace dorvo {

void registerChartControls(ControlRegistry&) {}

}  // namespace dorvo
