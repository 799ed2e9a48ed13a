#pragma once
// Edits of the flat control tree. Each works on a `TreeEdit`: the controls map (a copy that
// shares structure with the state's, or the state's own map when nobody else holds it) plus
// the record of what changed. A broken invariant throws TreeError; the caller then drops or
// rolls back the whole edit, so nothing partial is ever committed and no removal callback
// has run.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/model/app_state.h"
#include "core/protocol/message.h"
#include "core/store/changed_ids.h"

namespace dorvo {

struct TreeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TreeEdit {
  ControlMap controls;
  ChangedIds changed;
  // Removal callbacks of removed controls, in order; run by the store after commit.
  std::vector<RemovalCallback> removalCallbacks;

  explicit TreeEdit(ControlMap m) : controls(std::move(m)) {}
  // Stores the control and records its id as changed.
  void put(ControlPtr c);
  void drop(const std::string& id);
  // The existing control `id`, to change: the very one when this edit alone holds it (no
  // element and no older state can see it), else a copy stored in its place. Recorded as
  // changed. Whoever changes it says how to undo the change with onRollBack, so that long child
  // lists and long texts are edited where they lie instead of copied for every message.
  Control& modify(const std::string& id);
  void onRollBack(std::function<void()> revert);
  // Undoes everything done so far, newest first, so `controls` holds exactly the values it
  // started with. Lets an edit work in place on a map nobody else shares.
  void rollBack();

 private:
  struct Undo {
    std::string id;
    ControlPtr before;             // the value before (null: absent), restored when no revert
    std::function<void()> revert;  // undoes a change made in place
  };
  std::vector<Undo> undo_;
  void remember(const std::string& id);
};

std::vector<std::string> getAllDescendantIds(const ControlMap& controls, const std::string& id);
void addControls(TreeEdit& edit, const std::vector<ControlPtr>& controls);
void removeControls(TreeEdit& edit, const std::vector<std::string>& ids);
void cleanControls(TreeEdit& edit, const std::vector<std::string>& ids);
void changeProps(TreeEdit& edit, const PropsList& props);
void appendProps(TreeEdit& edit, const PropsList& props);

}  // namespace dorvo
