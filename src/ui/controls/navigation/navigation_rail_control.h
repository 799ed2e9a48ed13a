#pragma once
// NavigationRailControl ("navigationrail"): the Material 3 side rail — a column with an optional
// "leading" child on top, the destinations and an optional "trailing" child placed together by
// "groupAlignment", "minWidth" wide (extended: "minExtendedWidth", labels beside the icons).
// Labels follow "labelType" (none, selected, all; extended rails show them beside the icons).
// Nothing is selected until "selectedIndex" says so. In a box of unbounded height the rail takes
// the height of its content.
#include "ui/controls/navigation/navigation_owner_control.h"

namespace dorvo {

class NavigationRailControl : public NavigationOwnerControl {
 public:
  // The first visible "leading" child, the unnamed ones, the first visible "trailing" child.
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;

 protected:
  Reading read(const Element& element) const override;
  NavigationSlot slotOf(const Element& child) const override;
};

}  // namespace dorvo
