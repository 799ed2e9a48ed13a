#pragma once
// The WebSocket transport: every text frame is one message. Used for "http(s)://" page
// addresses; the endpoint is "<path>/ws" on the same authority (ws or wss).
//
// A message above the message limit ends the connection before it is buffered. A quiet link is
// pinged, and given up when nothing at all is heard for a while (LivenessPolicy), so that a
// peer that vanished without closing is noticed. A peer that leaves too much unread ends the
// connection too.
#include <QTimer>
#include <QWebSocket>

#include "host/session/server_protocol.h"

namespace dorvo {

class DorvoWebSocketServerProtocol : public DorvoServerProtocol {
  Q_OBJECT
 public:
  DorvoWebSocketServerProtocol(const QString& address, OnDisconnect onDisconnect, OnMessage onMessage,
                               const TransportOptions& options = {});
  ~DorvoWebSocketServerProtocol() override;

  void connect(ConnectDone done) override;
  void send(const std::string& text) override;
  void disconnect() override;

  const QString& url() const { return url_; }
  // Runs one liveness check now (the timer runs it every LivenessPolicy::checkEveryMs).
  void checkLiveness();
  // When anything last arrived (the options' clock), for diagnostics.
  int64_t lastHeardMs() const { return lastHeardMs_; }

 private:
  void open();
  void finishConnect(std::optional<QString> error);
  void heard() { lastHeardMs_ = nowMs(); }
  // Closes at once and reports the end from the event loop.
  void endSoon(const QString& why);
  void dropSocket();

  QString url_;
  QWebSocket* socket_ = nullptr;
  ConnectDone connectDone_;
  QTimer livenessTimer_;
  int64_t lastHeardMs_ = 0;
  int64_t lastPingMs_ = 0;
  bool connected_ = false;
  bool closedByUs_ = false;
};

}  // namespace dorvo
