/*
 * Makes each navigation destination its own element with its own skin. refresh finds the owner
 * (the parent's behaviour) and asks it for the look at this destination's index. It recreates the
 * skin when the form switches between the iOS tab item and the Material destination, writes every
 * skin property that changed, shows one icon child or the glyph, and updates the accessible node.
 * A click from the skin reaches chosen, which asks the owner to select this index; owners then
 * call refreshDestinations so every destination shows the new selection. Indices count only
 * children that pass the owner's isDestination test.
 */
#include "ui/controls/navigation/destination_control.h"

#include <QQuickItem>

#include "core/decode/icon.h"
#include "core/model/child_slots.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/toggles/skin_relay.h"
#include "ui/element/accessibility.h"
#include "ui/element/design.h"
#include "ui/element/element.h"
#include "ui/layout/control_host.h"
#include "ui/layout/leaf_layout.h"

namespace dorvo {
namespace {

// The order must match the property names in DORVO_DESTINATION_PROPERTIES; kMirrored pairs with
// "reversed".
enum DestinationSkinProperty {
  kForm, kLabel, kIconGlyph, kIconFamily, kSelected, kShowLabel, kIndicatorColor, kIconColor, kLabelColor,
  kLabelFont, kOverlayColor, kFocusColor, kMirrored, kIconSize, kIndicatorRadius, kEnabled
};
// kClicked indexes the skin's single "clicked()" signal.
enum DestinationSkinSignal { kClicked };
#define DORVO_DESTINATION_PROPERTIES                                                                            \
  "form", "label", "iconGlyph", "iconFamily", "selected", "showLabel", "indicatorColor", "iconColor",            \
      "labelColor", "labelFont", "overlayColor", "focusColor", "reversed", "iconSize", "indicatorRadius", "enabled"
// Both skins take the same property list, so the same slots work whichever one is built.
const SkinType kMaterialDestination("material/NavigationDestination.qml", {DORVO_DESTINATION_PROPERTIES},
                                    {"clicked()"});
const SkinType kCupertinoTabItem("cupertino/CupertinoTabBarItem.qml", {DORVO_DESTINATION_PROPERTIES}, {"clicked()"});

// The glyph shown: the selected icon while selected ("selectedIcon", else the icon).
std::optional<IconGlyph> glyphOf(const Control& c, bool selected) {
  // Falls back to "icon" when "selectedicon" is absent or does not parse.
  if (selected)
    if (auto glyph = parseIcon(c.attrString("selectedicon", ""))) return glyph;
  return parseIcon(c.attrString("icon", ""));
}

// The skin sized by its content, as a leaf; icon children centred on the skin's icon.
class DestinationLayout : public LeafLayout {
 public:
  // Keeps a reference to the control's look_.iconSize, so later refreshes change the size without
  // a new layout; the control must outlive the layout.
  explicit DestinationLayout(const double& iconSize) : iconSize_(iconSize) {}
  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    for (ControlHost* child : host.childHosts()) child->measure(BoxConstraints::loose(QSizeF(iconSize_, iconSize_)));
    return LeafLayout::measure(host, c);
  }
  void arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) override {
    LeafLayout::arrange(host, c, size);
    QQuickItem* content = host.content();
    // The skin's object named "icon" marks where icon children go; without it they are measured
    // but not placed.
    QQuickItem* icon = content ? content->findChild<QQuickItem*>(QStringLiteral("icon")) : nullptr;
    if (!icon) return;
    const QRectF place(icon->position(), icon->size());
    for (ControlHost* child : host.childHosts()) {
      const QSizeF own = child->measure(BoxConstraints::loose(QSizeF(iconSize_, iconSize_)));
      // Each child is centred on the icon; for example, an icon at (20, 4) of size 24 has centre
      // (32, 16), so an 18 by 18 child goes at (23, 7).
      child->arrange(QRectF(place.center() - QPointF(own.width() / 2, own.height() / 2), own));
    }
  }

 private:
  const double& iconSize_;
};

}  // namespace

DestinationOwner* ownerOf(const Element& destination) {
  const Element* parent = destination.parent();
  // A missing or failed parent gives no owner; the dynamic_cast also gives null when the parent's
  // behaviour is not an owner.
  if (!parent || parent->hasFailed()) return nullptr;
  return dynamic_cast<DestinationOwner*>(parent->behaviour());
}

std::vector<Element*> destinationsOf(const Element& owner, const DestinationOwner& behaviour) {
  std::vector<Element*> destinations;
  for (Element* child : owner.children())
    if (behaviour.isDestination(*child)) destinations.push_back(child);
  return destinations;
}

// Only destinations are counted: with children [destination, other, destination], the second
// destination has index 1.
int destinationIndexOf(const Element& owner, const DestinationOwner& behaviour, const Element& destination) {
  int index = 0;
  for (const Element* child : owner.children()) {
    if (!behaviour.isDestination(*child)) continue;
    if (child == &destination) return index;
    ++index;
  }
  return -1;
}

// Failed children and children that are not destinations are skipped.
void refreshDestinations(Element& owner) {
  for (Element* child : owner.children())
    if (auto* destination = dynamic_cast<DestinationControl*>(child->behaviour()); destination && !child->hasFailed())
      destination->refresh(*child);
}

void DestinationControl::update(Element& element, const UpdateReason& reason) {
  // A change of children is handled by childrenChanged, which refreshes after the base handling.
  if (reason.kind == UpdateReason::Kind::Children) return;
  refresh(element);
}

