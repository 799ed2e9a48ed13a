/*
 * Gives rows for navigation bars, rails, drawers and their destinations, plus tabs and a tab. Each
 * owner gets two destinations, and Space on the first sends "change" with "0". A destination does
 * not render alone, so within() gives it an owner as an enclosure with id "{id}_in". Its "change"
 * then goes out under that enclosure's id, which sentByEnclosure marks.
 */
#include "contract_rows.h"

namespace dorvo::contract {

namespace {

// Two destinations of `type`, children of "{id}".
std::vector<std::string> destinations(const std::string& type) {
  // The ids become {id}_a and {id}_b. The interactions expect the name Home, which is the label of
  // the first.
  return {R"({"i":"{id}_a","p":"{id}","t":")" + type + R"(","label":"Home","icon":"home"})",
          R"({"i":"{id}_b","p":"{id}","t":")" + type + R"(","label":"Search","icon":"search"})"};
}

// A destination renders inside its owner, which sends what it chooses.
Row within(Row row, const std::string& owner) {
  // The enclosure sits in the view "v", is 300 high and lists {id} as its only child. The contract
  // mounts it ahead of the destination and removes it to take both away.
  row.within = R"({"i":"{id}_in","p":"v","t":")" + owner + R"(","height":"300","c":["{id}"]})";
  return row;
}

}  // namespace

std::vector<Row> navigationBarRows() {
  // Space on Home, the first of the two destinations, sends "change" with "0" from the owner's own
  // id.
  const Interaction chooseFirst{"", QAccessible::MenuItem, "Home", "change", "0"};
  // The same as chooseFirst, except the sender is the enclosing owner "{id}_in" rather than the
  // destination.
  const Interaction chosenByOwner{"", QAccessible::MenuItem, "Home", "change", "0", true};
  // These properties are tried with bad values on all three destination types.
  const std::vector<std::string> destination = {"label", "icon", "selectedIcon", "disabled"};
  // The rail starts with index 1 chosen and is 300 high. The other owners set no selected index.
  return {
      {"navigationbar", "", destinations("navigationbardestination"),
       {"selectedIndex", "labelBehavior", "bgcolor", "indicatorColor", "overlayColor", "elevation", "shadowColor",
        "height"},
       {chooseFirst}},
      {"cupertinonavigationbar", "", destinations("navigationbardestination"),
       {"selectedIndex", "bgcolor", "activeColor", "inactiveColor", "iconSize", "border"},
       {chooseFirst}},
      {"navigationrail", R"("height":"300","selectedindex":"1")", destinations("navigationraildestination"),
       {"selectedIndex", "labelType", "extended", "groupAlignment", "minWidth", "minExtendedWidth", "bgcolor",
        "indicatorColor", "elevation", "selectedLabelTextStyle", "unselectedLabelTextStyle"},
       {chooseFirst}},
      {"navigationdrawer", "", destinations("navigationdrawerdestination"),
       {"selectedIndex", "bgcolor", "indicatorColor", "elevation", "shadowColor", "tilePadding"},
       {chooseFirst}},
      within({"navigationbardestination", R"("label":"Home","icon":"home")", {}, destination, {chosenByOwner}},
             "navigationbar"),
      within({"navigationraildestination", R"("label":"Home","icon":"home")", {}, destination, {chosenByOwner}},
             "navigationrail"),
      within({"navigationdrawerdestination", R"("label":"Home","icon":"home")", {}, destination, {chosenByOwner}},
             "navigationdrawer"),
      // Space on the tab already shown chooses nothing new.
      {"tabs", "",
       {R"({"i":"{id}_a","p":"{id}","t":"tab","text":"Mail","c":["{id}_p"]})",
        R"({"i":"{id}_p","p":"{id}_a","n":"content","t":"text","value":"Inbox"})",
        R"({"i":"{id}_b","p":"{id}","t":"tab","text":"Chat"})"},
       {"selectedIndex", "scrollable", "tabAlignment", "animationDuration", "indicatorColor", "labelColor",
        "unselectedLabelColor", "dividerColor", "dividerHeight", "indicatorThickness", "indicatorTabSize",
        "indicatorBorderRadius", "isSecondary", "overlayColor"},
       {{"", QAccessible::PageTab, "Mail", ""}}},
      within({"tab", R"("text":"Mail","icon":"mail")", {}, {"text", "icon"}, {}}, "tabs"),
  };
}

}  // namespace dorvo::contract
