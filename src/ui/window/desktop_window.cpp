/*
 * Drives one QQuickWindow on X11 for the window service and the window port. The setters clamp
 * requested numbers into pixels and apply them through Qt. Resizability, movability, minimize,
 * maximize and decorations are kept in fields and written together as Motif hints over the xcb
 * connection. The event filter installed on the window rewrites those hints and the skip-taskbar
 * state on every Show. The same filter swallows close events while closing is prevented, unless
 * destroyWindow has set the force flag. Min and max sizes are stored apart from the window so that
 * turning resizing back on restores them.
 */
#include "ui/window/desktop_window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "core/decode/safe_numbers.h"
#include "core/log.h"

namespace dorvo {
namespace {

// Bounds coordinates, and caps sizes when no screen is listed; it equals Qt's no-maximum size,
// 2^24 - 1 = 16777215.
constexpr int kMaxWindowPixels = kWindowSizeMax;

void logCall(const char* name) {
  // Debug output is produced only when logging is on, so a disabled log costs one check per call.
  if (logEnabled()) debugLog(name);
}

// A coordinate in window pixels, rounded and kept within what a screen can show.
int toPixels(double v) { return clampedInt(v, -kMaxWindowPixels, kMaxWindowPixels); }

// A window size: not negative, and no larger than the largest screen can show (a window of
// millions of pixels would only make the window system fail).
int sizeToPixels(double v) {
  // virtualSize covers the virtual desktop. With a desktop 3840 by 1080, a request for 5000
  // becomes 3840 and 600 stays 600; with no screens listed the cap falls back to kMaxWindowPixels.
  int largest = 0;
  for (QScreen* screen : QGuiApplication::screens())
    largest = std::max({largest, screen->virtualSize().width(), screen->virtualSize().height()});
  return clampedInt(v, 0, largest > 0 ? largest : kMaxWindowPixels);
}

// Null when the application is not on the X11 platform; the X11 helpers below then return without
// doing anything.
xcb_connection_t* xcbConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// only_if_exists is 0, so the server creates the atom if it is new. A failed request gives
// XCB_ATOM_NONE, and the reply that xcb allocates is freed here.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
  auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  xcb_atom_t atom = reply->atom;
  free(reply);
  return atom;
}

// The Motif window-manager hints, which X11 window managers read for the functions they offer
// (move, resize, minimize, maximize) and the decorations they draw.
enum : uint32_t {
  kMwmHintsFunctions = 1,
  kMwmHintsDecorations = 2,
  kMwmFuncResize = 2,
  kMwmFuncMove = 4,
  kMwmFuncMinimize = 8,
  kMwmFuncMaximize = 16,
  kMwmFuncClose = 32,
  kMwmDecorAll = 1,
};

}  // namespace

