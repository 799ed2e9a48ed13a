#include "ui/shell/dorvo_app_services.h"

namespace dorvo {

DorvoAppServices::DorvoAppServices(Inputs inputs, Ports platform, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)) {
  DorvoServer::Options options;
  options.reconnectIntervalMs = inputs_.reconnectIntervalMs;
  options.reconnectTimeoutMs = inputs_.reconnectTimeoutMs;
  options.clock = platform.clock;
  if (inputs_.errorsHandler) options.errorsHandler = [this](const QString& m) { onError(m); };
  server_ = std::make_unique<DorvoServer>(store_, methodHandlers_, std::move(options));

  Ports ports = platform;
  ports.session = server_.get();
  ports.methodHandlers = &methodHandlers_;
  store_.setPorts(ports);
  // No connection yet: the page's first route starts registration.
  store_.dispatch(PageLoadAction{inputs_.pageUrl.toStdString(), inputs_.assetsDir.toStdString()});
}

DorvoAppServices::~DorvoAppServices() { close(); }

void DorvoAppServices::close() {
  if (server_) server_->disconnect();
}

void DorvoAppServices::onError(const QString& message) {
  inputs_.errorsHandler(message);
  // A top-level application tells its own server once the page is registered; a nested one is
  // reported by its control in the enclosing application.
  if (!inputs_.controlId && store_.state().isRegistered)
    server_->triggerControlEvent("page", "error", message.toStdString());
}

}  // namespace dorvo
