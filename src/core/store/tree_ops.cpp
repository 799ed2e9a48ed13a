#include "core/store/tree_ops.h"

#include <algorithm>
#include <unordered_set>

namespace dorvo {
namespace {

ControlPtr lookup(const TreeEdit& edit, const std::string& id) {
  const ControlPtr* c = edit.controls.find(id);
  return c ? *c : nullptr;
}

[[noreturn]] void fail(const std::string& operation, const std::string& id, const std::string& problem) {
  throw TreeError(operation + " \"" + id + "\": " + problem);
}

// Where a new top-level control of an add goes among its parent's children: at the end,
// or at the integer position its "at" property names (0 … number of children).
size_t insertPosition(const Control& child, const Control& parent) {
  const std::string* at = child.attrs.find("at");
  if (!at) return parent.childIds.size();
  auto index = parseIntText(*at);
  if (!index) fail("add control", child.id, "\"at\" is not an integer: " + *at);
  if (*index < 0 || static_cast<uint64_t>(*index) > parent.childIds.size())
    fail("add control", child.id,
         "\"at\" " + std::to_string(*index) + " is outside 0.." + std::to_string(parent.childIds.size()));
  return static_cast<size_t>(*index);
}

// Stores `control` with new attributes unless they equal the current ones.
void putAttrs(TreeEdit& edit, const Control& control, AttrMap attrs) {
  if (attrs == control.attrs) return;
  edit.put(control.copyWith(std::move(attrs), std::nullopt));
}

template <class Combine>
void applyProps(TreeEdit& edit, const PropsList& props, Combine combine) {
  for (const PropsUpdate& update : props) {
    const ControlPtr control = lookup(edit, update.id);
    if (!control) continue;  // an update for an unknown control is skipped
    AttrMap attrs = control->attrs;
    for (const auto& [name, value] : update.values)
      if (name != "i") combine(attrs, name, value);
    putAttrs(edit, *control, std::move(attrs));
  }
}

}  // namespace

void TreeEdit::remember(const std::string& id) {
  const ControlPtr* before = controls.find(id);
  undo_.emplace_back(id, before ? *before : nullptr);
}

void TreeEdit::put(ControlPtr c) {
  std::string id = c->id;
  remember(id);
  changed.add(id);
  controls.set(std::move(id), std::move(c));
}

void TreeEdit::drop(const std::string& id) {
  remember(id);
  controls.erase(id);
  changed.add(id);
}

void TreeEdit::rollBack() {
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
    if (it->second)
      controls.set(it->first, it->second);
    else
      controls.erase(it->first);
  }
  undo_.clear();
  changed = ChangedIds();
  removalCallbacks.clear();
}

std::vector<std::string> getAllDescendantIds(const ControlMap& controls, const std::string& id) {
  std::vector<std::string> out;
  const ControlPtr* root = controls.find(id);
  if (!root || !*root || (*root)->childIds.empty()) return out;
  // Depth first, parent before its subtree. Each id is listed once, so a child list that
  // loops back (or names a child twice) cannot make this run forever.
  std::unordered_set<std::string_view> seen{id};
  struct Frame { const Control* control; size_t next; };
  std::vector<Frame> stack{{root->get(), 0}};
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next == top.control->childIds.size()) {
      stack.pop_back();
      continue;
    }
    const std::string& childId = top.control->childIds[top.next++];
    if (!seen.insert(childId).second) continue;
    out.push_back(childId);
    const ControlPtr* child = controls.find(childId);
    if (child && *child && !(*child)->childIds.empty()) stack.push_back({child->get(), 0});
  }
  return out;
}

void addControls(TreeEdit& edit, const std::vector<ControlPtr>& controls) {
  std::string batchParent;
  for (const ControlPtr& c : controls) {
    if (batchParent.empty()) batchParent = c->parentId;
    const ControlPtr existing = lookup(edit, c->id);
    if (existing && existing->childIds != c->childIds)
      edit.put(c->copyWith(std::nullopt, existing->childIds));  // keep the children the client knows
    else
      edit.put(c);
    if (existing || c->parentId != batchParent) continue;
    // A new top-level control of this batch joins its parent's children. Controls whose parent
    // is another control of the batch are already listed in that parent's own childIds.
    const ControlPtr parent = lookup(edit, c->parentId);
    if (!parent) fail("add control", c->id, "its parent \"" + c->parentId + "\" is not in the tree");
    std::vector<std::string> childIds = parent->childIds;
    childIds.insert(childIds.begin() + static_cast<ptrdiff_t>(insertPosition(*c, *parent)), c->id);
    edit.put(parent->copyWith(std::nullopt, std::move(childIds)));
  }
}

void removeControls(TreeEdit& edit, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const ControlPtr control = lookup(edit, id);
    if (!control) fail("remove control", id, "it is not in the tree");
    for (const std::string& descendant : getAllDescendantIds(edit.controls, id)) edit.drop(descendant);
    // Only the removed control's own callbacks run (after commit); its descendants' do not.
    for (const RemovalCallback& callback : control->removalCallbacks) edit.removalCallbacks.push_back(callback);
    edit.drop(id);
    const ControlPtr parent = lookup(edit, control->parentId);
    if (!parent) fail("remove control", id, "its parent \"" + control->parentId + "\" is not in the tree");
    std::vector<std::string> childIds = parent->childIds;
    std::erase(childIds, id);
    edit.put(parent->copyWith(std::nullopt, std::move(childIds)));
  }
}

void cleanControls(TreeEdit& edit, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const ControlPtr control = lookup(edit, id);
    if (!control) fail("clean control", id, "it is not in the tree");
    if (control->childIds.empty()) continue;  // nothing below it to drop
    for (const std::string& descendant : getAllDescendantIds(edit.controls, id)) edit.drop(descendant);
    edit.put(control->copyWith(std::nullopt, std::vector<std::string>{}));
  }
}

void changeProps(TreeEdit& edit, const PropsList& props) {
  applyProps(edit, props, [](AttrMap& attrs, const std::string& name, const std::string& value) {
    if (value.empty())
      attrs.erase(name);
    else
      attrs.set(name, value);
  });
}

void appendProps(TreeEdit& edit, const PropsList& props) {
  applyProps(edit, props, [](AttrMap& attrs, const std::string& name, const std::string& value) {
    const std::string* current = attrs.find(name);
    attrs.set(name, current ? *current + value : value);
  });
}

}  // namespace dorvo
