/*
 * Sets up a page's shell: a layout root kept at the area's size, the element tree mounted into it,
 * and a store subscription that reacts to the "page" control. It also starts the page-media
 * watcher and, with a desktop window, the window-media watcher and lifecycle reporter. The
 * constructor ends by applying the current page and dispatching route "/". route_ holds the last
 * route dispatched or adopted, so a repeated route is not dispatched again.
 */
#include "ui/shell/page_shell.h"

#include "core/log.h"
#include "ui/controls/families.h"
#include "ui/layout/layout_root.h"
#include "ui/shell/nested_application.h"

namespace dorvo {

PageShell::PageShell(DorvoAppServices& services, QQuickItem* area, DesktopWindow* window, QQmlEngine& engine,
                     const std::string& inheritedThemeMode, QObject* parent)
    : QObject(parent), services_(services), window_(window) {
  Store& store = services.store();
  // The element tree renders the page into a layout root that fills the area.
  layoutRoot_ = new LayoutRoot(area);
  // The root is parented to the area but deleted explicitly in the destructor, so QML must not
  // collect it.
  QQmlEngine::setObjectOwnership(layoutRoot_, QQmlEngine::CppOwnership);
  auto fill = [this, area] { layoutRoot_->setSize(area->size()); };
  connect(area, &QQuickItem::widthChanged, this, fill);
  connect(area, &QQuickItem::heightChanged, this, fill);
  fill();
  elements_ = std::make_unique<ElementTree>(store, services.server(), engine, builtInControls());
  AppContext app;
  app.showsLoadingOverlay = !services.hideLoadingPage();
  app.inheritedThemeMode = inheritedThemeMode;
  // Nested applications receive this store's ports, and NestedApplication then clears their
  // session and registry.
  app.openNestedApp = [&store, &engine](const NestedAppInputs& inputs, QQuickItem* nestedArea) {
    return std::unique_ptr<NestedApp>(std::make_unique<NestedApplication>(inputs, store.ports(), nestedArea, engine));
  };
  elements_->setAppContext(std::move(app));
  elements_->mountRoot(layoutRoot_);
  subscription_ = store.subscribe([this](const AppState&, const ChangedIds& changed) {
    if (changed.contains("page")) onPageChanged();
  });
  pageMedia_ = std::make_unique<PageMedia>(area, store, window);
  if (window) windowMedia_ = std::make_unique<WindowMedia>(*window, store);
  if (window && window->window()) {
    // Lifecycle changes before registration have no one to hear them.
    lifecycle_ = std::make_unique<AppLifecycle>(*window->window(), [this](const std::string& transition) {
      // Transitions are dropped, not queued, while the page is unregistered.
      if (services_.store().state().isRegistered)
        services_.server().triggerControlEvent("page", "app_lifecycle_state_change", transition);
    });
  }
  // Picks up a page already in the store. lastPage_ then keeps the next notification from
  // repeating this work.
  onPageChanged();
  // The desktop's initial route; the first route starts registration and the connection.
  setRoute("/");
}

PageShell::~PageShell() {
  services_.store().unsubscribe(subscription_);
  // The tree goes before the layout root it was mounted into.
  elements_.reset();
  delete layoutRoot_;
}

void PageShell::setRoute(const std::string& route) {
  // An unchanged route is a no-op, so adopting the page's own route in onPageChanged does not
  // dispatch it back.
  if (route == route_) return;
  route_ = route;
  if (logEnabled()) debugLog("Route changed to: " + route);
  try {
    services_.store().dispatch(SetPageRouteAction{route});
  } catch (const std::exception& e) {
    if (logEnabled()) debugLog(std::string("Route change rejected: ") + e.what());
  }
}

void PageShell::onPageChanged() {
  ControlPtr page = services_.store().state().controlPtr("page");
  // Only a new page pointer is processed; the same pointer means nothing here needs redoing.
  if (!page || page == lastPage_) return;
  lastPage_ = page;
  // Example: a page whose "route" is "/settings" while route_ is "/" moves the router there and
  // dispatches it.
  if (auto route = page->attrString("route"); route && *route != route_) setRoute(*route);
  if (!window_) return;
  try {
    // appliedWindow_ is passed to every call and kept between them.
    applyWindowProperties(WindowProperties::fromPage(*page), appliedWindow_, *window_);
  } catch (const std::exception& e) {
    // The remaining steps wait for the next page change.
    if (logEnabled()) debugLog(std::string("Window update stopped: ") + e.what());
  }
}

}  // namespace dorvo
