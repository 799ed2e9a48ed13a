/*
 * Connects to a WebSocket server and carries each text frame as one message, while watching the
 * link for silence. connect first asks whether the host is private, which sets the locality. A
 * failed lookup ends the connect with an error; any answer opens the socket. finishConnect hands
 * the outcome to the stored callback at most once. Every arrival (text, binary or pong) moves the
 * last-heard time, and a timer asks nextLivenessStep whether to wait, ping or give up. Ends the
 * caller did not ask for go through reportEnd, and closedByUs_ silences them after disconnect() or
 * destruction.
 */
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
                                                           OnMessage onMessage, const TransportOptions& options)
    : DorvoServerProtocol(std::move(onDisconnect), std::move(onMessage), options),
      url_(QString::fromStdString(webSocketUrl(address.toStdString()))) {
  // The timer gets its interval here but only starts once the socket reports connected.
  livenessTimer_.setInterval(int(options_.liveness.checkEveryMs));
  QObject::connect(&livenessTimer_, &QTimer::timeout, this, &DorvoWebSocketServerProtocol::checkLiveness);
}

DorvoWebSocketServerProtocol::~DorvoWebSocketServerProtocol() {
  // Set before dropping the socket so no handler or queued call reports an end during teardown.
  closedByUs_ = true;
  dropSocket();
}

void DorvoWebSocketServerProtocol::connect(ConnectDone done) {
  connectDone_ = std::move(done);
  log(QStringLiteral("Connecting to WebSocket server ") + url_ + QStringLiteral("..."));
  const QString host = QUrl(url_).host();
  // The lookup answers later, so the callback checks that the protocol still exists and that
  // disconnect() was not called meanwhile.
  QPointer<DorvoWebSocketServerProtocol> self(this);
  isPrivateHost(host, [self](std::optional<bool> isPrivate, QString error) {
    if (!self || self->closedByUs_) return;
    // A failed lookup counts as not private for the locality.
    self->setLocality(isPrivate.value_or(false), kWebSocketIntervalMs);
    // Only an empty optional, meaning the lookup failed, stops here; a definite false (a public
    // host) still goes on to open the socket.
    if (!isPrivate) {
      self->finishConnect(QStringLiteral("WebSocket connect error: ") + error);
      return;
    }
    self->open();
  });
}

void DorvoWebSocketServerProtocol::open() {
  // Parented to this protocol, so the socket cannot outlive it.
  socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  // Checked against each frame's announced length before its payload is read.
  socket_->setMaxAllowedIncomingFrameSize(options_.maxMessageBytes);
  // The message limit is applied too, so a message split over many small frames is capped as well.
  socket_->setMaxAllowedIncomingMessageSize(options_.maxMessageBytes);
  QObject::connect(socket_, &QWebSocket::connected, this, [this] {
    connected_ = true;
    // Counting the connect as heard starts the liveness clock now rather than from zero, which
    // would give up at the first check.
    heard();
    livenessTimer_.start();
    finishConnect(std::nullopt);
  });
  QObject::connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
    heard();
    if (onMessage_) onMessage_(text.toStdString());
  });
  // Binary frames are not delivered, but they still count as signs of life.
  QObject::connect(socket_, &QWebSocket::binaryMessageReceived, this, [this] { heard(); });
  QObject::connect(socket_, &QWebSocket::pong, this, [this] { heard(); });
  QObject::connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError) {
    // Before the connect succeeds, an error ends the attempt; finishConnect ignores a second
    // report from the disconnected handler.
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
    // A close that disconnect() asked for is not reported as an end.
    if (closedByUs_) return;
    connected_ = false;
    livenessTimer_.stop();
    // The peer's close code tells a size-limit violation apart from an ordinary close.
    if (socket_->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
      log(QStringLiteral("WebSocket message exceeds the size limit"));
    log(QStringLiteral("WebSocket stream closed"));
    reportEnd();
  });
  socket_->open(QUrl(url_));
}

void DorvoWebSocketServerProtocol::checkLiveness() {
  if (!connected_ || !socket_) return;
  switch (nextLivenessStep(options_.liveness, lastHeardMs_, lastPingMs_, nowMs())) {
    case LivenessStep::Wait: return;
    case LivenessStep::Ping:
      // Recorded so the next check can measure how long the ping has gone unanswered.
      lastPingMs_ = nowMs();
      socket_->ping();
      return;
    case LivenessStep::GiveUp:
      endSoon(QStringLiteral("The WebSocket server did not answer for %1 ms; closing the connection")
                  .arg(nowMs() - lastHeardMs_));
      return;
  }
}

void DorvoWebSocketServerProtocol::endSoon(const QString& why) {
  // Guarded so repeated triggers, or one after disconnect(), close and report only once.
  if (!connected_ || closedByUs_) return;
  log(why);
  connected_ = false;
  livenessTimer_.stop();
  dropSocket();
  // The queued call is tied to this object, so it never runs after destruction, and it skips the
  // report if disconnect() came first.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!closedByUs_) reportEnd();
      },
      Qt::QueuedConnection);
}

void DorvoWebSocketServerProtocol::dropSocket() {
  if (!socket_) return;
  // Signals are cut first so the disconnected signal from abort() reaches no handler; deleteLater
  // lets this run inside one of the socket's own signals.
  socket_->disconnect(this);
  socket_->abort();
  socket_->deleteLater();
  socket_ = nullptr;
}

void DorvoWebSocketServerProtocol::finishConnect(std::optional<QString> error) {
  if (!connectDone_) return;
  // Moved out before the call, so a re-entrant finishConnect finds no callback and does nothing.
  auto done = std::move(connectDone_);
  connectDone_ = nullptr;
  if (error) {
    ended_ = true;
    dropSocket();
  }
  done(std::move(error));
}

void DorvoWebSocketServerProtocol::send(const std::string& text) {
  if (!connected_ || !socket_) return;
  const qint64 waiting = socket_->bytesToWrite();
  // mayQueue weighs the bytes still unsent against the new message; refusing ends the link rather
  // than buffering without bound.
  if (!mayQueue(waiting, qint64(text.size()))) {
    endSoon(QStringLiteral("Server is not reading: %1 bytes wait to be sent; closing the connection").arg(waiting));
    return;
  }
  socket_->sendTextMessage(QString::fromStdString(text));
}

void DorvoWebSocketServerProtocol::disconnect() {
  closedByUs_ = true;
  // Clearing the callback means a connect still in progress never reports.
  connectDone_ = nullptr;
  livenessTimer_.stop();
  // A graceful close; its disconnected signal returns early because closedByUs_ is set.
  if (socket_ && connected_) socket_->close();
  connected_ = false;
}

}  // namespace dorvo
