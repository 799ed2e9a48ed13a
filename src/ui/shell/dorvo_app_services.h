#pragma once
// DorvoAppServices: everything that belongs to one session with one Python program — the
// store, the session, the settings start-up passed in and the registries shared by controls.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/ports.h"
#include "core/store/store.h"
#include "host/session/dorvo_server.h"

namespace dorvo {

class DorvoAppServices : public QObject {
  Q_OBJECT
 public:
  struct Inputs {
    QString pageUrl;
    QString assetsDir;
    std::optional<bool> hideLoadingPage;
    std::optional<QString> controlId;  // set for a nested application
    std::optional<int64_t> reconnectIntervalMs;
    std::optional<int64_t> reconnectTimeoutMs;
    std::function<void(const QString&)> errorsHandler;  // told about connection give-ups
  };

  // `platform` supplies clipboard, URL launcher, client storage, window and clock; the
  // session and method registry are this container's own.
  DorvoAppServices(Inputs inputs, Ports platform, QObject* parent = nullptr);
  ~DorvoAppServices() override;

  Store& store() { return store_; }
  DorvoServer& server() { return *server_; }
  MethodHandlerRegistry& controlInvokeMethods() { return methodHandlers_; }
  const Inputs& inputs() const { return inputs_; }
  bool hideLoadingPage() const { return inputs_.hideLoadingPage.value_or(false); }

  // Disconnects the session for good.
  void close();

 private:
  void onError(const QString& message);

  Inputs inputs_;
  Store store_{Ports{}};
  MethodHandlerRegistry methodHandlers_;
  std::unique_ptr<DorvoServer> server_;
};

}  // namespace dorvo
