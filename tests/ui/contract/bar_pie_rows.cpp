#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> barPieRows() {
  return {
      {"piechart",
       R"("sectionsspace":"2","centerspaceradius":"20","startdegreeoffset":"90","centerspacecolor":"white")",
       {R"({"i":"{id}_a","p":"{id}","t":"section","value":"1","color":"red","title":"A"})",
        R"({"i":"{id}_b","p":"{id}","t":"section","value":"2","color":"blue"})"},
       {"centerSpaceColor", "centerSpaceRadius", "sectionsSpace", "startDegreeOffset", "animate", "onChartEvent"},
       {}},
  };
}

}  // namespace dorvo::contract
