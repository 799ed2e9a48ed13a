#pragma once
// Slots: a child with a `name` fills a slot of its parent ("content", "prefix", "title"...);
// a hidden child fills none.
#include <string>
#include <string_view>
#include <vector>

#include "core/model/app_state.h"

namespace dorvo {

// The first visible child of `parent` that fills the slot `name`, or null.
const Control* namedChild(const AppState& state, const Control& parent, std::string_view name);
// The id of the child filling "content", as a child list (empty without one): the children of
// the controls that show one content child.
std::vector<std::string> contentChildIds(const AppState& state, const Control& parent);

}  // namespace dorvo
