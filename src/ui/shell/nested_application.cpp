/*
 * Builds the application behind a nested control. It first makes a services container from the
 * control's URL, id, reconnect timings and an error callback adapted to std::string. It then makes
 * a page shell drawn into the given area with no desktop window.
 */
#include "ui/shell/nested_application.h"

#include "core/log.h"
#include "ui/shell/dorvo_app_services.h"
#include "ui/shell/page_shell.h"

namespace dorvo {

NestedApplication::NestedApplication(const NestedAppInputs& in, const Ports& platform, QQuickItem* area,
                                     QQmlEngine& engine) {
  if (logEnabled()) debugLog("DorvoApp build: " + in.controlId);
  DorvoAppServices::Inputs inputs;
  inputs.pageUrl = QString::fromStdString(in.url);
  // A set controlId stops DorvoAppServices::onError from raising its own page "error" event.
  inputs.controlId = QString::fromStdString(in.controlId);
  inputs.reconnectIntervalMs = in.reconnectIntervalMs;
  inputs.reconnectTimeoutMs = in.reconnectTimeoutMs;
  if (in.onError) inputs.errorsHandler = [onError = in.onError](const QString& m) { onError(m.toStdString()); };
  Ports ports = platform;
  // DorvoAppServices puts its own server and registry into both fields, so the enclosing
  // application's are not carried over.
  ports.session = nullptr;  // the container makes its own session and method registry
  ports.methodHandlers = nullptr;
  services_ = std::make_unique<DorvoAppServices>(std::move(inputs), ports);
  shell_ = std::make_unique<PageShell>(*services_, area, /*window=*/nullptr, engine, in.inheritedThemeMode);
}

// The page goes before the session it mirrors.
NestedApplication::~NestedApplication() {
  // PageShell unsubscribes from the services' store in its destructor, so that store must still
  // exist at that point.
  shell_.reset();
  services_.reset();
}

// Forwards to the element tree. shell_ is set for the object's whole life after construction.
void NestedApplication::setInheritedThemeMode(const std::string& mode) { shell_->elements().setInheritedThemeMode(mode); }

}  // namespace dorvo
