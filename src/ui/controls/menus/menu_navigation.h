#pragma once
// Keyboard and pointer movement through cascading menus. The entries of one menu are the
// entries of a menu bar, or the entries of a sub-menu button; a menu bar's entries open their
// menus under them, a sub-menu's entries to the side. All of it works on the element tree, so
// each entry needs to know only its own element.
#include <vector>

namespace dorvo {

class Element;
class MenuEntryControl;

// The entry behaviour of `element`, if it is a menu entry.
MenuEntryControl* menuEntryOf(const Element* element);
// Whether `element` is a menu bar.
bool isMenuBar(const Element* element);
// The entries of the menu `entry` lies in (itself included), in order; just `entry` when it lies
// in no menu.
std::vector<Element*> menuSiblings(const Element& entry);
// The sub-menu entry whose menu holds `entry`; null in a bar or outside menus.
Element* openerOf(const Element& entry);

// Handles a navigation key (Qt::Key_Up, Down, Left, Right, Escape, Tab, Backtab) pressed on
// `entry`.
void navigateMenus(Element& entry, int key);
// The pointer entered `entry`: in a bar with a menu open, its menu opens instead; inside a
// menu, the sub-menus open beside it close and its own opens.
void hoverMenus(Element& entry);
// An item was chosen: every menu it lies in closes, and the focus goes back to the outermost
// entry that opened them.
void closeMenusAround(Element& entry);

}  // namespace dorvo
