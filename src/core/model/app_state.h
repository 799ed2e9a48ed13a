#pragma once
// The single application state kept by the store: the flat control tree plus the
// page-level facts the client observes. Immutable; `copyWith` makes the next one.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/control.h"
#include "core/model/page_media.h"
#include "core/model/persistent_map.h"

namespace dorvo {

using ControlMap = PersistentMap<ControlPtr>;

// Named width thresholds for responsive layouts, in this order.
const std::vector<std::pair<std::string, double>>& breakpoints();

struct AppState {
  std::optional<std::string> pageUri;  // address of the server endpoint
  std::string assetsDir;
  std::string route;
  std::string deepLinkingRoute;
  std::string sessionId;
  bool isLoading = true;
  bool isRegistered = false;
  int64_t reconnectDelayMs = 0;
  std::string error;
  PageSize size;
  Brightness displayBrightness = Brightness::Light;
  PageMediaData media;
  ControlMap controls;

  static AppState initial();
  static ControlPtr initialPageControl();

  const Control* control(std::string_view id) const {
    auto p = controls.find(id);
    return p ? p->get() : nullptr;
  }
  ControlPtr controlPtr(std::string_view id) const {
    auto p = controls.find(id);
    return p ? *p : nullptr;
  }

  // Equality over isLoading, error, sessionId and controls (controls compared by value).
  friend bool operator==(const AppState& a, const AppState& b);
};

// What controls that resolve asset or upload addresses need of the state.
struct PageArgsModel {
  std::optional<std::string> pageUri;
  std::string assetsDir;
  static PageArgsModel fromState(const AppState& s) { return {s.pageUri, s.assetsDir}; }
  friend bool operator==(const PageArgsModel&, const PageArgsModel&) = default;
};

// A resolved asset reference: a local file path or an address to fetch.
struct AssetSrc {
  std::string path;
  bool isFile = false;
  friend bool operator==(const AssetSrc&, const AssetSrc&) = default;
};

}  // namespace dorvo
