/*
 * Shared behaviour of the navigation bar, rail and drawer. update calls the subclass's read into
 * reading_, creates the surface skin once as the host's content, and pushes surface values and
 * layout params. childrenChanged recomputes the children's layout slots. createLayout keeps a raw
 * pointer to the layout it returns, so layout_ stays null until it runs, and the setters' change
 * flags decide when the host needs layout. Destinations ask lookOf, which answers from reading_.
 */
#include "ui/controls/navigation/navigation_owner_control.h"

#include "ui/controls/navigation/navigation_selection.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

// Indices into kSurface's property list, in the same order.
enum SurfaceProperty { kColor, kElevation, kShadowColor, kRadius, kTopBorderColor };
const SkinType kSurface("impl/NavigationSurface.qml", {"color", "elevation", "shadowColor", "radius", "topBorderColor"});

}  // namespace

bool NavigationOwnerControl::isDestination(const Element& child) const { return !child.control().name; }

void NavigationOwnerControl::update(Element& element, const UpdateReason& reason) {
  // A children-only update leaves the reading alone; childrenChanged handles it.
  if (reason.kind == UpdateReason::Kind::Children) return;
  reading_ = read(element);
  // The skin is created on the first update only, then reused.
  if (!surface_) {
    surface_ = element.createSkin(kSurface);
    element.host()->setContent(surface_.item());
  }
  showSurface(element, reading_.surface);
  // Before createLayout, layout_ is null; createLayout applies reading_.layout itself.
  if (layout_ && layout_->setParams(reading_.layout)) element.host()->markNeedsLayout();
  refreshDestinations(element);
}

void NavigationOwnerControl::showSurface(Element&, const NavigationSurface& surface) {
  surface_.set(kColor, surface.color);
  surface_.set(kElevation, surface.elevation);
  surface_.set(kShadowColor, surface.shadow);
  surface_.set(kRadius, surface.radius);
  surface_.set(kTopBorderColor, surface.topBorder);
}

void NavigationOwnerControl::childrenChanged(Element& element) {
  // The base class runs first; then the slots and destinations follow the new children.
  ControlBehaviour::childrenChanged(element);
  showSlots(element);
  refreshDestinations(element);
}

void NavigationOwnerControl::showSlots(Element& element) {
  if (!layout_) return;
  std::vector<NavigationSlot> slots;
  // One slot per child in child order, matching the layout's child hosts by index.
  for (const Element* child : element.children()) slots.push_back(slotOf(*child));
  if (layout_->setSlots(std::move(slots))) element.host()->markNeedsLayout();
}

std::unique_ptr<LayoutStrategy> NavigationOwnerControl::createLayout(Element& element) {
  auto layout = std::make_unique<NavigationLayout>();
  layout_ = layout.get();
  // Uses the last reading, or the defaults if update has not yet run.
  layout_->setParams(reading_.layout);
  showSlots(element);
  return layout;
}

DestinationLook NavigationOwnerControl::lookOf(const Element&, int index) const {
  DestinationLook look = reading_.look;
  look.index = index;
  // A negative index or no selection selects nothing; the selected destination uses
  // showSelectedLabel.
  look.selected = index >= 0 && reading_.selected && *reading_.selected == index;
  if (look.selected) look.showLabel = look.showSelectedLabel;
  return look;
}

void NavigationOwnerControl::select(Element& owner, int index) { reportSelection(owner, index); }

}  // namespace dorvo
