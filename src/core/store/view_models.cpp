/*
 * Builds the small view models that elements compare to decide whether to rebuild, each read from
 * one AppState snapshot by control id through controlPtr. Lookups a view cannot do without go
 * through require and throw std::out_of_range; optional lookups quietly skip missing controls.
 * Equality compares controls with sameControl, in order, so a reorder counts as a change. The tree
 * view model is built, compared and destroyed with explicit stacks rather than recursion, and a
 * seen set keeps each control to one appearance.
 */
#include "core/store/view_models.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace dorvo {
namespace {

// Returns the control or throws std::out_of_range naming the caller `who` and the id; used where a
// view cannot be built without that control.
ControlPtr require(const AppState& s, const std::string& id, const char* who) {
  ControlPtr c = s.controlPtr(id);
  if (!c) throw std::out_of_range(std::string(who) + ": control \"" + id + "\" is not in the tree");
  return c;
}

}  // namespace

// Equal only with the same length and sameControl for every pair at the same index, so [A, B] and
// [B, A] differ.
bool sameControls(const std::vector<ControlPtr>& a, const std::vector<ControlPtr>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!sameControl(a[i], b[i])) return false;
  return true;
}

// Returns nullopt when `id` is absent; children follow childIds order with unresolvable ids
// skipped, so childIds [x, missing, y] yield two children.
std::optional<ControlViewModel> ControlViewModel::fromState(const AppState& s, const std::string& id) {
  ControlPtr control = s.controlPtr(id);
  if (!control) return std::nullopt;
  ControlViewModel vm{control, {}};
  vm.children.reserve(control->childIds.size());
  for (const std::string& childId : control->childIds)
    if (ControlPtr child = s.controlPtr(childId)) vm.children.push_back(std::move(child));
  return vm;
}

bool operator==(const ControlViewModel& a, const ControlViewModel& b) {
  return sameControl(a.control, b.control) && sameControls(a.children, b.children);
}

// Ids without a control are dropped, so there may be fewer views than ids; the order follows
// `ids`.
ControlsViewModel ControlsViewModel::fromState(const AppState& s, const std::vector<std::string>& ids) {
  ControlsViewModel vm;
  for (const std::string& id : ids)
    if (auto view = ControlViewModel::fromState(s, id)) vm.controlViews.push_back(std::move(*view));
  return vm;
}

ControlTreeViewModel ControlTreeViewModel::fromState(const AppState& s, const ControlPtr& control) {
  ControlTreeViewModel root{control, {}};
  // A null control gives a root with a null control and no children.
  if (!control) return root;
  // Each node's children are made at once (so the node's vector no longer moves), then visited.
  std::unordered_set<std::string_view> seen{control->id};
  std::vector<ControlTreeViewModel*> pending{&root};
  while (!pending.empty()) {
    ControlTreeViewModel& node = *pending.back();
    pending.pop_back();
    for (const std::string& childId : node.control->childIds) {
      ControlPtr child = s.controlPtr(childId);
      // A child is skipped when missing, hidden or already placed; seen starts with the root's id,
      // so a list naming the root again, or naming B twice, stops there.
      if (!child || !child->isVisible() || !seen.insert(child->id).second) continue;
      node.children.push_back({std::move(child), {}});
    }
    for (ControlTreeViewModel& child : node.children) pending.push_back(&child);
  }
  return root;
}

ControlTreeViewModel::~ControlTreeViewModel() {
  // The descendants are taken apart level by level instead of by nested destructors.
  std::vector<ControlTreeViewModel> pending = std::move(children);
  while (!pending.empty()) {
    // The node is moved out before its children are moved onto pending, so when it goes out of
    // scope its children vector is already empty and its destructor does no nested work.
    ControlTreeViewModel node = std::move(pending.back());
    pending.pop_back();
    for (ControlTreeViewModel& child : node.children) pending.push_back(std::move(child));
    node.children.clear();
  }
}

bool operator==(const ControlTreeViewModel& a, const ControlTreeViewModel& b) {
  // Walks both trees in lockstep; any control mismatch or differing child count at any level
  // returns false.
  std::vector<std::pair<const ControlTreeViewModel*, const ControlTreeViewModel*>> pending{{&a, &b}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (!sameControl(x->control, y->control) || x->children.size() != y->children.size()) return false;
    for (size_t i = 0; i < x->children.size(); ++i) pending.emplace_back(&x->children[i], &y->children[i]);
  }
  return true;
}

