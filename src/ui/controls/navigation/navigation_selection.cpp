/*
 * Reads and reports the shared "selectedindex" attribute of navigation controls.
 */
#include "ui/controls/navigation/navigation_selection.h"

#include <string>

#include "ui/element/element.h"

namespace dorvo {

std::optional<int64_t> rawSelectedIndex(const Control& control, std::optional<int64_t> fallback) {
  if (!control.attrString("selectedindex")) return fallback;
  return control.attrInt("selectedindex");
}

void reportSelection(const Element& element, int index) {
  const std::string text = std::to_string(index);
  // Written back before the event, so handlers see the new index.
  element.writeBack({{"selectedindex", text}});
  element.emit("change", text);
}

}  // namespace dorvo
