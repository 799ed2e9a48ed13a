/*
 * Gives rows for a draggable, a drag target and a dismissible. Each gets one amber container in
 * its "content" slot, and mounting replaces {id} in it, so mounting as "c7" gives the container
 * the id "c7_c".
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> dragDropRows() {
  const std::string content = R"({"i":"{id}_c","p":"{id}","n":"content","t":"container","width":"40","height":"20","bgcolor":"amber"})";
  return {
      {"draggable", R"("group":"cards")", {content}, {"group", "disabled"}, {}},
      {"dragtarget", R"("group":"cards")", {content}, {"group"}, {}},
      {"dismissible", R"("ondismiss":"true")", {content},
       {"dismissDirection", "dismissThresholds", "duration", "resizeDuration", "crossAxisEndOffset", "onUpdate",
        "onConfirmDismiss"},
       {}},
  };
}

}  // namespace dorvo::contract
