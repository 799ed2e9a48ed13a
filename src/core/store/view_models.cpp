#include "core/store/view_models.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace dorvo {
namespace {

ControlPtr require(const AppState& s, const std::string& id, const char* who) {
  ControlPtr c = s.controlPtr(id);
  if (!c) throw std::out_of_range(std::string(who) + ": control \"" + id + "\" is not in the tree");
  return c;
}

void addTreeChildren(const AppState& s, ControlTreeViewModel& node, std::unordered_set<std::string>& path) {
  for (const std::string& childId : node.control->childIds) {
    ControlPtr child = s.controlPtr(childId);
    if (!child || !child->isVisible()) continue;
    if (!path.insert(childId).second) continue;  // a child list that loops back is not followed
    ControlTreeViewModel childView{child, {}};
    addTreeChildren(s, childView, path);
    path.erase(childId);
    node.children.push_back(std::move(childView));
  }
}

}  // namespace

bool sameControls(const std::vector<ControlPtr>& a, const std::vector<ControlPtr>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!sameControl(a[i], b[i])) return false;
  return true;
}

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

ControlsViewModel ControlsViewModel::fromState(const AppState& s, const std::vector<std::string>& ids) {
  ControlsViewModel vm;
  for (const std::string& id : ids)
    if (auto view = ControlViewModel::fromState(s, id)) vm.controlViews.push_back(std::move(*view));
  return vm;
}

ControlTreeViewModel ControlTreeViewModel::fromState(const AppState& s, const ControlPtr& control) {
  ControlTreeViewModel root{control, {}};
  if (!control) return root;
  std::unordered_set<std::string> path{control->id};
  addTreeChildren(s, root, path);
  return root;
}

bool operator==(const ControlTreeViewModel& a, const ControlTreeViewModel& b) {
  return sameControl(a.control, b.control) && a.children == b.children;
}

ControlAncestorViewModel ControlAncestorViewModel::fromState(const AppState& s, const std::string& id,
                                                             const std::string& ancestorType) {
  const std::string wanted = toLowerAscii(ancestorType);
  ControlAncestorViewModel vm;
  ControlPtr current = require(s, id, "withControlAncestor");
  // A parent chain can be no longer than the tree; a longer walk means the chain loops.
  for (size_t steps = 0; steps <= s.controls.size(); ++steps) {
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

PageSizeViewModel PageSizeViewModel::fromState(const AppState& s) { return PageSizeViewModel{s.size, dorvo::breakpoints()}; }

RoutesViewModel RoutesViewModel::fromState(const AppState& s) {
  RoutesViewModel vm;
  vm.page = require(s, "page", "routes");
  vm.isLoading = s.isLoading;
  vm.error = s.error;
  bool offstageSeen = false;
  for (const std::string& childId : vm.page->childIds) {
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
  const std::string platform = toLowerAscii(require(s, "page", "withPagePlatform")->attrString("platform", ""));
  for (const auto& [name, value] : kPlatforms)
    if (platform == name) return value;
  return kHostPlatform;
}

bool anyMissing(const AppState& s, const std::vector<std::string>& ids) {
  for (const std::string& id : ids)
    if (!s.controls.contains(id)) return true;
  return false;
}

}  // namespace dorvo
