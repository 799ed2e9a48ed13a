/*
 * Implements both kinds of cascading-menu entry in one class. mount picks the item or sub-menu
 * skin and wires its QML signals through a MenuEntryRelay QObject back into the private handlers.
 * update and applyLook push state and colours into the skin's slots. A sub-menu also owns a
 * ControlHost column that holds its entries inside the skin's popup container; childrenChanged
 * splits the children between the entry's own parts and that column, and MenuEntryLayout measures
 * both. While a sub-menu is open, the relay filters the window's presses, and open, close and the
 * focus moves cascade through menuEntries and the sibling entries.
 */
#include "ui/controls/menus/menu_entry_control.h"

#include <QEvent>
#include <QQmlEngine>
#include <QQuickWindow>

#include "core/decode/button_style.h"
#include "core/decode/icon.h"
#include "core/decode/transform.h"
#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/menus/menu_layouts.h"
#include "ui/controls/menus/menu_navigation.h"
#include "ui/controls/menus/menu_style.h"
#include "ui/element/element.h"
#include "ui/skin/focus_request.h"
#include "ui/layout/control_host.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Slots of both skins, then those of the sub-menu's only.
enum MenuEntrySlot {
  // skin_.set and skin_.get take these values as positions in the SkinType property lists below,
  // so both orders must agree: the ten shared names come first, then the eleven that exist on the
  // sub-menu skin only.
  kEnabled, kBgColor, kOverlayColor, kFocusColor, kArrowGlyph, kArrowFamily, kArrowColor, kHovered, kActiveFocus,
  kTrapsTab, kMenuOpen, kBeside, kMenuX, kMenuY, kMenuWidth, kMenuHeight, kMenuColor, kMenuShadowColor, kMenuElevation,
  kMenuName, kMenuContainer
};
// These are positions in the signal lists below; kMenuClosed exists on the sub-menu skin only,
// which is why mount connects it after the item check.
enum MenuEntrySignal { kClicked, kHoveredChanged, kActiveFocusChanged, kNavigate, kMenuClosed };
// Both SkinTypes share this list so that their common slots and signals keep the same positions.
#define DORVO_MENU_ENTRY_PROPERTIES                                                                         \
  "enabled", "bgColor", "overlayColor", "focusColor", "arrowGlyph", "arrowFamily", "arrowColor", "hovered", \
      "activeFocus", "trapsTab"
#define DORVO_MENU_ENTRY_SIGNALS "clicked()", "hoveredChanged()", "activeFocusChanged(bool)", "navigate(int)"
const SkinType kItemSkin("material/MenuItemButton.qml", {DORVO_MENU_ENTRY_PROPERTIES}, {DORVO_MENU_ENTRY_SIGNALS});
const SkinType kSubMenuSkin("material/SubMenuButton.qml",
                            {DORVO_MENU_ENTRY_PROPERTIES, "menuOpen", "beside", "menuX", "menuY", "menuWidth",
                             "menuHeight", "menuColor", "menuShadowColor", "menuElevation", "menuName",
                             "menuContainer"},
                            {DORVO_MENU_ENTRY_SIGNALS, "menuClosed()"});
#undef DORVO_MENU_ENTRY_PROPERTIES
#undef DORVO_MENU_ENTRY_SIGNALS

// The parts an entry shows in its row, in this order; childIds looks each one up with namedChild.
constexpr const char* kPartNames[] = {"leading", "content", "trailing"};
// The popup height gets this amount twice in onMenuSized, and a side menu is moved up by it so
// that its first entry lines up with this entry.
constexpr double kMenuPadding = 8;  // above and below a menu's entries

// A sub-menu's entries are its children named "controls"; the kit sends them without a name.
bool isMenuEntryName(const std::optional<std::string>& name) { return !name || *name == "controls"; }

// An event is sent only while the control is enabled and its handler flag (such as "onOpen") is
// set; a missing flag counts as false.
bool subscribed(const Element& element, const char* property) {
  return !element.isDisabled() && element.control().attrBool(property, false);
}

}  // namespace

