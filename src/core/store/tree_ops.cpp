#include "core/store/tree_ops.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace dorvo {
namespace {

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

// The control `id` as the edit holds it now (no reference taken: a reference would keep the
// edit from changing it in place).
const Control* peek(const TreeEdit& edit, const std::string& id) {
  const ControlPtr* c = edit.controls.find(id);
  return c ? c->get() : nullptr;
}

// An update's values that change `control`, one per name (the last one given wins), in name
// order. A value "" removes the property; the name "i" is never a property.
std::vector<std::pair<std::string, std::string>> effectiveChanges(const Control& control,
                                                                 const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::pair<std::string, std::string>> last;
  last.reserve(values.size());
  for (const auto& entry : values)
    if (entry.first != "i") last.push_back(entry);
  std::stable_sort(last.begin(), last.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, std::string>> changes;
  for (size_t i = 0; i < last.size(); ++i) {
    if (i + 1 < last.size() && last[i + 1].first == last[i].first) continue;
    const std::string* current = control.attrs.find(last[i].first);
    const bool differs = last[i].second.empty() ? current != nullptr : !current || *current != last[i].second;
    if (differs) changes.push_back(std::move(last[i]));
  }
  return changes;
}

// `attrs` with `changes` (in name order) applied, in one pass.
AttrMap merged(const AttrMap& attrs, const std::vector<std::pair<std::string, std::string>>& changes) {
  std::vector<AttrMap::Entry> out;
  out.reserve(attrs.size() + changes.size());
  auto a = attrs.begin();
  for (const auto& [name, value] : changes) {
    for (; a != attrs.end() && a->first < name; ++a) out.push_back(*a);
    if (a != attrs.end() && a->first == name) ++a;
    if (!value.empty()) out.emplace_back(name, value);
  }
  out.insert(out.end(), a, attrs.end());
  return AttrMap(std::move(out));
}

// Beyond this many changed properties an update rebuilds the property list in one pass.
constexpr size_t kManyChanges = 16;

}  // namespace

void TreeEdit::remember(const std::string& id) {
  const ControlPtr* before = controls.find(id);
  undo_.push_back({id, before ? *before : nullptr, {}});
}

Control& TreeEdit::modify(const std::string& id) {
  changed.add(id);
  // Created as a mutable Control (every control is made by make_shared<Control>), so changing it
  // through the map's const pointer is sound once nobody else can see it.
  if (ControlPtr* own = controls.findUnshared(id); own && *own && own->use_count() == 1)
    return const_cast<Control&>(**own);
  auto copy = std::make_shared<Control>(**controls.find(id));
  Control& result = *copy;
  put(std::move(copy));
  return result;
}

void TreeEdit::onRollBack(std::function<void()> revert) { undo_.push_back({{}, nullptr, std::move(revert)}); }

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
    if (it->revert)
      it->revert();
    else if (it->before)
      controls.set(it->id, it->before);
    else
      controls.erase(it->id);
  }
  undo_.clear();
  changed = ChangedIds();
  removalCallbacks.clear();
}

std::vector<std::string> getAllDescendantIds(const ControlMap& controls, const std::string& id) {
  std::vector<std::string> out;
  const ControlPtr* root = controls.find(id);
  if (!root || !*root || (*root)->childIds.empty()) return out;
  // Depth first, parent before its subtree. Only the children that name the control as their
  // parent belong to it: a list naming the page, an ancestor or another control's child does not
  // take them along. Each id is listed once, so a child list that loops back (or names a child
  // twice) cannot make this run forever.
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
    const ControlPtr* child = controls.find(childId);
    if (!child || !*child || (*child)->parentId != top.control->id) continue;
    if (!seen.insert(childId).second) continue;
    out.push_back(childId);
    if (!(*child)->childIds.empty()) stack.push_back({child->get(), 0});
  }
  return out;
}

// Every new top-level control of a batch joins its parent's children: the parent's list is
// changed where it lies (copied at most once per message), so adding N children costs O(N).
void addControls(TreeEdit& edit, const std::vector<ControlPtr>& controls) {
  std::string batchParent;
  for (const ControlPtr& c : controls) {
    if (batchParent.empty()) batchParent = c->parentId;
    const Control* existing = peek(edit, c->id);
    const bool known = existing != nullptr;
    if (existing && existing->childIds != c->childIds)
      edit.put(c->copyWith(std::nullopt, existing->childIds));  // keep the children the client knows
    else
      edit.put(c);
    if (known || c->parentId != batchParent) continue;
    // Controls whose parent is another control of the batch are already listed in that parent's
    // own childIds.
    const Control* parent = peek(edit, c->parentId);
    if (!parent) fail("add control", c->id, "its parent \"" + c->parentId + "\" is not in the tree");
    const size_t at = insertPosition(*c, *parent);
    Control& list = edit.modify(c->parentId);
    list.childIds.insert(list.childIds.begin() + static_cast<ptrdiff_t>(at), c->id);
    edit.onRollBack([&list, at] { list.childIds.erase(list.childIds.begin() + static_cast<ptrdiff_t>(at)); });
  }
}

