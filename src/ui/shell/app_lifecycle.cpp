/*
 * Derives one of three lifecycle states from a QWindow and turns each change of state into an
 * ordered list of transition names for the send callback. AppLifecycle reads the state at
 * construction and reads it again whenever the window's activity, window state or visibility
 * changes. It sends the transitions between the old and new state, then stores the new one.
 */
#include "ui/shell/app_lifecycle.h"

namespace dorvo {

std::vector<std::string> lifecycleTransitions(LifecycleState from, LifecycleState to) {
  using S = LifecycleState;
  if (from == to) return {};
  switch (to) {
    // Example: Hidden to Resumed sends "show" then "resume", while Inactive to Resumed sends only
    // "resume".
    case S::Resumed: return from == S::Hidden ? std::vector<std::string>{"show", "resume"} : std::vector<std::string>{"resume"};
    case S::Inactive: return {from == S::Hidden ? "show" : "inactive"};
    case S::Hidden: return from == S::Resumed ? std::vector<std::string>{"inactive", "hide"} : std::vector<std::string>{"hide"};
  }
  return {};
}

LifecycleState lifecycleStateOf(const QWindow& window) {
  // Minimized takes precedence over activity, so a minimized window that still reports itself
  // active counts as Hidden.
  if (window.windowStates().testFlag(Qt::WindowMinimized) || !window.isVisible()) return LifecycleState::Hidden;
  return window.isActive() ? LifecycleState::Resumed : LifecycleState::Inactive;
}

AppLifecycle::AppLifecycle(QWindow& window, Send send, QObject* parent)
    : QObject(parent), window_(&window), send_(std::move(send)), state_(lifecycleStateOf(window)) {
  connect(&window, &QWindow::activeChanged, this, &AppLifecycle::check);
  connect(&window, &QWindow::windowStateChanged, this, &AppLifecycle::check);
  connect(&window, &QWindow::visibleChanged, this, &AppLifecycle::check);
}

void AppLifecycle::check() {
  // window_ is a QPointer and becomes null once the window is destroyed.
  if (!window_) return;
  const LifecycleState next = lifecycleStateOf(*window_);
  for (const std::string& transition : lifecycleTransitions(state_, next)) send_(transition);
  state_ = next;
}

}  // namespace dorvo
