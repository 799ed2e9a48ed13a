/*
 * Gives rows for the menu family. The menu bar gets a submenu button with a text label. The
 * submenu button gets a label, a menu item in its "controls" slot and that item's own label. The
 * menu item and the popup button stand alone, with a label or one popup item.
 */
#include "contract_rows.h"

namespace dorvo::contract {

std::vector<Row> menusRows() {
  const std::string label = R"({"i":"{id}-l","p":"{id}","t":"text","n":"content","value":"File"})";
  // The item's c list names "{id}-il", and that label's p must name "{id}-i" in return.
  const std::string item =
      R"({"i":"{id}-i","p":"{id}","t":"menuitembutton","n":"controls","onclick":"true","c":["{id}-il"]})";
  const std::string itemLabel = R"({"i":"{id}-il","p":"{id}-i","t":"text","n":"content","value":"Open"})";
  // Only the menu item and the popup button expect an event from Space: "click" and "open". The
  // submenu button is checked for focus, role and name alone.
  return {
      {"menubar",
       "",
       {R"({"i":"{id}-m","p":"{id}","t":"submenubutton","c":["{id}-ml"]})",
        R"({"i":"{id}-ml","p":"{id}-m","t":"text","n":"content","value":"File"})"},
       {"style", "clipBehavior"},
       {}},
      {"submenubutton",
       "",
       {label, item, itemLabel},
       {"style", "menuStyle", "alignmentOffset", "focus", "clipBehavior"},
       {{"", QAccessible::MenuItem, "File", ""}}},
      {"menuitembutton",
       R"("onclick":"true")",
       {R"({"i":"{id}-l","p":"{id}","t":"text","n":"content","value":"Save"})"},
       {"style", "closeOnClick", "focusOnHover", "focus", "clipBehavior"},
       {{"", QAccessible::MenuItem, "Save", "click"}}},
      {"popupmenubutton",
       R"("tooltip":"More")",
       {R"({"i":"{id}-a","p":"{id}","t":"popupmenuitem","text":"Share"})"},
       {"icon", "iconSize", "iconColor", "padding", "shape", "bgcolor", "shadowColor", "menuPosition", "elevation"},
       {{"", QAccessible::Button, "More", "open"}}},
  };
}

}  // namespace dorvo::contract
