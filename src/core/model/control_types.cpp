/*
 * Answers two questions about a control type name: whether it is one of kControlTypes, and which
 * decoration chain it ends with. Both compare the exact text, so names must already be lower case.
 */
#include "core/model/control_types.h"

#include <algorithm>

namespace dorvo {

bool isControlType(std::string_view type) {
  // A linear scan over all 98 names.
  return std::find(kControlTypes.begin(), kControlTypes.end(), type) != kControlTypes.end();
}

DecorationChain decorationChainOf(std::string_view type) {
  static constexpr std::string_view kBase[] = {"autocomplete", "badge",   "cupertinodialogaction", "divider",
                                               "selectionarea", "tooltip", "verticaldivider"};
  static constexpr std::string_view kNone[] = {
      "page",          "alertdialog",          "cupertinoalertdialog", "bottomsheet",
      "cupertinobottomsheet", "snackbar",      "banner",               "cupertinocontextmenu",
      "cupertinocontextmenuaction", "datepicker", "timepicker",        "filepicker",
      "hapticfeedback", "shakedetector",       "semanticsservice",     "draggable",
      "dragtarget",    "radiogroup",           "view",                 "offstage"};
  if (std::find(std::begin(kBase), std::end(kBase), type) != std::end(kBase)) return DecorationChain::Base;
  if (std::find(std::begin(kNone), std::end(kNone), type) != std::end(kNone)) return DecorationChain::None;
  // Any type in neither list, unknown names included, gets the full chain; kBase is checked before
  // kNone.
  return DecorationChain::Constrained;
}

}  // namespace dorvo
