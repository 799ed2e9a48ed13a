/*
 * Drives a list tile. A TileSurface provides the tappable item and its look, and a TileLayout
 * places the leading, title, subtitle and trailing children. update rebuilds the layout params,
 * look and tap/long-press handlers from the attributes each time. A tap runs click, which taps the
 * inputs inside (with "toggleInputs"), launches "url" and emits "click". Focus changes on the
 * surface item become "focus" and "blur" events through a relay object that unmount destroys.
 */
#include "ui/controls/tiles/list_tile_control.h"

#include <QQuickItem>

#include "core/log.h"
#include "core/ports.h"
#include "ui/controls/tiles/tile_click.h"
#include "ui/controls/tiles/tile_slots.h"
#include "ui/element/element.h"

namespace dorvo {

void ListTileControl::mount(Element& element) {
  surface_.mount(element);
  focusRelay_ = std::make_unique<QObject>();
  Element* e = &element;
  // hadFocus_ drops repeated reports of the same focus state, so each change emits once.
  QObject::connect(surface_.item(), &QQuickItem::activeFocusChanged, focusRelay_.get(), [this, e](bool focused) {
    if (focused == hadFocus_) return;
    hadFocus_ = focused;
    e->emit(focused ? "focus" : "blur");
  });
}

std::vector<std::string> ListTileControl::childIds(const Element& element, const AppState& state) const {
  return tileSlotsOf(element.control(), state).rowIds();
}

std::unique_ptr<LayoutStrategy> ListTileControl::createLayout(Element&) {
  auto layout = std::make_unique<TileLayout>();
  layout_ = layout.get();
  return layout;
}

void ListTileControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind == UpdateReason::Kind::Children) return;
  const Control& c = element.control();
  debugLog("ListTile build: " + element.id());
  const TileSlots slots = tileSlotsOf(c, element.services().state());
  if (layout_ && layout_->setParams(tileParamsOf(c, slots, element.rightToLeft()))) element.host()->markNeedsLayout();
  surface_.show(tileLookOf(element, c.attrBool("selected", false)));

  const bool enabled = !element.isDisabled();
  TileSurface::Handlers handlers;
  // A tap handler is installed only when a tap has work to do. Without one the surface is not
  // tappable, which also turns off autofocus and the button role.
  if (enabled && (c.attrBool("onclick", false) || c.attrBool("toggleInputs", false) || !c.attrString("url", "").empty()))
    handlers.tap = element.guard([this, e = &element] { click(*e); });
  if (enabled && c.attrBool("onLongPress", false))
    handlers.longPress = element.guard([e = &element] {
      debugLog("Button " + e->id() + " clicked!");
      e->emit("long_press");
    });
  surface_.setHandlers(element, std::move(handlers));
  // Autofocus applies only on first mount and only to a tappable tile.
  if (reason.isMounted() && c.attrBool("autofocus", false) && surface_.isTappable()) surface_.item()->forceActiveFocus();
}

// In this order: the inputs inside, the web address, then the event.
void ListTileControl::click(Element& element) {
  const Control& c = element.control();
  debugLog("ListTile " + element.id() + " clicked!");
  if (c.attrBool("toggleInputs", false)) clickInputsInside(element);
  const std::string url = c.attrString("url", "");
  // Without a URL launcher service, the URL is skipped and the rest of the click still runs.
  if (!url.empty())
    if (UrlLauncherPort* launcher = element.services().urlLauncher()) {
      const std::optional<std::string> target = c.attrString("urlTarget");
      // A target of "_blank" sets the new-window flag. The target itself is passed on as given,
      // empty when absent.
      launcher->launch(url, target == "_blank", target.value_or(""));
    }
  if (c.attrBool("onclick", false)) element.emit("click");
}

void ListTileControl::unmount(Element&) { focusRelay_.reset(); }

// A tile that can be tapped is a button named by the texts inside it; any other tile leaves its
// controls to speak for themselves.
AccessibleNode ListTileControl::accessibility(const Element& element) const {
  // A non-tappable tile has no role and no name, so screen readers reach its children instead.
  if (!surface_.isTappable()) return AccessibleNode{surface_.item(), QAccessible::NoRole, {}, {}};
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = surface_.item();
  return node;
}

std::optional<TextStyle> ListTileControl::ambientTextStyle(const Element& element, const Element& child) const {
  // "selected" changes the text style of the children as well as the fill.
  return tileTextStyle(element, child, element.control().attrBool("selected", false), "textColor");
}

}  // namespace dorvo
