/*
 * Gives rows for the list view and the grid view. Each is 200 high with one text child and reads
 * the shared scroll properties plus its own. Each is expected to take focus as a List or a Table,
 * with an empty name and no event from Space.
 */
#include "contract_rows.h"

namespace dorvo::contract {
namespace {

const std::vector<std::string> kScrollProperties = {"scroll", "onScroll", "onScrollInterval", "autoScroll", "method",
                                                    "padding", "reverse", "cacheExtent", "clipBehavior", "horizontal"};
const std::string kRow = R"({"i":"{id}-t","p":"{id}","t":"text","value":"Row"})";

// Returns list with more added at the end. list is taken by value, so kScrollProperties itself
// stays unchanged between the two rows.
std::vector<std::string> with(std::vector<std::string> list, const std::vector<std::string>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

}  // namespace

std::vector<Row> listsRows() {
  return {
      {"listview",
       R"("height":"200")",
       {kRow},
       with(kScrollProperties, {"spacing", "dividerThickness", "itemExtent", "firstItemPrototype"}),
       {{"", QAccessible::List, "", ""}}},
      {"gridview",
       R"("height":"200")",
       {kRow},
       with(kScrollProperties, {"runsCount", "maxExtent", "spacing", "runSpacing", "childAspectRatio"}),
       {{"", QAccessible::Table, "", ""}}},
  };
}

}  // namespace dorvo::contract
