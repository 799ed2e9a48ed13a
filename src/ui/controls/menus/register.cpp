// The menus family: the menu bar with its cascading sub-menu and item entries, and the pop-up
// menu button.
#include "ui/controls/families.h"
#include "ui/controls/menus/menu_bar_control.h"
#include "ui/controls/menus/menu_entry_control.h"
#include "ui/controls/menus/popup_menu_button_control.h"

namespace dorvo {

void registerMenuControls(ControlRegistry& r) {
  const auto F = ControlFamily::Overlays;
  const auto C = DecorationChain::Constrained;
  r.add({"menubar", F, makeControl<MenuBarControl>, C, 0, 0, QAccessible::MenuBar});
  // Entries are named by their label, known once their children are.
  r.add({"submenubutton", F, makeControl<SubMenuButtonControl>, C, kNamedByContent, 0, QAccessible::MenuItem});
  r.add({"menuitembutton", F, makeControl<MenuItemButtonControl>, C, kNamedByContent, 0, QAccessible::MenuItem});
  // Announced as a push button: the button template of Qt 6.4 takes that role back from any other
  // once assistive technology looks.
  r.add({"popupmenubutton", F, makeControl<PopupMenuButtonControl>, C, kReadsChildren, 0, QAccessible::Button});
}

}  // namespace dorvo
