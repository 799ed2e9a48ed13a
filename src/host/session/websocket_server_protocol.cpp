#include "host/session/websocket_server_protocol.h"

#include <QPointer>
#include <QUrl>

#include "core/log.h"
#include "core/protocol/address.h"
#include "host/session/private_host.h"

namespace dorvo {
namespace {

constexpr int kWebSocketIntervalMs = 500;

void log(const QString& line) {
  if (logEnabled()) debugLog(line.toStdString());
}

}  // namespace

DorvoWebSocketServerProtocol::DorvoWebSocketServerProtocol(const QString& address, OnDisconnect onDisconnect,
                                                           OnMessage onMessage)
    : DorvoServerProtocol(std::move(onDisconnect), std::move(onMessage)),
      url_(QString::fromStdString(webSocketUrl(address.toStdString()))) {}

DorvoWebSocketServerProtocol::~DorvoWebSocketServerProtocol() {
  closedByUs_ = true;
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
}

void DorvoWebSocketServerProtocol::connect(ConnectDone done) {
  connectDone_ = std::move(done);
  log(QStringLiteral("Connecting to WebSocket server ") + url_ + QStringLiteral("..."));
  const QString host = QUrl(url_).host();
  QPointer<DorvoWebSocketServerProtocol> self(this);
  isPrivateHost(host, [self](std::optional<bool> isPrivate, QString error) {
    if (!self || self->closedByUs_) return;
    self->setLocality(isPrivate.value_or(false), kWebSocketIntervalMs);
    if (!isPrivate) {
      self->finishConnect(QStringLiteral("WebSocket connect error: ") + error);
      return;
    }
    self->open();
  });
}

void DorvoWebSocketServerProtocol::open() {
  socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  QObject::connect(socket_, &QWebSocket::connected, this, [this] {
    connected_ = true;
    finishConnect(std::nullopt);
  });
  QObject::connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
    if (onMessage_) onMessage_(text.toStdString());
  });
  QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
    if (connected_)
      log(QStringLiteral("WebSocket stream error: ") + socket_->errorString());  // the close follows
    else
      finishConnect(QStringLiteral("WebSocket connect error: ") + socket_->errorString());
  });
  QObject::connect(socket_, &QWebSocket::disconnected, this, [this] {
    if (!connected_) {
      finishConnect(QStringLiteral("WebSocket connect error: ") + socket_->errorString());
      return;
    }
    if (closedByUs_) return;
    connected_ = false;
    log(QStringLiteral("WebSocket stream closed"));
    reportEnd();
  });
  socket_->open(QUrl(url_));
}

void DorvoWebSocketServerProtocol::finishConnect(std::optional<QString> error) {
  if (!connectDone_) return;
  auto done = std::move(connectDone_);
  connectDone_ = nullptr;
  if (error) {
    ended_ = true;
    if (socket_) {
      socket_->disconnect(this);
      socket_->abort();
      socket_->deleteLater();
      socket_ = nullptr;
    }
  }
  done(std::move(error));
}

void DorvoWebSocketServerProtocol::send(const std::string& text) {
  if (!connected_ || !socket_) return;
  socket_->sendTextMessage(QString::fromStdString(text));
}

void DorvoWebSocketServerProtocol::disconnect() {
  closedByUs_ = true;
  connectDone_ = nullptr;
  if (socket_ && connected_) socket_->close();
  connected_ = false;
}

}  // namespace dorvo
