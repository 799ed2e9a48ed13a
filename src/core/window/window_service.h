#pragma once
// The desktop window operations the page drives from its window properties. The host
// implements them over the real window; each runs synchronously and throws on failure.
// Operations with a guard (full screen, minimize, focus…) check the window first and do
// nothing when it is already in the asked state.
#include <optional>
#include <string>

#include "core/model/page_media.h"

namespace dorvo {

class WindowService {
 public:
  virtual ~WindowService() = default;
  virtual void setWindowTitle(const std::string& title) = 0;
  virtual void setWindowBackgroundColor(const std::string& colorText) = 0;
  virtual void setWindowSize(std::optional<double> width, std::optional<double> height) = 0;
  virtual void setWindowMinSize(std::optional<double> width, std::optional<double> height) = 0;
  virtual void setWindowMaxSize(std::optional<double> width, std::optional<double> height) = 0;
  virtual void setWindowPosition(std::optional<double> top, std::optional<double> left) = 0;
  virtual void setWindowOpacity(double opacity) = 0;
  virtual void setWindowMinimizability(bool value) = 0;
  virtual void setWindowMaximizability(bool value) = 0;
  virtual void setWindowResizability(bool value) = 0;
  virtual void setWindowMovability(bool value) = 0;
  virtual void setWindowFullScreen(bool value) = 0;
  virtual void setWindowAlwaysOnTop(bool value) = 0;
  virtual void setWindowPreventClose(bool value) = 0;
  virtual void setWindowTitleBarVisibility(bool titleBarHidden, bool buttonsHidden) = 0;
  virtual void minimizeWindow() = 0;
  virtual void restoreWindow() = 0;
  virtual void maximizeWindow() = 0;
  virtual void unmaximizeWindow() = 0;
  virtual void showWindow() = 0;
  virtual void hideWindow() = 0;
  virtual void focusWindow() = 0;
  virtual void blurWindow() = 0;
  virtual void centerWindow() = 0;
  virtual void setWindowFrameless() = 0;
  virtual void setWindowProgressBar(double progress) = 0;
  virtual void setWindowSkipTaskBar(bool value) = 0;
  virtual void closeWindow() = 0;
  virtual void destroyWindow() = 0;
};

}  // namespace dorvo
