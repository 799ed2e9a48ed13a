#pragma once
// The desktop window service over one QQuickWindow: the window operations driven by the
// page's window properties, the window snapshot, and bringing the window to the front.
// X11 has no API for a few of them (blur, task-bar progress); those do nothing.
#include <QPointer>
#include <QQuickWindow>
#include <QtGui/QWindow>
#include <optional>

#include "core/ports.h"
#include "core/window/window_service.h"

namespace dorvo {

// Qt's largest window size ("no maximum").
inline constexpr int kWindowSizeMax = (1 << 24) - 1;

class DesktopWindow : public QObject, public WindowService, public WindowPort {
  Q_OBJECT
 public:
  explicit DesktopWindow(QQuickWindow* window);

  QQuickWindow* window() const { return window_; }
  bool preventClose() const { return preventClose_; }

  // WindowPort
  void getWindowMediaData(std::function<void(WindowMediaData)> done) override;
  void toFront() override;
  WindowMediaData windowMediaData() const;

  // WindowService
  void setWindowTitle(const std::string& title) override;
  void setWindowBackgroundColor(const std::string& colorText) override;
  void setWindowSize(std::optional<double> width, std::optional<double> height) override;
  void setWindowMinSize(std::optional<double> width, std::optional<double> height) override;
  void setWindowMaxSize(std::optional<double> width, std::optional<double> height) override;
  void setWindowPosition(std::optional<double> top, std::optional<double> left) override;
  void setWindowOpacity(double opacity) override;
  void setWindowMinimizability(bool value) override;
  void setWindowMaximizability(bool value) override;
  void setWindowResizability(bool value) override;
  void setWindowMovability(bool value) override;
  void setWindowFullScreen(bool value) override;
  void setWindowAlwaysOnTop(bool value) override;
  void setWindowPreventClose(bool value) override;
  void setWindowTitleBarVisibility(bool titleBarHidden, bool buttonsHidden) override;
  void minimizeWindow() override;
  void restoreWindow() override;
  void maximizeWindow() override;
  void unmaximizeWindow() override;
  void showWindow() override;
  void hideWindow() override;
  void focusWindow() override;
  void blurWindow() override;
  void centerWindow() override;
  void setWindowFrameless() override;
  void setWindowProgressBar(double progress) override;
  void setWindowSkipTaskBar(bool value) override;
  void closeWindow() override;
  void destroyWindow() override;

  // Shows and focuses the window unless DORVO_HIDE_WINDOW_ON_START is set (any value).
  void setupDesktop();

 Q_SIGNALS:
  // The user tried to close the window while closing is prevented.
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setFlag(Qt::WindowType flag, bool on);
  void writeMotifHints();
  void sendNetWmState(const char* atom, bool on);
  void applySizeLimits();

  QPointer<QQuickWindow> window_;
  bool preventClose_ = false;
  bool forceClose_ = false;
  bool resizable_ = true, movable_ = true, minimizable_ = true, maximizable_ = true, decorated_ = true;
  bool skipTaskBar_ = false;
  QSize minSize_{0, 0}, maxSize_{kWindowSizeMax, kWindowSizeMax};
  Qt::WindowStates stateBeforeFullScreen_ = Qt::WindowNoState;
};

}  // namespace dorvo
