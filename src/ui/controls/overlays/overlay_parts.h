#pragma once
// The named parts of an overlay control among its visible children: the first "icon", "title",
// "leading" and "content", and every "action" in order. Unnamed children are actions too (a
// kit's list of actions).
#include <optional>
#include <string>
#include <vector>

#include "core/model/app_state.h"

namespace dorvo {

struct OverlayParts {
  std::optional<std::string> icon, title, leading, content;
  std::vector<std::string> actions;
};

OverlayParts overlayPartsOf(const Control& control, const AppState& state);

}  // namespace dorvo