// Bridges the skin's signals to the private handlers of MenuEntryControl, which is not a QObject.
// The relay holds the entry by reference, is created in mount and reset in unmount, and also
// serves as the event filter installed on the window.
class MenuEntryRelay : public QObject {
  Q_OBJECT
 public:
  explicit MenuEntryRelay(MenuEntryControl& entry) : entry_(entry) {}
 public Q_SLOTS:
  void onClicked() { entry_.clicked(); }
  void onHoveredChanged() { entry_.hoverChanged(); }
  void onActiveFocusChanged(bool) { entry_.focusChanged(); }
  void onNavigate(int key) { entry_.navigate(key); }
  void onMenuClosed() { entry_.menuClosedByPopup(); }

 protected:
  // Watches the window's presses while the menu is open (see MenuEntryControl::pressedAt).
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the first point of a mouse press or touch begin is passed on; the filter never consumes
    // the event, so the press still reaches its target.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
      if (auto* press = static_cast<QPointerEvent*>(event); press->pointCount() > 0)
        entry_.pressedAt(press->point(0).scenePosition());
    return QObject::eventFilter(watched, event);
  }

 private:
  MenuEntryControl& entry_;
};

MenuEntryControl::MenuEntryControl(MenuEntryKind kind) : kind_(kind) {}
// column_ is owned here; unmount deletes it and sets it to null, so this delete only matters for
// an entry destroyed while still mounted.
MenuEntryControl::~MenuEntryControl() { delete column_; }

void MenuEntryControl::mount(Element& element) {
  ensureIconFontsLoaded();
  element_ = &element;
  skin_ = element.createSkin(isSubMenu() ? kSubMenuSkin : kItemSkin);
  element.host()->setContent(skin_.item());
  // The relay must exist before the connections below, which target it.
  relay_ = std::make_unique<MenuEntryRelay>(*this);
  skin_.connect(kClicked, relay_.get(), slotOf<MenuEntryRelay>("onClicked()"));
  skin_.connect(kHoveredChanged, relay_.get(), slotOf<MenuEntryRelay>("onHoveredChanged()"));
  skin_.connect(kActiveFocusChanged, relay_.get(), slotOf<MenuEntryRelay>("onActiveFocusChanged(bool)"));
  skin_.connect(kNavigate, relay_.get(), slotOf<MenuEntryRelay>("onNavigate(int)"));
  // Items stop here: they have no popup, no column and no menuClosed signal.
  if (!isSubMenu()) return;
  skin_.connect(kMenuClosed, relay_.get(), slotOf<MenuEntryRelay>("onMenuClosed()"));
  // The menu's entries live in the popup: drawn moved away from this entry, never culled by it.
  column_ = new ControlHost();
  // C++ ownership keeps the QML engine from deleting the column once it is reparented into the
  // popup's container; this control deletes it itself.
  QQmlEngine::setObjectOwnership(column_, QQmlEngine::CppOwnership);
  column_->setLayoutStrategy(std::make_unique<MenuColumnLayout>());
  column_->setTransformed(true);
}

// Hands the layout the column made in mount (null for an item) and keeps a pointer to the layout
// so unmount can detach the size callback.
std::unique_ptr<LayoutStrategy> MenuEntryControl::createLayout(Element&) {
  auto layout = std::make_unique<MenuEntryLayout>();
  layout_ = layout.get();
  layout_->setColumn(column_);
  layout_->onMenuSized = [this](QSizeF size) {
    skin_.set(kMenuWidth, size.width());
    // Example: a column measured at 200×160 makes the popup 200 wide and 176 tall, with 8 of
    // padding above and below the entries.
    skin_.set(kMenuHeight, size.height() + 2 * kMenuPadding);
  };
  return layout;
}

void MenuEntryControl::unmount(Element&) {
  // Presses stop being watched first, while relay_ still exists, because watchPresses removes the
  // relay as the filter.
  watchPresses(false);
  if (open_) skin_.set(kMenuOpen, false);
  open_ = false;
  // Detaching the callback keeps a later measure through the layout from reaching this control's
  // skin.
  if (layout_) layout_->onMenuSized = nullptr;
  layout_ = nullptr;
  relay_.reset();
  delete column_;
  column_ = nullptr;
  element_ = nullptr;
}

