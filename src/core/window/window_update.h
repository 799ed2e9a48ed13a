#pragma once
// Keeps the desktop window in line with the page control's window properties. Every value
// is applied only when it differs from the one applied last, so a property the server sends
// again unchanged does not act twice; "windowCenter" and "windowClose" act on each new text.
#include <optional>
#include <string>

#include "core/model/control.h"
#include "core/window/window_service.h"

namespace dorvo {

// The page's window properties, decoded.
struct WindowProperties {
  std::string title;
  std::optional<std::string> bgcolor;
  std::optional<double> width, height, minWidth, minHeight, maxWidth, maxHeight, top, left, opacity, progressBar;
  std::optional<std::string> center, close;
  std::optional<bool> fullScreen, minimized, maximized, minimizable, maximizable, alwaysOnTop, resizable, movable,
      preventClose, titleBarHidden, visible, focused, destroy, skipTaskBar, frameless;
  bool titleBarButtonsHidden = false;

  static WindowProperties fromPage(const Control& page);
};

// The values applied last, one slot per property (none until first applied).
struct AppliedWindowValues {
  std::optional<std::string> title, bgcolor;
  std::optional<double> width, height, minWidth, minHeight, maxWidth, maxHeight, top, left, opacity, progressBar;
  std::optional<std::string> center, close;
  std::optional<bool> fullScreen, minimized, maximized, minimizable, maximizable, alwaysOnTop, resizable, movable,
      preventClose, titleBarHidden, visible, focused, skipTaskBar, frameless;
};

// Runs the update steps in order against the window. Each value is stored right after its
// operation; an operation that throws ends this update (the exception propagates) and the
// remaining steps wait for the next page change. Calls are synchronous and strictly ordered,
// so a command never runs twice however page changes interleave.
void applyWindowProperties(const WindowProperties& props, AppliedWindowValues& applied, WindowService& window);

}  // namespace dorvo
