#pragma once
// MenuEntryControl: the behaviour of the entries of cascading menus — "menuitembutton", a leaf
// that is clicked, and "submenubutton", an entry that opens its menu (its "controls" children)
// in a popup over the page: its children named "controls", or
// without a name (as the kit sends them). Both show their "leading", "content" and "trailing" children in a
// row. The entries move the keyboard through the menus together (see menu_navigation.h): the
// arrows within and between menus, Right into a sub-menu, Left and Escape out of one level.
// A sub-menu closes on a press outside it and on Escape and gives the focus back to its entry; a
// clicked item closes the menus it lies in (unless "closeOnClick" is false).
//
// Events: "click" (items, when subscribed); "open" and "close" (sub-menus, when subscribed);
// "hover" with "true"/"false" (when subscribed); "focus" and "blur" always. An item nobody
// listens to ("onClick" false) shows as disabled, as does every entry of a disabled menu.
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <memory>
#include <optional>
#include <string>

#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

class QObject;

namespace dorvo {

class ControlHost;
class MenuEntryLayout;
class MenuEntryRelay;

enum class MenuEntryKind { Item, SubMenu };

class MenuEntryControl : public ControlBehaviour {
 public:
  explicit MenuEntryControl(MenuEntryKind kind);
  ~MenuEntryControl() override;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  // Leading, content and trailing (each the first of its name), then a sub-menu's entries.
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  MenuEntryKind kind() const { return kind_; }
  bool isSubMenu() const { return kind_ == MenuEntryKind::SubMenu; }
  // Takes part in menus: not disabled, and an item only while someone listens to its click.
  bool isEnabled() const { return enabled_; }
  bool isOpen() const { return open_; }
  QQuickItem* skinItem() const { return skin_.item(); }
  // The popup item of a sub-menu (null for an item, or before the skin exists).
  QQuickItem* menuItem() const;
  // The entries of a sub-menu's menu, in order (empty for an item).
  std::vector<Element*> menuEntries() const;

  // Opens a sub-menu (closing the open sub-menus beside it); `focusFirst` moves the keyboard
  // focus to its first enabled entry.
  void open(bool focusFirst);
  // Closes a sub-menu and every menu opened from it; `focusEntry` gives the focus back to this
  // entry.
  void close(bool focusEntry);
  void takeFocus();

 private:
  friend class MenuEntryRelay;
  void clicked();
  void hoverChanged();
  void focusChanged();
  void navigate(int key);
  void menuClosedByPopup();
  void pressedAt(QPointF scenePos);
  void watchPresses(bool on);
  // Whether the open menu, or a menu opened from it, holds the point.
  bool menuContains(QPointF scenePos) const;

  void applyLook(Element& element);
  void requestFocus(Element& element);

  MenuEntryKind kind_;
  Element* element_ = nullptr;
  Skin skin_;
  std::unique_ptr<MenuEntryRelay> relay_;
  MenuEntryLayout* layout_ = nullptr;
  ControlHost* column_ = nullptr;  // a sub-menu's entries, inside the popup
  QPointer<QQuickWindow> watched_;  // whose presses are watched while open
  bool enabled_ = false, open_ = false, focused_ = false, hovered_ = false;
  std::optional<std::string> lastFocusRequest_;
};

template <MenuEntryKind Kind>
class MenuEntryOf : public MenuEntryControl {
 public:
  MenuEntryOf() : MenuEntryControl(Kind) {}
};
using MenuItemButtonControl = MenuEntryOf<MenuEntryKind::Item>;
using SubMenuButtonControl = MenuEntryOf<MenuEntryKind::SubMenu>;

}  // namespace dorvo
