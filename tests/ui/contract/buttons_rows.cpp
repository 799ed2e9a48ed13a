/*
 * Builds the contract rows for six button controls. Each row pairs a control type with an
 * attribute fragment, optional child controls tied to the parent through {id}, and a list of
 * property names. It ends with accessibility entries, each giving an extra attribute fragment, a
 * QAccessible role, an expected name and an action.
 */
#include "contract_rows.h"

namespace dorvo::contract {
namespace {

// Shared by the elevated, outlined and text buttons. The other three button types list their own
// properties.
const std::vector<std::string> kButtonProperties = {"text", "icon", "iconColor", "style", "url", "urlTarget",
                                                     "onHover", "onLongPress", "autofocus", "focus", "clipBehavior"};

}  // namespace

std::vector<Row> buttonsRows() {
  // The text button has no text attribute, so its accessible name, Read more, comes from its child
  // text control. The elevated button's second entry shows a semanticslabel taking the place of
  // the text, and the icon button's name matches its tooltip.
  return {
      {"elevatedbutton", R"("text":"Save")", {}, kButtonProperties,
       {{"", QAccessible::Button, "Save", "click"}, {R"("semanticslabel":"Store it")", QAccessible::Button, "Store it", "click"}}},
      {"outlinedbutton", R"("text":"Cancel")", {}, kButtonProperties, {{"", QAccessible::Button, "Cancel", "click"}}},
      {"textbutton",
       "",
       {R"({"i":"{id}-t","p":"{id}","t":"text","n":"content","value":"Read more"})"},
       kButtonProperties,
       {{"", QAccessible::Button, "Read more", "click"}}},
      {"iconbutton",
       R"("icon":"add","tooltip":"Add")",
       {},
       {"icon", "selectedIcon", "selected", "iconColor", "selectedIconColor", "highlightColor", "bgColor",
        "disabledColor", "hoverColor", "splashColor", "focusColor", "iconSize", "splashRadius", "padding", "alignment",
        "style", "url", "autofocus", "focus", "enableFeedback", "mouseCursor", "visualDensity"},
       {{"", QAccessible::Button, "Add", "click"}}},
      {"floatingactionbutton",
       R"("icon":"edit","text":"Compose")",
       {},
       {"icon", "text", "bgColor", "foregroundColor", "splashColor", "hoverColor", "focusColor", "elevation",
        "hoverElevation", "highlightElevation", "focusElevation", "disabledElevation", "shape", "mini", "url",
        "autofocus", "clipBehavior", "mouseCursor"},
       {{"", QAccessible::Button, "Compose", "click"}}},
      {"cupertinobutton",
       R"("text":"Done")",
       {},
       {"text", "icon", "iconColor", "iconSize", "selected", "selectedIcon", "selectedIconColor", "opacityOnClick",
        "minSize", "url", "disabledColor", "bgColor", "color", "alignment", "borderRadius", "padding", "style"},
       {{"", QAccessible::Button, "Done", "click"}}},
  };
}

}  // namespace dorvo::contract
