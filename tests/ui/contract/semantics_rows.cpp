/*
 * Gives rows for semantics, merge semantics and the semantics service. Only the first lists
 * properties to try, so the other two are checked just for mounting and for causing no layout on
 * an unrelated change.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> semanticsRows() {
  return {
      {"semantics",
       R"("container":"true","label":"Totals","onclick":"true")",
       {R"({"i":"{id}-t","p":"{id}","t":"text","n":"content","value":"Inside"})"},
       {"container", "label", "value", "hint", "checked", "expanded", "maxValueLength", "onclick", "onScrollUp"},
       {}},
      {"mergesemantics", "", {R"({"i":"{id}-t","p":"{id}","t":"text","n":"content","value":"Merged"})"}, {}, {}},
      {"semanticsservice", "", {}, {}, {}},
  };
}

}  // namespace dorvo::contract