void removeControls(TreeEdit& edit, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const Control* control = peek(edit, id);
    if (!control) fail("remove control", id, "it is not in the tree");
    const std::string parentId = control->parentId;
    // Only the removed control's own callbacks run (after commit); its descendants' do not.
    const std::vector<RemovalCallback> callbacks = control->removalCallbacks;
    for (const std::string& descendant : getAllDescendantIds(edit.controls, id)) edit.drop(descendant);
    edit.removalCallbacks.insert(edit.removalCallbacks.end(), callbacks.begin(), callbacks.end());
    edit.drop(id);
    if (!peek(edit, parentId)) fail("remove control", id, "its parent \"" + parentId + "\" is not in the tree");
    Control& parent = edit.modify(parentId);
    // Every place the parent lists it (a list may name a child twice), remembered for undoing.
    std::vector<size_t> places;
    auto& list = parent.childIds;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == id) places.push_back(i);
      else if (kept++ != i) list[kept - 1] = std::move(list[i]);
    }
    list.resize(kept);
    if (places.empty()) continue;
    edit.onRollBack([&list, places = std::move(places), id] {
      for (size_t at : places) list.insert(list.begin() + static_cast<ptrdiff_t>(at), id);
    });
  }
}

void cleanControls(TreeEdit& edit, const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const Control* control = peek(edit, id);
    if (!control) fail("clean control", id, "it is not in the tree");
    if (control->childIds.empty()) continue;  // nothing below it to drop
    for (const std::string& descendant : getAllDescendantIds(edit.controls, id)) edit.drop(descendant);
    Control& cleaned = edit.modify(id);
    edit.onRollBack([&cleaned, before = std::move(cleaned.childIds)]() mutable { cleaned.childIds = std::move(before); });
    cleaned.childIds.clear();
  }
}

void changeProps(TreeEdit& edit, const PropsList& props) {
  for (const PropsUpdate& update : props) {
    const Control* control = peek(edit, update.id);
    if (!control) continue;  // an update for an unknown control is skipped
    // An update that changes nothing keeps the control as it is (and unreported).
    auto changes = effectiveChanges(*control, update.values);
    if (changes.empty()) continue;
    Control& c = edit.modify(update.id);
    if (changes.size() > kManyChanges) {
      AttrMap next = merged(c.attrs, changes);
      edit.onRollBack([&c, before = std::move(c.attrs)]() mutable { c.attrs = std::move(before); });
      c.attrs = std::move(next);
      continue;
    }
    for (auto& change : changes) {
      const std::string& name = change.first;
      const std::string& value = change.second;
      const std::string* current = c.attrs.find(name);
      std::optional<std::string> before = current ? std::optional<std::string>(*current) : std::nullopt;
      if (value.empty()) c.attrs.erase(name);
      else c.attrs.set(name, value);
      edit.onRollBack([&c, name, before = std::move(before)]() mutable {
        if (before) c.attrs.set(name, std::move(*before));
        else c.attrs.erase(name);
      });
    }
  }
}

// Text is appended where it lies: a long text growing by small pieces is never copied whole.
void appendProps(TreeEdit& edit, const PropsList& props) {
  for (const PropsUpdate& update : props) {
    const Control* control = peek(edit, update.id);
    if (!control) continue;
    // Appending "" changes only a property that is not there yet (it is then set to "").
    auto changes = [control](const auto& v) { return v.first != "i" && (!v.second.empty() || !control->attrs.find(v.first)); };
    if (std::none_of(update.values.begin(), update.values.end(), changes)) continue;
    Control& c = edit.modify(update.id);
    for (const auto& [name, value] : update.values) {
      if (name == "i") continue;
      if (std::string* current = c.attrs.find(name)) {
        if (value.empty()) continue;
        const size_t before = current->size();
        current->append(value);
        edit.onRollBack([&c, name = name, before] { c.attrs.find(name)->resize(before); });
      } else {
        c.attrs.set(name, value);
        edit.onRollBack([&c, name = name] { c.attrs.erase(name); });
      }
    }
  }
}

}  // namespace dorvo
