/*
 * Shows a menu bar: mount sets the bar's skin as the host's content, and createLayout gives the
 * host a MenuBarLayout that places the children in a row. Each update first checks that at least
 * one child is visible, then, only when the look may have changed, copies the menu surface read
 * from "style" into the skin's four slots. The bar reports no accessible name of its own.
 */
#include "ui/controls/menus/menu_bar_control.h"

#include "core/log.h"
#include "ui/controls/menus/menu_layouts.h"
#include "ui/controls/menus/menu_style.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

enum MenuBarSlot { kColor, kElevation, kShadowColor, kRadius };
const SkinType kMenuBarSkin("material/MenuBar.qml", {"color", "elevation", "shadowColor", "radius"});

}  // namespace

void MenuBarControl::mount(Element& element) {
  skin_ = element.createSkin(kMenuBarSkin);
  element.host()->setContent(skin_.item());
}

std::unique_ptr<LayoutStrategy> MenuBarControl::createLayout(Element&) { return std::make_unique<MenuBarLayout>(); }

void MenuBarControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  debugLog("MenuBar build: " + c.id);
  // This check comes before the look check, so a bar left without visible children fails on every
  // update, not only on look changes.
  if (visibleChildIds(c, element.services().state()).empty())
    throw ControlError("MenuBar must have at least one child control");
  if (!reason.mayChangeLook()) return;
  const MenuSurface surface = menuSurfaceOf(element, "style");
  skin_.set(kColor, surface.color);
  skin_.set(kElevation, surface.elevation);
  skin_.set(kShadowColor, surface.shadow);
  skin_.set(kRadius, surface.radius);
}

AccessibleNode MenuBarControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  // The name is cleared so that only the entries inside the bar carry names.
  node.name = QString();
  return node;
}

}  // namespace dorvo