std::vector<std::string> DestinationControl::childIds(const Element& element, const AppState& state) const {
  std::vector<std::string> ids;
  // Each slot adds at most one child, the icon slot first.
  for (const char* slot : {"icon_content", "selected_icon_content"})
    if (const Control* child = namedChild(state, element.control(), slot)) ids.push_back(child->id);
  return ids;
}

std::unique_ptr<LayoutStrategy> DestinationControl::createLayout(Element&) {
  // Passes look_.iconSize by reference, so the layout always reads the current size.
  return std::make_unique<DestinationLayout>(look_.iconSize);
}

void DestinationControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  refresh(element);
}

// Selected: the selected icon child, else the "selectedIcon" glyph, else the icon child; otherwise
// the icon child.
std::string DestinationControl::shownIconChild(const Element& element) const {
  const AppState& state = element.services().state();
  const Control& c = element.control();
  if (look_.selected) {
    if (const Control* selected = namedChild(state, c, "selected_icon_content")) return selected->id;
    // With a usable "selectedicon" glyph but no selected child, the glyph wins over the unselected
    // icon child.
    if (parseIcon(c.attrString("selectedicon", ""))) return {};
  }
  const Control* icon = namedChild(state, c, "icon_content");
  return icon ? icon->id : std::string();
}

void DestinationControl::showIconChild(Element& element) {
  const std::string shown = shownIconChild(element);
  // Every child but the shown one is hidden; an empty id hides them all, leaving the glyph.
  for (Element* child : element.children()) child->host()->setHidden(child->id() != shown);
}

void DestinationControl::makeSkin(Element& element, bool cupertino) {
  cupertino_ = cupertino;
  // The new relay object replaces the old one and drops its connection to the previous skin, so
  // clicks from a discarded skin no longer reach chosen.
  relays_ = std::make_unique<QObject>();
  skin_ = element.createSkin(cupertino ? kCupertinoTabItem : kMaterialDestination);
  element.host()->setContent(skin_.item());
  Element* e = &element;
  SkinRelay::connect(skin_, kClicked, relays_.get(), [this, e] { chosen(*e); });
}

void DestinationControl::refresh(Element& element) {
  const Control& c = element.control();
  DestinationOwner* owner = ownerOf(element);
  // Without an owner the default look applies, with index -1, so chosen does nothing.
  look_ = owner ? owner->lookOf(*element.parent(), destinationIndexOf(*element.parent(), *owner, element))
                : DestinationLook{};
  const bool cupertino = look_.form == DestinationForm::CupertinoTab;
  // The skin is built the first time and rebuilt only when the form crosses between iOS-styled and
  // Material.
  if (!skin_ || cupertino != cupertino_) makeSkin(element, cupertino);
  const bool iconChild = !shownIconChild(element).empty();
  // A glyph is shown only when no icon child is.
  const std::optional<IconGlyph> glyph = iconChild ? std::nullopt : glyphOf(c, look_.selected);
  if (glyph) ensureIconFontsLoaded();
  // Only what changes the size lays the owner out again.
  bool resized = false;
  // Each value is compared with the skin's current one, so unchanged slots are not written and
  // cannot force a layout.
  auto write = [&](int slot, const QVariant& value, bool sizes) {
    if (skin_.get(slot) == value) return;
    skin_.set(slot, value);
    resized = resized || sizes;
  };
  write(kForm, int(look_.form), true);
  write(kLabel, QString::fromStdString(c.attrString("label", "")), true);
  write(kShowLabel, look_.showLabel, true);
  write(kLabelFont, look_.selected ? look_.selectedLabelFont : look_.labelFont, true);
  write(kIconSize, look_.iconSize, true);
  write(kIconGlyph, glyph ? iconGlyphText(*glyph) : QString(), false);
  write(kIconFamily, glyph ? iconFontFamily(glyph->font) : QString(), false);
  write(kSelected, look_.selected, false);
  write(kIndicatorColor, look_.indicator, false);
  write(kIconColor, look_.selected ? look_.selectedIcon : look_.icon, false);
  write(kLabelColor, look_.selected ? look_.selectedLabel : look_.label, false);
  write(kOverlayColor, look_.overlay, false);
  write(kFocusColor, look_.focus, false);
  write(kMirrored, look_.mirrored, false);
  write(kIndicatorRadius, look_.indicatorRadius, false);
  write(kEnabled, !element.isDisabled(), false);
  showIconChild(element);
  // Only a change to the form, label, label visibility, font or icon size lays the owner out
  // again; colour and selection changes just repaint.
  if (resized) element.host()->markNeedsLayout();
  applyAccessibleNode(accessibleNodeOf(element));
}

void DestinationControl::chosen(Element& element) {
  // Disabled destinations and ones the owner does not count ignore the click.
  if (element.isDisabled()) return;
  DestinationOwner* owner = ownerOf(element);
  if (!owner || look_.index < 0) return;
  owner->select(*element.parent(), look_.index);
}

// Dropping the relays disconnects the skin's click, so it no longer calls chosen on an unmounted
// element.
void DestinationControl::unmount(Element&) { relays_.reset(); }

AccessibleNode DestinationControl::accessibility(const Element& element) const {
  // The skin item carries the node; checked and selected both follow the current selection.
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.item = skin_.item();
  QAccessible::State states;
  states.focusable = true;
  states.checkable = states.selectable = true;
  states.checked = states.selected = look_.selected;
  node.states = states;
  return node;
}

}  // namespace dorvo
