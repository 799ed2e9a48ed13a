// The buttons family: the Material push buttons and the iOS-style button, one behaviour
// (ButtonControl) with a skin per design.
#include "ui/controls/buttons/button_control.h"
#include "ui/controls/families.h"

namespace dorvo {

void registerButtonControls(ControlRegistry& r) {
  const auto F = ControlFamily::Buttons;
  const auto C = DecorationChain::Constrained;
  // Adaptive buttons follow the page's platform; they are named by their text, their content
  // or their tooltip.
  const uint32_t traits = kNamedByContent;
  const uint32_t follows = kPlatformFact;
  const auto B = QAccessible::Button;
  r.add({"elevatedbutton", F, makeControl<ElevatedButtonControl>, C, traits, follows, B});
  r.add({"outlinedbutton", F, makeControl<OutlinedButtonControl>, C, traits, follows, B});
  r.add({"textbutton", F, makeControl<TextButtonControl>, C, traits, follows, B});
  r.add({"iconbutton", F, makeControl<IconButtonControl>, C, traits | kOwnTooltip, follows, B});
  r.add({"floatingactionbutton", F, makeControl<FloatingActionButtonControl>, C, traits | kOwnTooltip, follows, B});
  r.add({"cupertinobutton", F, makeControl<CupertinoButtonControl>, C, traits | kCupertinoType, 0, B});
}

}  // namespace dorvo