// The window is the QObject parent, so this object dies with it. The filter is what intercepts
// close requests and rewrites hints on Show.
DesktopWindow::DesktopWindow(QQuickWindow* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

// window_ is a QPointer and reads as null once the window is gone; the snapshot is then all
// defaults. The position is the frame's, matching setWindowPosition.
WindowMediaData DesktopWindow::windowMediaData() const {
  WindowMediaData m;
  if (!window_) return m;
  const auto states = window_->windowStates();
  m.isMaximized = bool(states & Qt::WindowMaximized);
  m.isMinimized = bool(states & Qt::WindowMinimized);
  m.isFocused = window_->isActive();
  m.isFullScreen = bool(states & Qt::WindowFullScreen);
  m.width = window_->width();
  m.height = window_->height();
  const QPoint pos = window_->framePosition();
  m.top = pos.y();
  m.left = pos.x();
  return m;
}

void DesktopWindow::getWindowMediaData(std::function<void(WindowMediaData)> done) { done(windowMediaData()); }

void DesktopWindow::toFront() {
  if (!window_) return;
  // A minimized window is restored first; raising and activating alone would leave it iconified.
  if (window_->windowStates() & Qt::WindowMinimized) window_->showNormal();
  window_->raise();
  window_->requestActivate();
}

void DesktopWindow::setWindowTitle(const std::string& title) {
  logCall("setWindowTitle()");
  window_->setTitle(QString::fromStdString(title));
}

void DesktopWindow::setWindowBackgroundColor(const std::string& colorText) {
  logCall("setWindowBackgroundColor()");
  // Unparsable colour text leaves the current colour unchanged.
  const QColor color(QString::fromStdString(colorText));
  if (color.isValid()) window_->setColor(color);
}

void DesktopWindow::setWindowSize(std::optional<double> width, std::optional<double> height) {
  logCall("setWindowSize()");
  // A missing dimension keeps the current one, so setWindowSize(std::nullopt, 300) changes only
  // the height.
  window_->resize(width ? sizeToPixels(*width) : window_->width(), height ? sizeToPixels(*height) : window_->height());
}

void DesktopWindow::setWindowMinSize(std::optional<double> width, std::optional<double> height) {
  logCall("setWindowMinSize()");
  // An absent dimension means no minimum (0). sizeToPixels caps each value at the largest screen.
  minSize_ = QSize(width ? sizeToPixels(*width) : 0, height ? sizeToPixels(*height) : 0);
  applySizeLimits();
}

void DesktopWindow::setWindowMaxSize(std::optional<double> width, std::optional<double> height) {
  logCall("setWindowMaxSize()");
  // -1 (absent) means unlimited.
  auto limit = [](std::optional<double> v) { return !v || *v < 0 ? kWindowSizeMax : toPixels(*v); };
  maxSize_ = QSize(limit(width), limit(height));
  applySizeLimits();
}

void DesktopWindow::applySizeLimits() {
  // While not resizable, the window is pinned by making min and max equal to its present size.
  // minSize_ and maxSize_ stay untouched, so they return when resizing is allowed again.
  if (!resizable_) {
    window_->setMinimumSize(window_->size());
    window_->setMaximumSize(window_->size());
    return;
  }
  window_->setMinimumSize(minSize_);
  window_->setMaximumSize(maxSize_);
}

void DesktopWindow::setWindowPosition(std::optional<double> top, std::optional<double> left) {
  logCall("setWindowPosition()");
  const QPoint current = window_->framePosition();
  // An absent coordinate keeps the current frame position.
  window_->setFramePosition(QPoint(left ? toPixels(*left) : current.x(), top ? toPixels(*top) : current.y()));
}

void DesktopWindow::setWindowOpacity(double opacity) {
  logCall("setWindowOpacity()");
  window_->setOpacity(clampedReal(opacity, 0, 1, 1));
}

void DesktopWindow::setWindowMinimizability(bool value) {
  logCall("setWindowMinimizability()");
  // These flags only feed writeMotifHints, which rebuilds the whole hint from all of them each
  // time.
  minimizable_ = value;
  writeMotifHints();
}

void DesktopWindow::setWindowMaximizability(bool value) {
  logCall("setWindowMaximizability()");
  maximizable_ = value;
  writeMotifHints();
}

void DesktopWindow::setWindowResizability(bool value) {
  logCall("setWindowResizability()");
  resizable_ = value;
  // Resizability affects both the Qt size limits and the Motif resize bit, so both are refreshed.
  applySizeLimits();
  writeMotifHints();
}

void DesktopWindow::setWindowMovability(bool value) {
  logCall("setWindowMovability()");
  movable_ = value;
  writeMotifHints();
}

void DesktopWindow::setWindowFullScreen(bool value) {
  const bool isFull = window_->windowStates() & Qt::WindowFullScreen;
  if (isFull == value) return;
  logCall("setWindowFullScreen()");
  if (value) {
    // The states other than full screen are remembered, so leaving full screen returns to, for
    // example, Maximized rather than a plain window.
    stateBeforeFullScreen_ = window_->windowStates() & ~Qt::WindowFullScreen;
    window_->showFullScreen();
  } else {
    window_->setWindowStates(stateBeforeFullScreen_);
  }
}

void DesktopWindow::setWindowAlwaysOnTop(bool value) {
  if (bool(window_->flags() & Qt::WindowStaysOnTopHint) == value) return;
  logCall("setWindowAlwaysOnTop()");
  // The private setFlag keeps a shown window shown and rewrites the Motif hints after the change.
  setFlag(Qt::WindowStaysOnTopHint, value);
}

void DesktopWindow::setWindowPreventClose(bool value) {
  logCall("setWindowPreventClose()");
  // eventFilter reads this on each Close event; the attempt is then reported through
  // closeRequested.
  preventClose_ = value;
}

void DesktopWindow::setWindowTitleBarVisibility(bool titleBarHidden, bool /*buttonsHidden*/) {
  logCall("setWindowTitleBarVisibility()");
  // X11 decorations come whole from the window manager: a hidden title bar is an undecorated
  // window; the buttons go with it.
  decorated_ = !titleBarHidden;
  // writeMotifHints turns decorated_ into the decorations field: all decorations or none.
  writeMotifHints();
}

void DesktopWindow::minimizeWindow() {
  if (window_->windowStates() & Qt::WindowMinimized) return;
  logCall("minimizeWindow()");
  window_->showMinimized();
}

void DesktopWindow::restoreWindow() {
  if (!(window_->windowStates() & Qt::WindowMinimized)) return;
  logCall("restoreWindow()");
  window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
  window_->showNormal();
}

void DesktopWindow::maximizeWindow() {
  if (window_->windowStates() & Qt::WindowMaximized) return;
  logCall("maximizeWindow()");
  window_->showMaximized();
}

void DesktopWindow::unmaximizeWindow() {
  if (!(window_->windowStates() & Qt::WindowMaximized)) return;
  logCall("unmaximizeWindow()");
  window_->showNormal();
}

void DesktopWindow::showWindow() {
  if (window_->isVisible()) return;
  logCall("showWindow()");
  window_->show();
}

void DesktopWindow::hideWindow() {
  if (!window_->isVisible()) return;
  logCall("hideWindow()");
  window_->hide();
}

void DesktopWindow::focusWindow() {
  // Activation is not requested for a minimized window; toFront is the path that restores and then
  // activates.
  if (window_->isActive() || (window_->windowStates() & Qt::WindowMinimized)) return;
  logCall("focusWindow()");
  window_->requestActivate();
}

void DesktopWindow::blurWindow() {
  if (!window_->isActive()) return;
  // X11 offers no way for a client to give up focus without naming another window.
  logCall("blurWindow()");
}

void DesktopWindow::centerWindow() {
  logCall("centerWindow()");
  // The window's own screen is preferred, then the primary one; with neither there is nothing to
  // centre on.
  QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = window_->frameGeometry();
  // An available area of 0,0 1920x1080 has its centre at (959, 539) by QRect's rounding, so an
  // 800x600 frame is placed at (559, 239).
  window_->setFramePosition(available.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void DesktopWindow::setWindowFrameless() {
  logCall("setWindowFrameless()");
  // While this flag is set, the Motif decorations field is 0 whatever decorated_ holds.
  setFlag(Qt::FramelessWindowHint, true);
}

void DesktopWindow::setWindowProgressBar(double) {
  // No task-bar progress on X11.
  logCall("setWindowProgressBar()");
}

void DesktopWindow::setWindowSkipTaskBar(bool value) {
  logCall("setWindowSkipTaskBar()");
  skipTaskBar_ = value;
  // While the window is hidden the value is only recorded; the Show branch of eventFilter sends it
  // once the window is mapped.
  if (window_->isVisible()) sendNetWmState("_NET_WM_STATE_SKIP_TASKBAR", value);
}

void DesktopWindow::closeWindow() {
  logCall("closeWindow()");
  window_->close();
}

void DesktopWindow::destroyWindow() {
  logCall("destroyWindow()");
  // forceClose_ lets this close pass eventFilter even while closing is prevented. The native
  // window is then destroyed and the event loop is told to quit.
  forceClose_ = true;
  window_->close();
  window_->destroy();
  QCoreApplication::quit();
}

void DesktopWindow::setupDesktop() {
  // Only the variable's presence counts, so even an empty value keeps the window hidden. The value
  // itself is read only for the log, which prints null when the variable is unset.
  const QByteArray hide = qgetenv("DORVO_HIDE_WINDOW_ON_START");
  const bool isSet = qEnvironmentVariableIsSet("DORVO_HIDE_WINDOW_ON_START");
  if (logEnabled()) debugLog("hideWindowOnStart: " + (isSet ? hide.toStdString() : std::string("null")));
  if (isSet) return;
  window_->show();
  window_->requestActivate();
}

bool DesktopWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    // Ignoring the event and returning true stops Qt from closing the window. WindowMedia turns
    // the closeRequested signal into a "close" event.
    if (event->type() == QEvent::Close && preventClose_ && !forceClose_) {
      event->ignore();
      Q_EMIT closeRequested();
      return true;
    }
    if (event->type() == QEvent::Show) {
      // Window-manager hints are lost when the window is (re)mapped; write them again.
      writeMotifHints();
      if (skipTaskBar_) sendNetWmState("_NET_WM_STATE_SKIP_TASKBAR", true);
    }
  }
  // The base filter returns false, so every other event, Show included, still reaches the window.
  return QObject::eventFilter(watched, event);
}

void DesktopWindow::setFlag(Qt::WindowType flag, bool on) {
  // Visibility is sampled before the flag change, so a window that the change hid is shown again.
  const bool visible = window_->isVisible();
  window_->setFlag(flag, on);
  if (visible && !window_->isVisible()) window_->show();
  writeMotifHints();
}

void DesktopWindow::writeMotifHints() {
  xcb_connection_t* c = xcbConnection();
  // Without a native handle there is no X window yet; the Show event writes the hints once there
  // is one.
  if (!c || !window_ || !window_->handle()) return;
  // Close is always offered. With resizable_ false and the other flags true, functions is
  // 32|4|8|16 = 60.
  uint32_t functions = kMwmFuncClose;
  if (resizable_) functions |= kMwmFuncResize;
  if (movable_) functions |= kMwmFuncMove;
  if (minimizable_) functions |= kMwmFuncMinimize;
  if (maximizable_) functions |= kMwmFuncMaximize;
  const bool frameless = window_->flags() & Qt::FramelessWindowHint;
  // The five 32-bit fields are flags, functions, decorations, input mode and status; the flags
  // word marks only functions and decorations as set.
  const uint32_t hints[5] = {kMwmHintsFunctions | kMwmHintsDecorations, functions,
                             (decorated_ && !frameless) ? kMwmDecorAll : 0u, 0, 0};
  const xcb_atom_t atom = internAtom(c, "_MOTIF_WM_HINTS");
  // REPLACE overwrites the whole property. The atom serves as both the property name and its type,
  // with 5 items of format 32.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window_->winId()), atom, atom, 32, 5, hints);
  xcb_flush(c);
}

void DesktopWindow::sendNetWmState(const char* stateAtom, bool on) {
  xcb_connection_t* c = xcbConnection();
  if (!c || !window_) return;
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = xcb_window_t(window_->winId());
  ev.type = internAtom(c, "_NET_WM_STATE");
  // data32[2], the optional second property, stays 0 from the value-initialisation.
  ev.data.data32[0] = on ? 1 : 0;  // _NET_WM_STATE_ADD / _REMOVE
  ev.data.data32[1] = internAtom(c, stateAtom);
  ev.data.data32[3] = 1;  // a normal application
  // The message goes to the first screen's root window with the substructure masks, where EWMH
  // window managers take state requests.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ev));
  xcb_flush(c);
}

}  // namespace dorvo