ControlAncestorViewModel ControlAncestorViewModel::fromState(const AppState& s, const std::string& id,
                                                             const std::string& ancestorType) {
  // Both sides are lower-cased ASCII, so "Column" matches "column".
  const std::string wanted = toLowerAscii(ancestorType);
  ControlAncestorViewModel vm;
  ControlPtr current = require(s, id, "withControlAncestor");
  // A parent chain can be no longer than the tree; a longer walk means the chain loops.
  for (size_t steps = 0; steps <= s.controls.size(); ++steps) {
    // Reaching the root returns the topmost parent found, or no ancestor when `id` itself is the
    // root.
    if (current->parentId.empty()) return vm;
    ControlPtr parent = require(s, current->parentId, "withControlAncestor");
    vm.ancestor = parent;
    if (toLowerAscii(parent->type) == wanted) return vm;
    current = std::move(parent);
  }
  throw std::out_of_range("withControlAncestor: the parent chain of \"" + id + "\" loops");
}

bool operator==(const ControlAncestorViewModel& a, const ControlAncestorViewModel& b) {
  return sameControl(a.ancestor, b.ancestor);
}

PageMediaViewModel PageMediaViewModel::fromState(const AppState& s) {
  return PageMediaViewModel{s.isRegistered, s.size, s.displayBrightness, s.media};
}

bool operator==(const PageMediaViewModel& a, const PageMediaViewModel& b) {
  return a.size == b.size && a.displayBrightness == b.displayBrightness && a.isRegistered == b.isRegistered;
}

// Breakpoints are fetched on every call and take part in the defaulted equality.
PageSizeViewModel PageSizeViewModel::fromState(const AppState& s) { return PageSizeViewModel{s.size, dorvo::breakpoints()}; }

RoutesViewModel RoutesViewModel::fromState(const AppState& s) {
  RoutesViewModel vm;
  vm.page = require(s, "page", "routes");
  vm.isLoading = s.isLoading;
  vm.error = s.error;
  bool offstageSeen = false;
  for (const std::string& childId : vm.page->childIds) {
    // Each page child must exist, else this throws. The first offstage child contributes its
    // visible children, not itself; other visible children become views in page order.
    ControlPtr child = require(s, childId, "routes");
    if (child->type == "offstage") {
      if (offstageSeen) continue;  // only the first offstage control is the overlay
      offstageSeen = true;
      for (const std::string& overlayId : child->childIds) {
        ControlPtr overlay = require(s, overlayId, "routes");
        if (overlay->isVisible()) vm.offstageControls.push_back(std::move(overlay));
      }
    } else if (child->isVisible()) {
      vm.views.push_back(std::move(child));
    }
  }
  return vm;
}

bool operator==(const RoutesViewModel& a, const RoutesViewModel& b) {
  return sameControl(a.page, b.page) && a.isLoading == b.isLoading && a.error == b.error &&
         sameControls(a.offstageControls, b.offstageControls) && sameControls(a.views, b.views);
}

TargetPlatform pagePlatform(const AppState& s) {
  static constexpr std::array<std::pair<std::string_view, TargetPlatform>, 6> kPlatforms = {{
      {"android", TargetPlatform::Android},
      {"fuchsia", TargetPlatform::Fuchsia},
      {"ios", TargetPlatform::IOS},
      {"linux", TargetPlatform::Linux},
      {"macos", TargetPlatform::MacOS},
      {"windows", TargetPlatform::Windows},
  }};
  // The attribute is lower-cased, so "iOS" matches "ios"; an empty or unknown value falls back to
  // kHostPlatform.
  const std::string platform = toLowerAscii(require(s, "page", "withPagePlatform")->attrString("platform", ""));
  for (const auto& [name, value] : kPlatforms)
    if (platform == name) return value;
  return kHostPlatform;
}

// True at the first id with no control; an empty list gives false.
bool anyMissing(const AppState& s, const std::vector<std::string>& ids) {
  for (const std::string& id : ids)
    if (!s.controls.contains(id)) return true;
  return false;
}

}  // namespace dorvo
