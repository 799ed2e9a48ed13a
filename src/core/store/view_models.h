#pragma once
// Small comparable views of the state. An element observes the store through one of these
// and updates only when its view model changes by value. The store's dispatch function is
// the same for every view model of one store, so it is left out of them and their equality.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/app_state.h"
#include "core/model/target_platform.h"

namespace dorvo {

bool sameControls(const std::vector<ControlPtr>& a, const std::vector<ControlPtr>& b);

struct ControlViewModel {
  ControlPtr control;
  std::vector<ControlPtr> children;  // by childIds, missing ids skipped, hidden ones kept
  static std::optional<ControlViewModel> fromState(const AppState& s, const std::string& id);
  friend bool operator==(const ControlViewModel& a, const ControlViewModel& b);
};

struct ControlsViewModel {
  std::vector<ControlViewModel> controlViews;
  static ControlsViewModel fromState(const AppState& s, const std::vector<std::string>& ids);
  friend bool operator==(const ControlsViewModel&, const ControlsViewModel&) = default;
};

// A control and its visible descendants. Each control appears once (a child list that loops
// back or names a control twice is cut there), and building, comparing and destroying work
// without recursion, so a tree of any depth from a server is safe.
struct ControlTreeViewModel {
  ControlPtr control;
  std::vector<ControlTreeViewModel> children;  // visible children, recursively

  ControlTreeViewModel() = default;
  ControlTreeViewModel(ControlPtr control, std::vector<ControlTreeViewModel> children)
      : control(std::move(control)), children(std::move(children)) {}
  ControlTreeViewModel(const ControlTreeViewModel&) = default;
  ControlTreeViewModel(ControlTreeViewModel&&) noexcept = default;
  ControlTreeViewModel& operator=(const ControlTreeViewModel&) = default;
  ControlTreeViewModel& operator=(ControlTreeViewModel&&) noexcept = default;
  ~ControlTreeViewModel();

  static ControlTreeViewModel fromState(const AppState& s, const ControlPtr& control);
  friend bool operator==(const ControlTreeViewModel& a, const ControlTreeViewModel& b);
};

struct ControlAncestorViewModel {
  ControlPtr ancestor;  // nearest ancestor of the type; else the topmost reached; none for the root
  // Throws std::out_of_range when a control on the chain is missing or the chain loops.
  static ControlAncestorViewModel fromState(const AppState& s, const std::string& id, const std::string& ancestorType);
  friend bool operator==(const ControlAncestorViewModel& a, const ControlAncestorViewModel& b);
};

// Equality leaves `media` out: a change of the insets alone rebuilds nothing bound here.
struct PageMediaViewModel {
  bool isRegistered = false;
  PageSize size;
  Brightness displayBrightness = Brightness::Light;
  PageMediaData media;
  static PageMediaViewModel fromState(const AppState& s);
  friend bool operator==(const PageMediaViewModel& a, const PageMediaViewModel& b);
};

struct PageSizeViewModel {
  PageSize size;
  std::vector<std::pair<std::string, double>> breakpoints;
  static PageSizeViewModel fromState(const AppState& s);
  friend bool operator==(const PageSizeViewModel&, const PageSizeViewModel&) = default;
};

struct RoutesViewModel {
  ControlPtr page;
  bool isLoading = true;
  std::string error;
  std::vector<ControlPtr> offstageControls;
  std::vector<ControlPtr> views;
  // Throws std::out_of_range when the page or one of its children is missing.
  static RoutesViewModel fromState(const AppState& s);
  friend bool operator==(const RoutesViewModel& a, const RoutesViewModel& b);
};

// The page's "platform" attribute (any case) or, when it names none, the host platform.
// Throws std::out_of_range when there is no page control.
TargetPlatform pagePlatform(const AppState& s);

// Whether an id-bound connector ignores a state: when any of its ids has no control.
bool anyMissing(const AppState& s, const std::vector<std::string>& ids);

}  // namespace dorvo
