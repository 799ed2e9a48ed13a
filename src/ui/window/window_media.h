#pragma once
// WindowMedia: turns changes of the desktop window into window events for the store
// ("focus", "blur", "maximize", "unmaximize", "minimize", "restore", "enter-full-screen",
// "leave-full-screen", "resized", "moved", "close"). Size and position changes are reported
// once a drag has settled, as "resized" and "moved".
#include <QObject>
#include <QTimer>

#include "core/store/store.h"
#include "ui/window/desktop_window.h"

namespace dorvo {

class WindowMedia : public QObject {
  Q_OBJECT
 public:
  static constexpr int kSettleMs = 300;

  WindowMedia(DesktopWindow& window, Store& store, QObject* parent = nullptr);

 Q_SIGNALS:
  // Every event reported to the store, for observers and tests.
  void windowEvent(const QString& name);

 private:
  void report(const char* name);
  void onStatesChanged(Qt::WindowStates states);

  DesktopWindow& window_;
  Store& store_;
  Qt::WindowStates lastStates_;
  QTimer resizeSettle_, moveSettle_;
};

}  // namespace dorvo
