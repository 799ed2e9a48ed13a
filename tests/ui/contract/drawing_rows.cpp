/*
 * The canvas row is a 60 × 40 canvas with a circle shape and a text in its content slot, and it
 * has no interaction.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> drawingRows() {
  return {
      {"canvas",
       R"("width":"60","height":"40")",
       {R"({"i":"{id}-s","p":"{id}","t":"circle","x":"20","y":"20","radius":"10","paint":"{\"color\":\"red\"}"})",
        R"({"i":"{id}-c","p":"{id}","t":"text","n":"content","value":"Above"})"},
       {"onResize", "resizeInterval"},
       {}},
  };
}

}  // namespace dorvo::contract
