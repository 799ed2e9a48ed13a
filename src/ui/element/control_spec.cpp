/*
 * Keeps a spec for each control type name. The constructor fills the map with every name in
 * kControlTypeNames as a spec with no factory, which means known but not built. add then replaces
 * the spec of a name that is already present and throws for any other name, so registrations can
 * only fill in listed types. find looks names up by string_view through the transparent hash and
 * equality, without building a std::string. specs returns pointers into the map, sorted by type
 * name.
 */
#include "ui/element/control_spec.h"

#include <algorithm>
#include <stdexcept>

namespace dorvo {

const std::vector<std::string_view> kControlTypeNames = {
    "page", "text", "icon", "filepicker", "markdown", "dorvoapp", "image", "divider", "badge", "selectionarea",
    "hapticfeedback", "shakedetector", "verticaldivider", "circleavatar", "chip", "pagelet", "progressring",
    "progressbar", "elevatedbutton", "cupertinobutton", "outlinedbutton", "textbutton", "cupertinodialogaction",
    "iconbutton", "floatingactionbutton", "popupmenubutton", "column", "row", "responsiverow", "menubar",
    "submenubutton", "menuitembutton", "cupertinoslidingsegmentedbutton", "segmentedbutton",
    "cupertinosegmentedbutton", "expansionpanellist", "stack", "container", "datepicker", "cupertinodatepicker",
    "timepicker", "cupertinotimerpicker", "cupertinopicker", "cupertinobottomsheet", "draggable", "dragtarget",
    "card", "safearea", "datatable", "tooltip", "transparentpointer", "gesturedetector", "semantics",
    "mergesemantics", "semanticsservice", "shadermask", "animatedswitcher", "listtile", "cupertinolisttile",
    "cupertinoactionsheet", "cupertinoactionsheetaction", "expansiontile", "listview", "gridview", "autocomplete",
    "textfield", "cupertinotextfield", "searchbar", "checkbox", "cupertinocheckbox", "switch", "cupertinoswitch",
    "slider", "cupertinoslider", "rangeslider", "radiogroup", "radio", "cupertinoradio", "dropdown", "snackbar",
    "dismissible", "cupertinoactivityindicator", "alertdialog", "cupertinocontextmenu",
    "cupertinocontextmenuaction", "cupertinoalertdialog", "bottomsheet", "banner", "tabs", "navigationrail",
    "navigationbar", "cupertinonavigationbar", "bottomappbar", "windowdragarea", "linechart", "barchart",
    "piechart", "canvas",
    "view",
    // The app bars a view or pagelet builds for its children of these types.
    "appbar", "cupertinoappbar",
    // The drawer's content, which a view places in its drawer panel, and the parts the navigation
    // bar, rail, drawer and tabs are built of.
    "navigationdrawer", "navigationbardestination", "navigationraildestination", "navigationdrawerdestination",
    "tab",
    // The panels of an expansion panel list.
    "expansionpanel",
};

ControlRegistry::ControlRegistry() {
  // emplace leaves an existing entry alone, so a name listed twice is stored once.
  for (std::string_view name : kControlTypeNames) specs_.emplace(std::string(name), ControlSpec{std::string(name)});
}

void ControlRegistry::add(ControlSpec spec) {
  auto it = specs_.find(spec.type);
  if (it == specs_.end()) throw std::logic_error("not a control type: " + spec.type);
  // A second add for the same type replaces the first. The entry is assigned in place, so pointers
  // already returned by find see the new contents.
  it->second = std::move(spec);
}

const ControlSpec* ControlRegistry::find(std::string_view type) const {
  auto it = specs_.find(type);
  // The pointer refers to a map node. Node pointers in an unordered_map stay valid across
  // rehashing, so this one lasts as long as the registry does.
  return it == specs_.end() ? nullptr : &it->second;
}

std::vector<const ControlSpec*> ControlRegistry::specs() const {
  std::vector<const ControlSpec*> all;
  all.reserve(specs_.size());
  for (const auto& [name, spec] : specs_) all.push_back(&spec);
  // The map's iteration order is unspecified, and sorting by type makes the result repeatable.
  std::sort(all.begin(), all.end(), [](const ControlSpec* a, const ControlSpec* b) { return a->type < b->type; });
  return all;
}

}  // namespace dorvo
