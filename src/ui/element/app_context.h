#pragma once
// AppContext: what the application a tree mirrors tells its controls — whether its page shows
// the loading overlay, the theme mode its page follows when it names none (a nested
// application takes the enclosing page's), and how a nested application ("dorvoapp") opens.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QQuickItem;

namespace dorvo {

// One nested application: its own store, session and page, drawn into an item of the
// enclosing tree. Destroying it closes its session.
class NestedApp {
 public:
  virtual ~NestedApp() = default;
  // The enclosing page's theme mode ("system", "light" or "dark").
  virtual void setInheritedThemeMode(const std::string& mode) = 0;
};

struct NestedAppInputs {
  std::string url;
  std::string controlId;
  std::optional<int64_t> reconnectIntervalMs;
  std::optional<int64_t> reconnectTimeoutMs;
  std::string inheritedThemeMode = "system";
  std::function<void(const std::string&)> onError;  // the session gave up reconnecting
};

struct AppContext {
  bool showsLoadingOverlay = false;
  std::string inheritedThemeMode = "system";
  // Opens a nested application filling `area`; unset where nesting is not available.
  std::function<std::unique_ptr<NestedApp>(const NestedAppInputs&, QQuickItem* area)> openNestedApp;
};

}  // namespace dorvo
