/*
 * Gives the contract row for the line chart. It holds the chart's attributes, a data series and an
 * axis named b as children tied by {id}, a list of property names, and no accessibility entries.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> chartsRows() {
  return {
      {"linechart",
       R"("onchartevent":"true","horizontalgridlines":"{}")",
       {R"({"i":"{id}-s","p":"{id}","t":"data","color":"#ff0000"})",
        R"({"i":"{id}-b","p":"{id}","t":"axis","n":"b","showlabels":"true"})"},
       {"bgcolor", "minx", "maxx", "miny", "maxy", "baselinex", "baseliney", "interactive", "pointLineStart",
        "pointLineEnd", "tooltipBgColor", "onChartEvent", "border", "horizontalGridLines", "verticalGridLines",
        "animate"},
       {}},
  };
}

}  // namespace dorvo::contract