// Example: a sub-menu with "leading" and "content" children and two unnamed visible children
// returns [leading, content, entry1, entry2]; hidden children and children with other names are
// left out.
std::vector<std::string> MenuEntryControl::childIds(const Element& element, const AppState& state) const {
  const Control& c = element.control();
  std::vector<std::string> ids;
  for (const char* part : kPartNames)
    if (const Control* child = namedChild(state, c, part)) ids.push_back(child->id);
  if (!isSubMenu()) return ids;
  for (const auto& id : c.childIds)
    if (const Control* child = state.control(id); child && child->isVisible() && isMenuEntryName(child->name))
      ids.push_back(id);
  return ids;
}

// Rebuilds the Geometry from scratch on each call; the host is marked for layout only when the
// Geometry differs from the previous one.
void MenuEntryControl::childrenChanged(Element& element) {
  std::vector<ControlHost*> parts, entries;
  MenuEntryLayout::Geometry g;
  for (Element* child : element.children()) {
    const auto& name = child->control().name;
    if (isSubMenu() && isMenuEntryName(name)) {
      entries.push_back(child->host());
      continue;
    }
    // labelIndex is the content's position among the parts: leading followed by content gives 1,
    // and with no content it stays -1.
    if (name == "content") g.labelIndex = int(parts.size());
    // This is overwritten for every part, so it ends true only when the last part is named
    // "trailing".
    g.trailing = name == "trailing";
    parts.push_back(child->host());
  }
  g.parts = int(parts.size());
  const bool inBar = isMenuBar(element.parent());
  // Entries in a bar are at least 40 tall and those in a menu at least 48; only a sub-menu inside
  // a menu reserves 24 plus a gap, 36 in all, for its arrow.
  g.minHeight = inBar ? 40 : 48;
  g.endSpace = isSubMenu() && !inBar ? 24 + MenuEntryLayout::kGap : 0;
  if (column_) {
    column_->setChildHosts(std::move(entries));
    // The column is added as the last child host, after the parts; MenuEntryLayout counts only the
    // first g.parts hosts, so it never treats the column as a part.
    parts.push_back(column_);
  }
  element.host()->setChildHosts(std::move(parts));
  if (column_) {
    // The column is moved into the container only when it is not there already, and stays where it
    // is while the skin provides none.
    auto* container = skin_.get(kMenuContainer).value<QQuickItem*>();
    if (container && column_->parentItem() != container) column_->setParentItem(container);
  }
  if (layout_ && layout_->setGeometry(g)) element.host()->markNeedsLayout();
}

QQuickItem* MenuEntryControl::menuItem() const {
  if (!isSubMenu() || !skin_) return nullptr;
  // The popup's own item holds the container.
  auto* container = skin_.get(kMenuContainer).value<QQuickItem*>();
  return container ? container->parentItem() : nullptr;
}

std::vector<Element*> MenuEntryControl::menuEntries() const {
  std::vector<Element*> out;
  if (!element_ || !isSubMenu()) return out;
  for (Element* child : element_->children())
    if (isMenuEntryName(child->control().name) && menuEntryOf(child)) out.push_back(child);
  return out;
}

void MenuEntryControl::update(Element& element, const UpdateReason& reason) {
  element_ = &element;
  const Control& c = element.control();
  debugLog(std::string(isSubMenu() ? "SubMenuButton build: " : "MenuItemButton build: ") + c.id);
  // An item also needs "onClick" set, while a sub-menu only needs its element to be enabled.
  enabled_ = !element.isDisabled() && (isSubMenu() || c.attrBool("onClick", false));
  skin_.set(kEnabled, enabled_);
  skin_.set(kTrapsTab, openerOf(element) != nullptr);
  // A sub-menu that becomes disabled while open is closed without taking the focus.
  if (!enabled_ && open_) close(false);
  if (reason.mayChangeLook()) applyLook(element);
  requestFocus(element);
}

