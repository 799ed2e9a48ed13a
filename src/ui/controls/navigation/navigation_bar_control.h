#pragma once
// NavigationBarControl ("navigationbar"): the Material 3 bottom navigation bar — a row of equal
// destinations on a raised surface, the selected one on an indicator pill, labels shown always,
// never or only for the selected one ("labelBehavior"). Adaptive on iOS and macOS, and as
// "cupertinonavigationbar", it is the iOS-styled tab bar instead: icons over small labels in the
// active and inactive colours, on the bar background with an optional top border. A bar with
// fewer than two destinations renders anyway.
#include "ui/controls/navigation/navigation_owner_control.h"

namespace dorvo {

class NavigationBarControl : public NavigationOwnerControl {
 protected:
  Reading read(const Element& element) const override;

 private:
  Reading readMaterial(const Element& element) const;
  Reading readCupertino(const Element& element) const;
};

}  // namespace dorvo
