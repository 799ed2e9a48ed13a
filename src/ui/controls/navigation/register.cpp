// The navigation family: the page and its views.
#include "ui/controls/families.h"
#include "ui/controls/navigation/page_control.h"
#include "ui/controls/navigation/view_control.h"

namespace dorvo {

void registerNavigationControls(ControlRegistry& r) {
  const auto F = ControlFamily::Navigation;
  const auto None = DecorationChain::None;
  r.add({"page", F, makeControl<PageControl>, None, kPositionsChildren});
  r.add({"view", F, makeControl<ViewControl>, None, kFlexParent, kPlatformFact});
  registerNavigationBarControls(r);
}

}  // namespace dorvo
