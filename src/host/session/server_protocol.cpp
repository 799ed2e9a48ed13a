/*
 * The shared base of the transports. create picks a transport class by the address prefix. The
 * base holds per-attempt state that the session reads after the attempt: locality, default
 * reconnect interval, and whether the end was reported.
 */
#include "host/session/server_protocol.h"

#include <QDateTime>
#include <stdexcept>

#include "host/session/socket_server_protocol.h"
#include "host/session/websocket_server_protocol.h"

namespace dorvo {

std::unique_ptr<DorvoServerProtocol> DorvoServerProtocol::create(const QString& address, OnDisconnect onDisconnect,
                                                                 OnMessage onMessage, const TransportOptions& options) {
  if (address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("https://")))
    return std::make_unique<DorvoWebSocketServerProtocol>(address, std::move(onDisconnect), std::move(onMessage),
                                                          options);
  return std::make_unique<DorvoTcpSocketServerProtocol>(address, std::move(onDisconnect), std::move(onMessage),
                                                        options);
}

int64_t DorvoServerProtocol::nowMs() const {
  return options_.clock ? options_.clock->nowMs() : QDateTime::currentMSecsSinceEpoch();
}

void DorvoServerProtocol::setLocality(bool isLocal, int defaultIntervalMs) {
  // Each optional counts as set once it holds any value, even false or 0. A second call therefore
  // throws.
  if (isLocal_ || defaultIntervalMs_) throw std::logic_error("transport locality is set once per attempt");
  isLocal_ = isLocal;
  defaultIntervalMs_ = defaultIntervalMs;
}

void DorvoServerProtocol::reportEnd() {
  if (ended_) return;
  // ended_ is set before the callback, so a reportEnd reached from inside the callback returns
  // early.
  ended_ = true;
  if (onDisconnect_) onDisconnect_();
}

}  // namespace dorvo
