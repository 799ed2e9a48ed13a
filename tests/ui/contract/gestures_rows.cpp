/*
 * The gesture detector row turns on its tap, pan and hover handlers and gets an amber container as
 * its content. It lists no interaction.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> gesturesRows() {
  return {
      {"gesturedetector",
       R"("ontap":"true","onpanupdate":"true","onhover":"true")",
       {R"({"i":"{id}-b","p":"{id}","t":"container","n":"content","width":"40","height":"20","bgcolor":"amber"})"},
       {"onTap", "onPanUpdate", "onHover", "onScroll", "onMultiTap", "multiTapTouches", "mouseCursor", "dragInterval",
        "hoverInterval", "disabled"},
       {}},
  };
}

}  // namespace dorvo::contract
