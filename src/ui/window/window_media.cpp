/*
 * Turns window signals into named events for the store. Size and position signals restart two
 * single-shot timers, so a drag reports one "resized" or "moved" after kSettleMs of quiet. Focus,
 * state changes and prevented closes report at once. Each report dispatches a WindowEventAction
 * carrying a fresh DesktopWindow snapshot, then emits windowEvent.
 */
#include "ui/window/window_media.h"

#include "core/log.h"

namespace dorvo {

WindowMedia::WindowMedia(DesktopWindow& window, Store& store, QObject* parent)
    : QObject(parent), window_(window), store_(store), lastStates_(window.window()->windowStates()) {
  QQuickWindow* w = window.window();
  for (QTimer* t : {&resizeSettle_, &moveSettle_}) {
    t->setSingleShot(true);
    t->setInterval(kSettleMs);
  }
  connect(&resizeSettle_, &QTimer::timeout, this, [this] { report("resized"); });
  connect(&moveSettle_, &QTimer::timeout, this, [this] { report("moved"); });
  auto resized = [this] { resizeSettle_.start(); };
  auto moved = [this] { moveSettle_.start(); };
  connect(w, &QWindow::widthChanged, this, resized);
  connect(w, &QWindow::heightChanged, this, resized);
  connect(w, &QWindow::xChanged, this, moved);
  connect(w, &QWindow::yChanged, this, moved);
  connect(w, &QWindow::activeChanged, this, [this, w] { report(w->isActive() ? "focus" : "blur"); });
  connect(w, &QWindow::windowStateChanged, this, [this, w] { onStatesChanged(w->windowStates()); });
  connect(&window, &DesktopWindow::closeRequested, this, [this] { report("close"); });
}

void WindowMedia::onStatesChanged(Qt::WindowStates states) {
  // From Maximized to FullScreen, added is FullScreen and removed is Maximized, so "unmaximize"
  // then "enter-full-screen" are reported, in table order.
  const Qt::WindowStates added = states & ~lastStates_, removed = lastStates_ & ~states;
  lastStates_ = states;
  struct Transition { Qt::WindowState state; const char* on; const char* off; };
  static constexpr Transition kTransitions[] = {
      {Qt::WindowMaximized, "maximize", "unmaximize"},
      {Qt::WindowMinimized, "minimize", "restore"},
      {Qt::WindowFullScreen, "enter-full-screen", "leave-full-screen"},
  };
  for (const auto& t : kTransitions) {
    if (added & t.state) report(t.on);
    if (removed & t.state) report(t.off);
  }
}

void WindowMedia::report(const char* name) {
  if (logEnabled()) debugLog(std::string("Window event: ") + name);
  // A dispatch that throws is logged and swallowed; windowEvent is emitted either way.
  try {
    store_.dispatch(WindowEventAction{name, window_.windowMediaData()});
  } catch (const std::exception& e) {
    if (logEnabled()) debugLog(std::string("Window event rejected: ") + e.what());
  }
  Q_EMIT windowEvent(QString::fromLatin1(name));
}

}  // namespace dorvo
