/*
 * Reads the page control's window attributes into a WindowProperties record and pushes what
 * changed into a WindowService, keeping what it applied in an AppliedWindowValues object that the
 * caller passes to every update; that object is the only state carried between updates. Each page
 * change calls fromPage, then applyWindowProperties. The steps run in a fixed order: title and
 * colour, sizes, position, window flags and states, visibility, focus, centring, frame, progress
 * bar, task bar, close and destroy. Size and position wait while the window is full screen,
 * maximized or minimized, and position also waits while centring is requested.
 */
#include "core/window/window_update.h"

#include "core/json/json_writer.h"
#include "core/log.h"

namespace dorvo {
namespace {

// Gives "null" for a missing number, so a size given only as a width logs its height as null.
std::string numberText(std::optional<double> v) { return v ? formatNumber(*v) : "null"; }

void logLine(const std::string& line) {
  // The caller has already built the text; this only decides whether it is written.
  if (logEnabled()) debugLog(line);
}

// Runs `op` when `current` differs from `last`, then stores it.
template <class T, class Op>
void onChange(const std::optional<T>& current, std::optional<T>& last, Op op) {
  // Two empty optionals compare equal, so a property that is absent and was never applied does
  // nothing. A property that goes from a value to absent still runs `op` and records the absence.
  if (current == last) return;
  op();
  // Stored only after `op` returns, so when `op` throws the old value stays and the next update
  // tries the same operation again.
  last = current;
}

}  // namespace

// Only title and titleBarButtonsHidden are read with explicit fallbacks ("" and false); the others
// keep whatever the page accessors return for a missing attribute.
WindowProperties WindowProperties::fromPage(const Control& page) {
  WindowProperties p;
  p.title = page.attrString("title", "");
  p.bgcolor = page.attrString("windowBgcolor");
  p.width = page.attrDouble("windowWidth");
  p.height = page.attrDouble("windowHeight");
  p.minWidth = page.attrDouble("windowMinWidth");
  p.minHeight = page.attrDouble("windowMinHeight");
  p.maxWidth = page.attrDouble("windowMaxWidth");
  p.maxHeight = page.attrDouble("windowMaxHeight");
  p.top = page.attrDouble("windowTop");
  p.left = page.attrDouble("windowLeft");
  p.opacity = page.attrDouble("windowOpacity");
  p.progressBar = page.attrDouble("windowProgressBar");
  p.center = page.attrString("windowCenter");
  p.close = page.attrString("windowClose");
  p.fullScreen = page.attrBool("windowFullScreen");
  p.minimized = page.attrBool("windowMinimized");
  p.maximized = page.attrBool("windowMaximized");
  p.minimizable = page.attrBool("windowMinimizable");
  p.maximizable = page.attrBool("windowMaximizable");
  p.alwaysOnTop = page.attrBool("windowAlwaysOnTop");
  p.resizable = page.attrBool("windowResizable");
  p.movable = page.attrBool("windowMovable");
  p.preventClose = page.attrBool("windowPreventClose");
  p.titleBarHidden = page.attrBool("windowTitleBarHidden");
  p.visible = page.attrBool("windowVisible");
  p.focused = page.attrBool("windowFocused");
  p.destroy = page.attrBool("windowDestroy");
  p.skipTaskBar = page.attrBool("windowSkipTaskBar");
  p.frameless = page.attrBool("windowFrameless");
  p.titleBarButtonsHidden = page.attrBool("windowTitleBarButtonsHidden", false);
  return p;
}

void applyWindowProperties(const WindowProperties& p, AppliedWindowValues& a, WindowService& w) {
  // An absent flag counts as false here, so size and position are held back only when the page
  // explicitly says true.
  const bool fullScreen = p.fullScreen == true, maximized = p.maximized == true, minimized = p.minimized == true;

  // Wrapping the title makes the first update set it even when it is "", because a.title starts
  // empty.
  onChange(std::optional<std::string>(p.title), a.title, [&] { w.setWindowTitle(p.title); });
  if (p.bgcolor) onChange(p.bgcolor, a.bgcolor, [&] { w.setWindowBackgroundColor(*p.bgcolor); });

  // Width and height travel as a pair: a change in either sends both. For example, with 800×600
  // applied and the page now giving 800×700, setWindowSize(800, 700) runs. While the window is
  // maximized the new size is not stored, so it is applied on the first later update after the
  // window leaves that state.
  if ((p.width || p.height) && (p.width != a.width || p.height != a.height) && !fullScreen && !maximized &&
      !minimized) {
    logLine("setWindowSize: " + numberText(p.width) + ", " + numberText(p.height));
    w.setWindowSize(p.width, p.height);
    a.width = p.width;
    a.height = p.height;
  }
  // Min and max sizes are applied whatever state the window is in.
  if ((p.minWidth || p.minHeight) && (p.minWidth != a.minWidth || p.minHeight != a.minHeight)) {
    logLine("setWindowMinSize: " + numberText(p.minWidth) + ", " + numberText(p.minHeight));
    w.setWindowMinSize(p.minWidth, p.minHeight);
    a.minWidth = p.minWidth;
    a.minHeight = p.minHeight;
  }
  if ((p.maxWidth || p.maxHeight) && (p.maxWidth != a.maxWidth || p.maxHeight != a.maxHeight)) {
    logLine("setWindowMaxSize: " + numberText(p.maxWidth) + ", " + numberText(p.maxHeight));
    w.setWindowMaxSize(p.maxWidth, p.maxHeight);
    a.maxWidth = p.maxWidth;
    a.maxHeight = p.maxHeight;
  }
  // Any non-empty centre text counts as a request, and the position step below then yields to
  // centring.
  const bool centerRequested = p.center && !p.center->empty();
  if ((p.top || p.left) && (p.top != a.top || p.left != a.left) && !fullScreen && !centerRequested && !maximized &&
      !minimized) {
    logLine("setWindowPosition: " + numberText(p.top) + ", " + numberText(p.left));
    w.setWindowPosition(p.top, p.left);
    a.top = p.top;
    a.left = p.left;
  }
  if (p.opacity) onChange(p.opacity, a.opacity, [&] { w.setWindowOpacity(*p.opacity); });
  if (p.minimizable) onChange(p.minimizable, a.minimizable, [&] { w.setWindowMinimizability(*p.minimizable); });
  // Not guarded by presence: restoreWindow runs only when both minimized and maximized are
  // explicitly false. Leaving minimized while maximized is true is left to the maximize step
  // below, and a change to absent makes no call.
  onChange(p.minimized, a.minimized, [&] {
    if (p.minimized == true)
      w.minimizeWindow();
    else if (p.minimized == false && p.maximized == false)
      w.restoreWindow();
  });
  if (p.maximizable) onChange(p.maximizable, a.maximizable, [&] { w.setWindowMaximizability(*p.maximizable); });
  onChange(p.maximized, a.maximized, [&] {
    if (p.maximized == true)
      w.maximizeWindow();
    else if (p.maximized == false)
      w.unmaximizeWindow();
  });
  if (p.resizable) onChange(p.resizable, a.resizable, [&] { w.setWindowResizability(*p.resizable); });
  if (p.movable) onChange(p.movable, a.movable, [&] { w.setWindowMovability(*p.movable); });
  if (p.fullScreen) onChange(p.fullScreen, a.fullScreen, [&] { w.setWindowFullScreen(*p.fullScreen); });
  if (p.alwaysOnTop) onChange(p.alwaysOnTop, a.alwaysOnTop, [&] { w.setWindowAlwaysOnTop(*p.alwaysOnTop); });
  if (p.preventClose) onChange(p.preventClose, a.preventClose, [&] { w.setWindowPreventClose(*p.preventClose); });
  // The buttons flag only goes out together with titleBarHidden; a change to the buttons flag
  // alone triggers nothing.
  if (p.titleBarHidden)
    onChange(p.titleBarHidden, a.titleBarHidden,
             [&] { w.setWindowTitleBarVisibility(*p.titleBarHidden, p.titleBarButtonsHidden); });
  onChange(p.visible, a.visible, [&] {
    if (p.visible == true)
      w.showWindow();
    else if (p.visible == false)
      w.hideWindow();
  });
  onChange(p.focused, a.focused, [&] {
    if (p.focused == true)
      w.focusWindow();
    else if (p.focused == false)
      w.blurWindow();
  });
  // Compares the whole text, so the same text sent again does not centre twice. While full screen
  // the text is not recorded, so centring happens on the first later update outside full screen.
  if (p.center != a.center && !fullScreen) {
    w.centerWindow();
    a.center = p.center;
  }
  onChange(p.frameless, a.frameless, [&] {
    // Only a change to true makes a call; a change to false is recorded without any call.
    if (p.frameless == true) w.setWindowFrameless();
  });
  if (p.progressBar) onChange(p.progressBar, a.progressBar, [&] { w.setWindowProgressBar(*p.progressBar); });
  if (p.skipTaskBar) onChange(p.skipTaskBar, a.skipTaskBar, [&] { w.setWindowSkipTaskBar(*p.skipTaskBar); });
  // Only a new, non-empty text is a close command: clearing the property must not close the
  // window a second time.
  if (p.close != a.close) {
    if (p.close && !p.close->empty()) w.closeWindow();
    a.close = p.close;
  }
  // Not recorded in `a`, so every update made while this is true calls destroyWindow again.
  if (p.destroy == true) w.destroyWindow();
}

}  // namespace dorvo
