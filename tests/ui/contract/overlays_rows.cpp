/*
 * Gives rows for the alert dialog, bottom sheet, snack bar and banner. All share a text in the
 * "content" slot. The dialog and the banner also take a text button in the "action" slot, the
 * dialog a title text and the banner a leading icon. Each row tries bad values on "open".
 */
#include "contract_rows.h"

namespace dorvo::contract {

// Closed, the overlay controls show nothing in place; their surfaces are tried by their own tests.
std::vector<Row> overlaysRows() {
  // The ids {id}-c and {id}-a repeat across rows, but each mount puts its own id into them.
  const std::string content = R"({"i":"{id}-c","p":"{id}","t":"text","n":"content","value":"Saved"})";
  const std::string action = R"({"i":"{id}-a","p":"{id}","t":"textbutton","n":"action","text":"OK"})";
  // No row lists an interaction, so the focus test skips every overlay.
  return {
      {"alertdialog",
       "",
       {R"({"i":"{id}-t","p":"{id}","t":"text","n":"title","value":"Delete?"})", content, action},
       {"open", "modal", "actionsAlignment", "titlePadding", "contentPadding", "actionsPadding", "insetPadding",
        "iconPadding", "shape", "bgcolor", "elevation", "alignment", "titleTextStyle", "contentTextStyle",
        "actionsOverflowButtonSpacing"},
       {}},
      {"bottomsheet", "", {content}, {"open", "dismissible", "enableDrag", "showDragHandle", "isScrollControlled", "bgColor", "elevation"}, {}},
      {"snackbar",
       "",
       {content},
       {"open", "action", "actionColor", "behavior", "dismissDirection", "shape", "showCloseIcon", "closeIconColor",
        "bgColor", "margin", "padding", "width", "elevation", "duration"},
       {}},
      {"banner",
       "",
       {R"({"i":"{id}-l","p":"{id}","t":"icon","n":"leading","name":"info"})", content, action},
       {"open", "leadingPadding", "contentPadding", "margin", "forceActionsBelow", "bgcolor", "shadowColor",
        "dividerColor", "contentTextStyle", "elevation"},
       {}},
  };
}

}  // namespace dorvo::contract
