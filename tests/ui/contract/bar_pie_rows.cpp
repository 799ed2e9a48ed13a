/*
 * Lists the contract rows for the bar chart and pie chart controls. Each row gives a control type
 * and its attributes as a JSON fragment. It adds child controls that point to the parent through
 * the {id} placeholder in their p field, a list of property names, and an empty accessibility
 * list.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> barPieRows() {
  return {
      {"barchart",
       R"("miny":"0","maxy":"10","groupsspace":"8","tooltipbgcolor":"black","verticalgridlines":"{}")",
       {R"({"i":"{id}_g","p":"{id}","t":"group","x":"1"})",
        R"({"i":"{id}_b","p":"{id}","t":"axis","n":"b","showlabels":"true"})"},
       {"bgcolor", "miny", "maxy", "baselineY", "groupsSpace", "interactive", "tooltipBgColor", "onChartEvent",
        "border", "horizontalGridLines", "verticalGridLines", "animate"},
       {}},
      {"piechart",
       R"("sectionsspace":"2","centerspaceradius":"20","startdegreeoffset":"90","centerspacecolor":"white")",
       {R"({"i":"{id}_a","p":"{id}","t":"section","value":"1","color":"red","title":"A"})",
        R"({"i":"{id}_b","p":"{id}","t":"section","value":"2","color":"blue"})"},
       {"centerSpaceColor", "centerSpaceRadius", "sectionsSpace", "startDegreeOffset", "animate", "onChartEvent"},
       {}},
  };
}

}  // namespace dorvo::contract