void MenuEntryControl::applyLook(Element& element) {
  const Control& c = element.control();
  const ColorScheme& scheme = element.theme().colorScheme;
  const auto style = parseButtonStyle(&scheme, c);
  QColor background = Qt::transparent;
  // The background is resolved for the default widget states only; without a style or colour it
  // stays transparent.
  if (style && style->backgroundColor)
    if (auto color = style->backgroundColor->resolve(WidgetStates{})) background = qColorOf(*color);
  skin_.set(kBgColor, background);
  skin_.set(kOverlayColor, qColorOf(scheme.color(ColorRole::OnSurface)));
  skin_.set(kFocusColor, qColorOf(scheme.color(ColorRole::Secondary)));
  if (!isSubMenu()) return;
  const bool inBar = isMenuBar(element.parent());
  // Only entries inside a menu show the arrow_right glyph; in a bar both the glyph and the family
  // are empty strings.
  const auto arrow = inBar ? std::nullopt : parseIcon("arrow_right");
  skin_.set(kArrowGlyph, arrow ? iconGlyphText(*arrow) : QString());
  skin_.set(kArrowFamily, arrow ? iconFontFamily(arrow->font) : QString());
  skin_.set(kArrowColor, qColorOf(scheme.color(ColorRole::OnSurfaceVariant)));
  const MenuSurface surface = menuSurfaceOf(element, "menuStyle");
  skin_.set(kMenuColor, surface.color);
  skin_.set(kMenuShadowColor, surface.shadow);
  skin_.set(kMenuElevation, surface.elevation);
  const Offset offset = parseOffset(c, "alignmentOffset").value_or(Offset{});
  skin_.set(kBeside, !inBar);
  skin_.set(kMenuX, offset.x);
  // Example: with alignmentOffset (0, 0), a side menu is moved 8 up, so its first entry, below the
  // 8 of padding, lines up with this entry; a bar's menu keeps the offset as given.
  skin_.set(kMenuY, offset.y - (inBar ? 0 : kMenuPadding));
}

AccessibleNode MenuEntryControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  // Named by its label alone (a sub-menu's entries are no part of its name).
  node.name.clear();
  // If several children are named "content", the last one with a behaviour gives the name; with
  // none, the name stays empty.
  for (const Element* child : element.children())
    if (child->control().name == "content" && child->behaviour())
      node.name = child->behaviour()->accessibility(*child).name;
  // Although this method is const, it also feeds the name into the sub-menu skin's menuName slot.
  if (isSubMenu()) skin_.set(kMenuName, node.name);
  return node;
}

void MenuEntryControl::open(bool focusFirst) {
  // Calling this on an already open sub-menu skips the opening and only moves the focus.
  if (!isSubMenu() || !enabled_ || !element_) return;
  for (Element* sibling : menuSiblings(*element_))
    if (MenuEntryControl* other = menuEntryOf(sibling); other && other != this && other->isOpen()) other->close(false);
  if (!open_) {
    open_ = true;
    skin_.set(kMenuOpen, true);
    watchPresses(true);
    if (subscribed(*element_, "onOpen")) element_->emit("open");
  }
  if (!focusFirst) return;
  for (Element* entry : menuEntries())
    if (MenuEntryControl* first = menuEntryOf(entry); first->isEnabled()) return first->takeFocus();
}

void MenuEntryControl::close(bool focusEntry) {
  // Closing a sub-menu that is already closed still honours focusEntry, so the focus can always be
  // brought back to this entry.
  if (!open_) {
    if (focusEntry) takeFocus();
    return;
  }
  for (Element* entry : menuEntries())
    if (MenuEntryControl* inner = menuEntryOf(entry); inner->isOpen()) inner->close(false);
  open_ = false;
  watchPresses(false);
  skin_.set(kMenuOpen, false);
  if (element_ && subscribed(*element_, "onClose")) element_->emit("close");
  if (focusEntry) takeFocus();
}

// The popup closed by itself (Escape with the focus on the popup, not on an entry): the focus
// comes back here when it was inside the menu.
void MenuEntryControl::menuClosedByPopup() {
  if (!open_) return;
  QQuickWindow* window = skin_.item()->window();
  QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
  QQuickItem* menu = menuItem();
  // Example: if the focus is nowhere (null or the window's content item), on the popup, or inside
  // it, it counts as lost and is brought back here; focus elsewhere on the page is left alone.
  const bool focusLost = !focus || focus == window->contentItem() || (menu && (menu == focus || menu->isAncestorOf(focus)));
  close(focusLost);
}

