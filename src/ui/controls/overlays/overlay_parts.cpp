/*
 * Sorts an overlay control's visible children into parts by each child's name, keeping the first
 * child for each single part and every action in order.
 */
#include "ui/controls/overlays/overlay_parts.h"

#include "ui/element/control_behaviour.h"

namespace dorvo {

OverlayParts overlayPartsOf(const Control& control, const AppState& state) {
  OverlayParts parts;
  for (const std::string& id : visibleChildIds(control, state)) {
    const Control* child = state.control(id);
    // Unnamed children count as actions, and names other than these five are ignored.
    const std::string name = child->name.value_or("action");
    auto first = [&](std::optional<std::string>& part) {
      if (!part) part = id;
    };
    if (name == "icon") first(parts.icon);
    else if (name == "title") first(parts.title);
    else if (name == "leading") first(parts.leading);
    else if (name == "content") first(parts.content);
    else if (name == "action") parts.actions.push_back(id);
  }
  return parts;
}

}  // namespace dorvo
