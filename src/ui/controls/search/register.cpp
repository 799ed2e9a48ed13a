// The search family: the search bar with its search view, and the autocomplete field.
#include "ui/controls/families.h"
#include "ui/controls/search/autocomplete_control.h"
#include "ui/controls/search/search_bar_control.h"

namespace dorvo {

void registerSearchControls(ControlRegistry& r) {
  const auto F = ControlFamily::Inputs;
  // Announced as a push button: the button template of Qt 6.4 takes that role back from any other
  // once assistive technology looks.
  r.add({"searchbar", F, makeControl<SearchBarControl>, DecorationChain::Constrained, 0, 0, QAccessible::Button});
  r.add({"autocomplete", F, makeControl<AutoCompleteControl>, DecorationChain::Base, 0, kPlatformFact,
         QAccessible::EditableText});
}

}  // namespace dorvo
