#pragma once
// Edits of the flat control tree. Each works on a `TreeEdit`: the controls map (a copy that
// shares structure with the state's, or the state's own map when nobody else holds it) plus
// the record of what changed. A broken invariant throws TreeError; the caller then drops or
// rolls back the whole edit, so nothing partial is ever committed and no removal callback
// has run.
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
  // Puts back every entry changed so far, newest first, so `controls` holds exactly the
  // values it started with. Lets an edit work in place on a map nobody else shares.
  void rollBack();

 private:
  std::vector<std::pair<std::string, ControlPtr>> undo_;  // id and its value before (null: absent)
  void remember(const std::string& id);
};

std::vector<std::string> getAllDescendantIds(const ControlMap& controls, const std::string& id);
void addControls(TreeEdit& edit, const std::vector<ControlPtr>& controls);
void removeControls(TreeEdit& edit, const std::vector<std::string>& ids);
void cleanControls(TreeEdit& edit, const std::vector<std::string>& ids);
void changeProps(TreeEdit& edit, const PropsList& props);
void appendProps(TreeEdit& edit, const PropsList& props);

}  // namespace dorvo
