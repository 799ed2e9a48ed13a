#pragma once
// DorvoServer: the client's end of one session with the Python program. It owns the
// transport of the current attempt, registers (again after every reconnect, with the stored
// session id), turns each received message into one store action, sends events and property
// changes on behalf of controls, and runs the reconnect policy.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/control_backend.h"
#include "core/ports.h"
#include "core/store/store.h"
#include "host/session/server_protocol.h"

namespace dorvo {

class DorvoServer : public QObject, public SessionPort, public DorvoControlBackend {
  Q_OBJECT
 public:
  struct Options {
    std::optional<int64_t> reconnectIntervalMs;  // none: the transport's default
    std::optional<int64_t> reconnectTimeoutMs;   // none: never give up
    std::function<void(const QString& message)> errorsHandler;
    ClockPort* clock = nullptr;                  // none: the system clock (also the transports')
    TransportOptions transport;                  // message and write limits, liveness
    // Builds the transport of each attempt; none: DorvoServerProtocol::create. Tests inject fakes.
    std::function<std::unique_ptr<DorvoServerProtocol>(const QString&, DorvoServerProtocol::OnDisconnect,
                                                       DorvoServerProtocol::OnMessage)>
        protocolFactory;
  };

  static constexpr const char* kTimeoutMessage = "Error connecting to a Dorvo service in a timely manner.";

  DorvoServer(Store& store, MethodHandlerRegistry& methodHandlers, Options options);
  ~DorvoServer() override;

  // SessionPort
  void connect(const std::string& address) override;
  void registerWebClient(const RegisterWebClientRequest& values) override;
  void registerWebClientInternal() override;

  // SessionPort and DorvoControlBackend
  void triggerControlEvent(const std::string& controlId, const std::string& eventName,
                           const std::string& eventData = "") override;
  void updateControlState(const std::string& controlId, const StringPairs& props, bool client = true,
                          bool server = true) override;

  // DorvoControlBackend
  void subscribeMethods(const std::string& controlId, MethodHandler handler) override;
  void unsubscribeMethods(const std::string& controlId) override;

  // Hands an encoded message to the current transport; dropped without one.
  void send(const std::string& text);
  // Stops for good: closes the transport, cancels a pending reconnect, ignores later connects.
  void disconnect();

  bool isReconnectPending() const { return reconnectTimer_.isActive(); }
  const std::string& address() const { return address_; }

 private:
  void onMessage(std::string&& text);
  void onDisconnect();
  int64_t nowMs() const;

  Store& store_;
  MethodHandlerRegistry& methodHandlers_;
  Options options_;
  std::unique_ptr<DorvoServerProtocol> protocol_;
  bool disconnecting_ = false;
  std::string address_;
  RegisterWebClientRequest registration_;
  int64_t reconnectStartMs_ = 0;
  int attempt_ = 0;
  QTimer reconnectTimer_;
};

}  // namespace dorvo
