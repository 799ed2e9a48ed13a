#pragma once
// The WebSocket transport: every text frame is one message. Used for "http(s)://" page
// addresses; the endpoint is "<path>/ws" on the same authority (ws or wss).
#include <QWebSocket>

#include "host/session/server_protocol.h"

namespace dorvo {

class DorvoWebSocketServerProtocol : public DorvoServerProtocol {
  Q_OBJECT
 public:
  DorvoWebSocketServerProtocol(const QString& address, OnDisconnect onDisconnect, OnMessage onMessage);
  ~DorvoWebSocketServerProtocol() override;

  void connect(ConnectDone done) override;
  void send(const std::string& text) override;
  void disconnect() override;

  const QString& url() const { return url_; }

 private:
  void open();
  void finishConnect(std::optional<QString> error);

  QString url_;
  QWebSocket* socket_ = nullptr;
  ConnectDone connectDone_;
  bool connected_ = false;
  bool closedByUs_ = false;
};

}  // namespace dorvo
