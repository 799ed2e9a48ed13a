// The text input family: the Material text field (iOS-styled when adaptive on iOS and macOS), the
// iOS-styled text field, and the dropdown.
#include "ui/controls/families.h"
#include "ui/controls/text_input/dropdown_control.h"
#include "ui/controls/text_input/text_field_control.h"

namespace dorvo {

void registerTextInputControls(ControlRegistry& r) {
  const auto F = ControlFamily::Inputs;
  const auto C = DecorationChain::Constrained;
  r.add({"textfield", F, makeControl<TextFieldControl>, C, 0, kPlatformFact, QAccessible::EditableText});
  r.add({"cupertinotextfield", F, makeControl<TextFieldControl>, C, kCupertinoType, 0, QAccessible::EditableText});
  r.add({"dropdown", F, makeControl<DropdownControl>, C, kDataChildren, 0, QAccessible::ComboBox});
}

}  // namespace dorvo
