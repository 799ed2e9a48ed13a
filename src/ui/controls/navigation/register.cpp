// The navigation family: the page and its views, the pagelet, nested applications, and the bars
// of a scaffold.
#include "ui/controls/families.h"
#include "ui/controls/navigation/app_bar_control.h"
#include "ui/controls/navigation/bottom_app_bar_control.h"
#include "ui/controls/navigation/dorvo_app_control.h"
#include "ui/controls/navigation/page_control.h"
#include "ui/controls/navigation/pagelet_control.h"
#include "ui/controls/navigation/view_control.h"

namespace dorvo {

void registerNavigationControls(ControlRegistry& r) {
  const auto F = ControlFamily::Navigation;
  const auto None = DecorationChain::None;
  const auto C = DecorationChain::Constrained;
  r.add({"page", F, makeControl<PageControl>, None, kPositionsChildren | kListsDescendants, kSessionFact});
  r.add({"dorvoapp", F, makeControl<DorvoAppControl>, C, 0, 0, QAccessible::Pane});
  // Views and pagelets read their parts' properties (a drawer's "open").
  r.add({"view", F, makeControl<ViewControl>, None, kFlexParent | kReadsChildren, kPlatformFact});
  r.add({"pagelet", F, makeControl<PageletControl>, C, kReadsChildren, kPlatformFact});
  r.add({"appbar", F, makeControl<AppBarControl>, None, 0, kPlatformFact});
  r.add({"cupertinoappbar", F, makeControl<CupertinoAppBarControl>, None, kCupertinoType});
  r.add({"bottomappbar", F, makeControl<BottomAppBarControl>, C});
  registerNavigationBarControls(r);
}

}  // namespace dorvo
