#pragma once
// NavigationOwnerControl: what the navigation bar, rail and drawer share — a surface under their
// destinations (colour, elevation, shadow), the selected index ("selectedindex", see
// navigation_selection.h), the destinations as child elements that ask it how to look
// (DestinationOwner), a user's choice written back and reported, and their line layout.
#include <optional>

#include "ui/controls/navigation/destination_owner.h"
#include "ui/controls/navigation/navigation_layouts.h"
#include "ui/controls/navigation/navigation_selection.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

// The surface under the destinations.
struct NavigationSurface {
  QColor color, shadow, topBorder{Qt::transparent};
  double elevation = 0, radius = 0;
};

class NavigationOwnerControl : public ControlBehaviour, public DestinationOwner {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

  // Every unnamed child is a destination.
  bool isDestination(const Element& child) const override;
  DestinationLook lookOf(const Element& owner, int index) const override;
  void select(Element& owner, int index) override;

  // The selected index as the property says (out of range selects nothing).
  std::optional<int64_t> selected() const { return reading_.selected; }

 protected:
  // What the control shows now: the selection, the look of its destinations, its surface and
  // layout. Throws for values it cannot show.
  struct Reading {
    std::optional<int64_t> selected;
    DestinationLook look;  // of an unselected destination
    NavigationSurface surface;
    NavigationLayoutParams layout;
  };
  virtual Reading read(const Element& element) const = 0;
  // The slot a child takes in the layout.
  virtual NavigationSlot slotOf(const Element& child) const {
    return isDestination(child) ? NavigationSlot::Destination : NavigationSlot::Other;
  }

 private:
  void showSurface(Element& element, const NavigationSurface& surface);
  void showSlots(Element& element);

  Skin surface_;
  NavigationLayout* layout_ = nullptr;
  Reading reading_;
};

}  // namespace dorvo