// Presses are watched on the window, not left to the popups: a press in a menu opened from this
// one lies outside this one's popup, yet must not close it.
void MenuEntryControl::watchPresses(bool on) {
  // The old filter is always removed first, so repeated calls never install two filters; with no
  // relay, nothing is watched.
  if (watched_) watched_->removeEventFilter(relay_.get());
  watched_ = on && relay_ ? skin_.item()->window() : nullptr;
  if (watched_) watched_->installEventFilter(relay_.get());
}

bool MenuEntryControl::menuContains(QPointF scenePos) const {
  if (!open_) return false;
  // Checks the popup in its own coordinates, then recurses into each entry, which returns false
  // unless that entry is itself an open sub-menu.
  if (QQuickItem* menu = menuItem(); menu && menu->contains(menu->mapFromScene(scenePos))) return true;
  for (Element* entry : menuEntries())
    if (menuEntryOf(entry)->menuContains(scenePos)) return true;
  return false;
}

// A press outside this entry and the menus opened from it closes them; the focus comes back
// here, unless the press gives it to something else.
void MenuEntryControl::pressedAt(QPointF scenePos) {
  QQuickItem* item = skin_.item();
  // Presses on the entry itself are left to clicked, which toggles the menu, and presses anywhere
  // in the chain of open menus keep it open.
  if (!open_ || !item || item->contains(item->mapFromScene(scenePos)) || menuContains(scenePos)) return;
  close(false);
  QQuickWindow* window = item->window();
  QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
  // If the press gave the focus to some item, that focus is kept; only a focus left nowhere comes
  // back here.
  if (!focus || focus == window->contentItem()) takeFocus();
}

void MenuEntryControl::takeFocus() {
  if (QQuickItem* item = skin_.item()) item->forceActiveFocus(Qt::TabFocusReason);
}

void MenuEntryControl::clicked() {
  if (!element_ || !enabled_) return;
  if (isSubMenu()) {
    if (open_) return close(true);
    // A click toggles a sub-menu; when it opens, the first entry gets the focus only if this entry
    // had active focus.
    return open(skin_.get(kActiveFocus).toBool());
  }
  Element& element = *element_;
  element.emit("click");
  // Unless "closeOnClick" is false, the menus around the item close after the click event has been
  // sent.
  if (element.control().attrBool("closeOnClick", true)) closeMenusAround(element);
}

void MenuEntryControl::hoverChanged() {
  if (!element_) return;
  const bool hovered = skin_.get(kHovered).toBool();
  // hovered_ filters out repeated signals, so each change is handled once.
  if (hovered == hovered_) return;
  hovered_ = hovered;
  Element& element = *element_;
  if (subscribed(element, "onHover")) element.emit("hover", hovered ? "true" : "false");
  if (!hovered || !enabled_) return;
  // Only entries inside a menu take the focus on hover, and only while "focusOnHover" is left
  // true.
  if (openerOf(element) && element.control().attrBool("focusOnHover", true))
    skin_.item()->forceActiveFocus(Qt::MouseFocusReason);
  hoverMenus(element);
}

void MenuEntryControl::focusChanged() {
  if (!element_) return;
  const bool focused = skin_.get(kActiveFocus).toBool();
  if (focused == focused_) return;
  focused_ = focused;
  element_->emit(focused ? "focus" : "blur");
}

void MenuEntryControl::navigate(int key) {
  if (element_) navigateMenus(*element_, key);
}

// Each new non-empty "focus" value asks for the focus once.
void MenuEntryControl::requestFocus(Element& element) {
  const auto request = element.control().attrString("focus");
  // Example: a focus value of "a" asks once, and a later update still showing "a" does nothing;
  // "b" asks again. An empty or missing value neither asks nor clears the remembered value.
  if (!request || request->empty() || request == lastFocusRequest_) return;
  lastFocusRequest_ = request;
  focusOnceShown(skin_.item(), relay_.get());
}

}  // namespace dorvo

#include "menu_entry_control.moc"
