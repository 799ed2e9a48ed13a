#pragma once
// PageShell: what the page does for the session, independent of how controls are drawn —
// it reports the initial route "/" (which starts registration), follows the page's "route"
// property, keeps the desktop window in line with the page's window properties, runs the
// page-media and window watchers, and reports the application's lifecycle.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <memory>

#include "core/window/window_update.h"
#include "ui/element/element_tree.h"
#include "ui/shell/app_lifecycle.h"
#include "ui/shell/dorvo_app_services.h"
#include "ui/shell/page_media.h"
#include "ui/window/desktop_window.h"
#include "ui/window/window_media.h"

namespace dorvo {

class PageShell : public QObject {
  Q_OBJECT
 public:
  // `area` is the item the page fills; `window` may be null (no desktop window, e.g. nested).
  // `inheritedThemeMode` is what the page follows when it names no "themeMode".
  PageShell(DorvoAppServices& services, QQuickItem* area, DesktopWindow* window, QQmlEngine& engine,
            const std::string& inheritedThemeMode = "system", QObject* parent = nullptr);

  ElementTree& elements() { return *elements_; }
  LayoutRoot* layoutRoot() const { return layoutRoot_; }
  ~PageShell() override;

  const std::string& route() const { return route_; }
  // Sets the router's route; a different one is dispatched to the store.
  void setRoute(const std::string& route);

 private:
  void onPageChanged();

  DorvoAppServices& services_;
  DesktopWindow* window_;
  std::string route_;
  AppliedWindowValues appliedWindow_;
  ControlPtr lastPage_;
  LayoutRoot* layoutRoot_ = nullptr;
  std::unique_ptr<ElementTree> elements_;
  std::unique_ptr<PageMedia> pageMedia_;
  std::unique_ptr<WindowMedia> windowMedia_;
  std::unique_ptr<AppLifecycle> lifecycle_;
  int subscription_ = 0;
};

}  // namespace dorvo
