// The toggles and sliders: checkbox, switch, radio and radio group, slider and range slider, and
// the iOS-styled twins — the same behaviours, drawn in the iOS style whatever their adaptive flag.
#include "ui/controls/families.h"
#include "ui/controls/toggles/checkbox_control.h"
#include "ui/controls/toggles/radio_control.h"
#include "ui/controls/toggles/radio_group_control.h"
#include "ui/controls/toggles/range_slider_control.h"
#include "ui/controls/toggles/slider_control.h"
#include "ui/controls/toggles/switch_control.h"

namespace dorvo {

void registerToggleControls(ControlRegistry& r) {
  const auto F = ControlFamily::Inputs;
  const auto C = DecorationChain::Constrained;
  // An adaptive control changes its design with the page's platform.
  r.add({"checkbox", F, makeControl<CheckboxControl>, C, 0, kPlatformFact, QAccessible::CheckBox});
  r.add({"cupertinocheckbox", F, makeControl<CheckboxControl>, C, kCupertinoType, 0, QAccessible::CheckBox});
  // A switch is a checkable button, which Qt shows to assistive technology as a check box.
  r.add({"switch", F, makeControl<SwitchControl>, C, 0, kPlatformFact, QAccessible::CheckBox});
  r.add({"cupertinoswitch", F, makeControl<SwitchControl>, C, kCupertinoType, 0, QAccessible::CheckBox});
  r.add({"radio", F, makeControl<RadioControl>, C, 0, kPlatformFact, QAccessible::RadioButton});
  r.add({"cupertinoradio", F, makeControl<RadioControl>, C, kCupertinoType, 0, QAccessible::RadioButton});
  r.add({"radiogroup", F, makeControl<RadioGroupControl>, DecorationChain::None, kNonVisual, 0, QAccessible::NoRole});
  r.add({"slider", F, makeControl<SliderControl>, C, 0, kPlatformFact, QAccessible::Slider});
  r.add({"cupertinoslider", F, makeControl<SliderControl>, C, kCupertinoType, 0, QAccessible::Slider});
  r.add({"rangeslider", F, makeControl<RangeSliderControl>, C, 0, 0, QAccessible::Slider});
}

}  // namespace dorvo
