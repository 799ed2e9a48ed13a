/*
 * Gives rows for the list tile, expansion tile, expansion panel list and expansion panel. The
 * panel's row sets within to kPanelList and its slot to "expansionpanel". The contract therefore
 * mounts the list first, gives the panel that slot name, and removes the list to take both away.
 */
#include "contract_rows.h"

namespace dorvo::contract {

namespace {

// A panel renders only inside an expansion panel list.
constexpr char kPanelList[] = R"({"i":"{id}_in","p":"v","t":"expansionpanellist","onchange":"true","c":["{id}"]})";

}  // namespace

std::vector<Row> tileRows() {
  // A text in the "title" slot under the id {id}_t, shared by the list tile and the expansion
  // tile. Its value, Inbox, is the name their interactions expect.
  const std::string title = R"({"i":"{id}_t","p":"{id}","n":"title","t":"text","value":"Inbox"})";
  const std::vector<std::string> tile = {"selected", "dense", "isThreeLine", "contentPadding", "horizontalSpacing",
                                         "minLeadingWidth", "minVerticalPadding", "titleAlignment", "bgcolor",
                                         "selectedTileColor", "hoverColor", "focusColor", "shape", "toggleInputs",
                                         "url", "onLongPress", "autofocus", "visualDensity", "mouseCursor"};
  // The panel starts collapsed. Its one interaction expects a PushButton named Expand, and Space
  // should send "change" with "0" from the enclosing list "{id}_in" rather than from the panel.
  Row panel{"expansionpanel", R"("expanded":"false")",
            {R"({"i":"{id}_h","p":"{id}","n":"header","t":"text","value":"Details"})",
             R"({"i":"{id}_b","p":"{id}","n":"content","t":"text","value":"Body"})"},
            {"expanded", "canTapHeader"},
            {{"", QAccessible::PushButton, "Expand", "change", "0", true}}};
  panel.within = kPanelList;
  panel.slot = "expansionpanel";
  // In the list's own row, the panel child lists "{id}_h" in its c list, and that header names
  // "{id}_p" as its parent, so the header belongs to the panel.
  return {
      {"listtile", R"("onclick":"true")", {title}, tile, {{"", QAccessible::PushButton, "Inbox", "click"}}},
      {"expansiontile", R"("onchange":"true")",
       {title, R"({"i":"{id}_c","p":"{id}","n":"controls","t":"text","value":"More"})"},
       {"initiallyExpanded", "expanded", "maintainState", "bgColor", "collapsedBgColor", "iconColor",
        "collapsedIconColor", "tilePadding", "controlsPadding", "crossAxisAlignment", "dense", "affinity",
        "collapsedShape"},
       {{"", QAccessible::PushButton, "Inbox", "change", "true"}}},
      {"expansionpanellist", R"("spacing":"8")",
       {R"({"i":"{id}_p","p":"{id}","t":"expansionpanel","c":["{id}_h"]})",
        R"({"i":"{id}_h","p":"{id}_p","n":"header","t":"text","value":"Details"})"},
       {"spacing", "elevation", "dividerColor", "expandedIconColor", "expandedHeaderPadding", "bgColor"},
       {}},
      panel,
  };
}

}  // namespace dorvo::contract
