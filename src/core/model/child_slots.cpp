/*
 * Finds slot children by walking the parent's child ids in order and looking each one up in the
 * state. Ids with no control, a different name or a hidden control are skipped.
 */
#include "core/model/child_slots.h"

namespace dorvo {

const Control* namedChild(const AppState& state, const Control& parent, std::string_view name) {
  for (const auto& id : parent.childIds) {
    const Control* child = state.control(id);
    if (child && child->name == name && child->isVisible()) return child;
  }
  return nullptr;
}

std::vector<std::string> contentChildIds(const AppState& state, const Control& parent) {
  const Control* content = namedChild(state, parent, "content");
  return content ? std::vector<std::string>{content->id} : std::vector<std::string>{};
}

}  // namespace dorvo
