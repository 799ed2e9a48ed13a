#pragma once
// AppLifecycle: reports the application's lifecycle to the server as the page event
// "app_lifecycle_state_change" from what the desktop window does. The window's state maps onto
// three lifecycle states — resumed (active), inactive (shown, not active) and hidden
// (minimized) — and each change is reported as the transitions passed through on the way:
// activation "resume" (after "show" when it was hidden), deactivation "inactive", minimizing
// "inactive" then "hide", restoring a minimized window "show".
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

namespace dorvo {

enum class LifecycleState { Resumed, Inactive, Hidden };

// The transitions reported on the way from `from` to `to` (none when they are the same).
std::vector<std::string> lifecycleTransitions(LifecycleState from, LifecycleState to);
// The lifecycle state of a window.
LifecycleState lifecycleStateOf(const QWindow& window);

class AppLifecycle : public QObject {
  Q_OBJECT
 public:
  using Send = std::function<void(const std::string& transition)>;
  AppLifecycle(QWindow& window, Send send, QObject* parent = nullptr);

 private:
  void check();

  QPointer<QWindow> window_;
  Send send_;
  LifecycleState state_;
};

}  // namespace dorvo
