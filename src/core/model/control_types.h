#pragma once
// The control types the server may use, in the order the factory tests them, and which
// decoration chain each ends with.
#include <array>
#include <string_view>

namespace dorvo {

inline constexpr std::array<std::string_view, 98> kControlTypes = {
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
};

bool isControlType(std::string_view type);

enum class DecorationChain { Constrained, Base, None };
// "page", overlays, non-visual controls, drag controls and "radiogroup" take no chain; a few
// take only opacity, tooltip and expansion; everything else the full chain.
DecorationChain decorationChainOf(std::string_view type);

}  // namespace dorvo
