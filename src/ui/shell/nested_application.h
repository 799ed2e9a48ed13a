#pragma once
// NestedApplication: the application behind a "dorvoapp" control — its own services container
// (store and session) and page shell, drawn into the control's area. It borrows the enclosing
// application's platform services (clipboard, storage, URL launcher, window, clock) but never
// drives the desktop window; its page shows the loading overlay.
#include <QQmlEngine>
#include <memory>

#include "core/ports.h"
#include "ui/element/app_context.h"

class QQuickItem;

namespace dorvo {

class DorvoAppServices;
class PageShell;

class NestedApplication : public NestedApp {
 public:
  NestedApplication(const NestedAppInputs& inputs, const Ports& platform, QQuickItem* area, QQmlEngine& engine);
  ~NestedApplication() override;

  void setInheritedThemeMode(const std::string& mode) override;

 private:
  std::unique_ptr<DorvoAppServices> services_;
  std::unique_ptr<PageShell> shell_;
};

}  // namespace dorvo
