/*
 * Gives rows for the pagelet, the app bars and the bottom app bar. The pagelet is 200 high and
 * holds a content text and an app bar, whose title text names "{id}-a" as its parent to match the
 * app bar's c list. Each other bar gets one text in the slot it reads: title, middle or content.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> scaffoldRows() {
  // The bottom app bar starts with shape "circular", a property that is also tried with bad
  // values. After each bad value, the test puts back this value, taken from the row.
  return {
      {"pagelet",
       R"("height":"200")",
       {R"({"i":"{id}-c","p":"{id}","t":"text","n":"content","value":"Inside"})",
        R"({"i":"{id}-a","p":"{id}","t":"appbar","n":"appbar","c":["{id}-at"]})",
        R"({"i":"{id}-at","p":"{id}-a","t":"text","n":"title","value":"Title"})"},
       {"bgcolor", "floatingActionButtonLocation"},
       {}},
      {"appbar",
       "",
       {R"({"i":"{id}-t","p":"{id}","t":"text","n":"title","value":"Title"})"},
       {"bgcolor", "color", "toolbarHeight", "centerTitle", "elevation", "elevationOnScroll", "leadingWidth",
        "titleSpacing", "automaticallyImplyLeading", "shadowColor", "forceMaterialTransparency"},
       {}},
      {"cupertinoappbar",
       "",
       {R"({"i":"{id}-t","p":"{id}","t":"text","n":"middle","value":"Title"})"},
       {"bgcolor", "color", "previousPageTitle", "automaticallyImplyLeading"},
       {}},
      {"bottomappbar",
       R"("shape":"circular")",
       {R"({"i":"{id}-c","p":"{id}","t":"text","n":"content","value":"Bar"})"},
       {"shape", "elevation", "height", "padding", "bgColor", "notchMargin"},
       {}},
  };
}

}  // namespace dorvo::contract
