#include "ui/controls/menus/menu_navigation.h"

#include <QQuickItem>
#include <algorithm>

#include "ui/controls/menus/menu_bar_control.h"
#include "ui/controls/menus/menu_entry_control.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

int indexIn(const std::vector<Element*>& entries, const Element* entry) {
  const auto it = std::find(entries.begin(), entries.end(), entry);
  return it == entries.end() ? -1 : int(it - entries.begin());
}

// The next enabled entry from `from` in direction `step`, round the ends; null when none.
Element* stepFrom(const std::vector<Element*>& entries, int from, int step) {
  const int count = int(entries.size());
  for (int n = 1; n <= count; ++n) {
    Element* e = entries[size_t(((from + n * step) % count + count) % count)];
    if (MenuEntryControl* entry = menuEntryOf(e); entry && entry->isEnabled()) return e;
  }
  return nullptr;
}

// Moves along a menu bar from its entry `barEntry`: the open menu closes, the next entry takes
// the focus, and its menu opens when one was open (or `openNext`).
void moveAlongBar(Element& barEntry, int step, bool openNext) {
  const auto entries = menuSiblings(barEntry);
  Element* next = stepFrom(entries, indexIn(entries, &barEntry), step);
  if (!next) return;
  MenuEntryControl* current = menuEntryOf(&barEntry);
  const bool wasOpen = current && current->isOpen();
  if (current && next != &barEntry) current->close(false);
  MenuEntryControl* target = menuEntryOf(next);
  target->takeFocus();
  if ((wasOpen || openNext) && target->isSubMenu()) target->open(true);
}

// The bar entry whose menu (or a menu opened from it) holds `entry`; null outside a bar.
Element* barEntryAbove(Element& entry) {
  Element* e = &entry;
  while (Element* opener = openerOf(*e)) e = opener;
  return e != &entry && isMenuBar(e->parent()) ? e : nullptr;
}

}  // namespace

MenuEntryControl* menuEntryOf(const Element* element) {
  return element && !element->hasFailed() ? dynamic_cast<MenuEntryControl*>(element->behaviour()) : nullptr;
}

bool isMenuBar(const Element* element) {
  return element && !element->hasFailed() && dynamic_cast<MenuBarControl*>(element->behaviour());
}

Element* openerOf(const Element& entry) {
  Element* parent = entry.parent();
  MenuEntryControl* opener = menuEntryOf(parent);
  if (!opener || !opener->isSubMenu()) return nullptr;
  const auto& name = entry.control().name;
  return !name || *name == "controls" ? parent : nullptr;
}

std::vector<Element*> menuSiblings(const Element& entry) {
  if (Element* opener = openerOf(entry)) return menuEntryOf(opener)->menuEntries();
  std::vector<Element*> out;
  if (isMenuBar(entry.parent())) {
    for (Element* child : entry.parent()->children())
      if (menuEntryOf(child)) out.push_back(child);
  }
  if (out.empty()) out.push_back(const_cast<Element*>(&entry));
  return out;
}

void navigateMenus(Element& entry, int key) {
  MenuEntryControl* self = menuEntryOf(&entry);
  if (!self) return;
  Element* opener = openerOf(entry);
  const auto entries = menuSiblings(entry);
  const int at = indexIn(entries, &entry);
  if (!opener) {
    // In a bar (or alone on the page).
    switch (key) {
      case Qt::Key_Left: return moveAlongBar(entry, -1, false);
      case Qt::Key_Right: return moveAlongBar(entry, 1, false);
      case Qt::Key_Down:
      case Qt::Key_Up:
        if (self->isSubMenu()) self->open(true);
        return;
      case Qt::Key_Escape:
        if (self->isOpen()) self->close(true);
        return;
      default: return;
    }
  }
  MenuEntryControl* menu = menuEntryOf(opener);
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Backtab:
    case Qt::Key_Down:
    case Qt::Key_Tab: {
      const int step = key == Qt::Key_Up || key == Qt::Key_Backtab ? -1 : 1;
      if (Element* next = stepFrom(entries, at, step)) menuEntryOf(next)->takeFocus();
      return;
    }
    case Qt::Key_Right:
      if (self->isSubMenu() && self->isEnabled()) return self->open(true);
      if (Element* barEntry = barEntryAbove(entry)) moveAlongBar(*barEntry, 1, true);
      return;
    case Qt::Key_Left:
      // Out of a sub-menu of a sub-menu: one level; out of a bar's menu: to the next bar entry's.
      if (openerOf(*opener)) return menu->close(true);
      if (isMenuBar(opener->parent())) return moveAlongBar(*opener, -1, true);
      return menu->close(true);
    case Qt::Key_Escape: return menu->close(true);
    default: return;
  }
}

void hoverMenus(Element& entry) {
  MenuEntryControl* self = menuEntryOf(&entry);
  if (!self || !self->isEnabled()) return;
  const auto entries = menuSiblings(entry);
  Element* opener = openerOf(entry);
  if (!opener) {
    // Between the entries of a bar once one of them is open.
    if (!isMenuBar(entry.parent())) return;
    const bool anyOpen = std::any_of(entries.begin(), entries.end(), [&](Element* e) {
      return e != &entry && menuEntryOf(e) && menuEntryOf(e)->isOpen();
    });
    if (anyOpen && self->isSubMenu()) self->open(false);
    return;
  }
  for (Element* e : entries)
    if (MenuEntryControl* other = menuEntryOf(e); e != &entry && other && other->isOpen()) other->close(false);
  if (self->isSubMenu() && !self->isOpen()) self->open(false);
}

void closeMenusAround(Element& entry) {
  Element* outermost = nullptr;
  for (Element* opener = openerOf(entry); opener; opener = openerOf(*opener)) outermost = opener;
  if (!outermost) return;
  menuEntryOf(outermost)->close(true);
}

}  // namespace dorvo
