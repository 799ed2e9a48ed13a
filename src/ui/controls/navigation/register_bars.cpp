// The navigation bars of the navigation family: bar, rail, drawer and their destinations, tabs,
// and the iOS-styled tab bar.
#include "ui/controls/families.h"
#include "ui/controls/navigation/destination_control.h"
#include "ui/controls/navigation/navigation_bar_control.h"
#include "ui/controls/navigation/navigation_drawer_control.h"
#include "ui/controls/navigation/navigation_rail_control.h"
#include "ui/controls/navigation/tab_control.h"
#include "ui/controls/navigation/tabs_control.h"

namespace dorvo {

void registerNavigationBarControls(ControlRegistry& r) {
  const auto F = ControlFamily::Navigation;
  const auto C = DecorationChain::Constrained;
  const auto Menu = QAccessible::MenuItem;
  // The bars show no node of their own: assistive technology reaches their destinations.
  // An adaptive navigation bar becomes the iOS-styled tab bar on iOS and macOS.
  r.add({"navigationbar", F, makeControl<NavigationBarControl>, C, 0, kPlatformFact});
  r.add({"cupertinonavigationbar", F, makeControl<NavigationBarControl>, C, kCupertinoType});
  r.add({"navigationrail", F, makeControl<NavigationRailControl>, C});
  r.add({"navigationdrawer", F, makeControl<NavigationDrawerControl>, C});
  // Destinations are drawn by the form their owner gives (the iOS style under an iOS-styled bar).
  r.add({"navigationbardestination", F, makeControl<DestinationControl>, DecorationChain::Base, 0, 0, Menu});
  r.add({"navigationraildestination", F, makeControl<DestinationControl>, DecorationChain::Base, 0, 0, Menu});
  r.add({"navigationdrawerdestination", F, makeControl<DestinationControl>, DecorationChain::Base, 0, 0, Menu});
  // The tabs read their tabs' texts and icons for the bar; each tab is a page of the pager.
  r.add({"tabs", F, makeControl<TabsControl>, C, kReadsChildren, 0, QAccessible::PageTabList});
  r.add({"tab", F, makeControl<TabControl>, DecorationChain::None});
}

}  // namespace dorvo
