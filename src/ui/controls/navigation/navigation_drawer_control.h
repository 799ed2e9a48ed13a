#pragma once
// NavigationDrawerControl ("navigationdrawer"): the content of a Material 3 navigation drawer — a
// sheet (360 wide at most, rounded, on the low surface container colour) of its items in order:
// each "navigationdrawerdestination" a 56-high row whose indicator spans the row while selected,
// any other child (a heading, a divider) shown as itself. The selected index counts destinations
// only. It sizes itself like any box, so a view's drawer panel can hold it and a page can show it
// inline.
#include "ui/controls/navigation/navigation_owner_control.h"

namespace dorvo {

class NavigationDrawerControl : public NavigationOwnerControl {
 public:
  bool isDestination(const Element& child) const override;

 protected:
  Reading read(const Element& element) const override;
};

}  // namespace dorvo
