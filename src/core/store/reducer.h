#pragma once
// appReducer: the one function through which every action changes the state. It is pure:
// it returns the next state, the ids of the controls whose value changed, and the effects
// (messages to send, page methods, removal callbacks) that the store runs after commit.
#include <functional>
#include <vector>

#include "core/model/app_state.h"
#include "core/ports.h"
#include "core/store/actions.h"
#include "core/store/changed_ids.h"

namespace dorvo {

using Effect = std::function<void(const Ports&)>;

struct Reduction {
  AppState state;
  ChangedIds changed;
  std::vector<Effect> effects;
};

// Throws TreeError when the action breaks the tree's invariants; nothing is then changed.
Reduction appReducer(const AppState& state, const Action& action);

// The same, consuming `state`: when its controls map is not shared with anyone else, a tree
// action edits it in place instead of copying the changed paths (what the store does with
// its committed state). If the action is rejected, `state` is left exactly as it was.
Reduction appReducer(AppState&& state, const Action& action);

// The eight window entries ("windowwidth" … "windowfullscreen") added to `props`.
void addWindowMediaEventProps(const WindowMediaData& media, StringPairs& props);

}  // namespace dorvo
