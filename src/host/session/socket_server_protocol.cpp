#include "host/session/socket_server_protocol.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>

#include "core/log.h"
#include "core/protocol/address.h"
#include "host/session/keep_alive.h"
#include "host/session/private_host.h"

namespace dorvo {
namespace {

// Default reconnect intervals that the session reads for local servers and for remote ones.
constexpr int kLocalIntervalMs = 200;
constexpr int kRemoteIntervalMs = 500;
// One byte of sun_path is kept free. Since addr is zero-initialized, a path of maximum length
// still ends with a zero.
constexpr size_t kSunPathMax = sizeof(sockaddr_un::sun_path) - 1;

void log(const QString& line) {
  if (logEnabled()) debugLog(line.toStdString());
}

// Connects a Unix-domain socket by a path relative to the working directory, for paths whose
// absolute form does not fit into sun_path. Returns the descriptor or -1.
int connectRelativeUnixSocket(const QByteArray& relativePath) {
  // Even the relative name must fit; otherwise -1 is returned without creating a socket.
  if (size_t(relativePath.size()) > kSunPathMax) return -1;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  memcpy(addr.sun_path, relativePath.constData(), size_t(relativePath.size()));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

DorvoTcpSocketServerProtocol::DorvoTcpSocketServerProtocol(QString address, OnDisconnect onDisconnect,
                                                           OnMessage onMessage, const TransportOptions& options)
    : DorvoServerProtocol(std::move(onDisconnect), std::move(onMessage), options),
      address_(std::move(address)),
      reader_(options.maxMessageBytes) {}

DorvoTcpSocketServerProtocol::~DorvoTcpSocketServerProtocol() {
  // Set before closing, so onStreamEnded and any queued endSoon report do nothing during
  // destruction.
  closedByUs_ = true;
  closeDevice();
}

void DorvoTcpSocketServerProtocol::connect(ConnectDone done) {
  connectDone_ = std::move(done);
  log(QStringLiteral("Connecting to Socket server ") + address_ + QStringLiteral("..."));
  if (address_.startsWith(QLatin1String("tcp://"))) {
    const Uri uri = Uri::parse(address_.toStdString());
    const QString host = QString::fromStdString(uri.host);
    if (host.isEmpty() || !uri.port) {
      setLocality(false, kRemoteIntervalMs);
      finishConnect(QStringLiteral("Invalid TCP address: ") + address_);
      return;
    }
    const quint16 port = quint16(*uri.port);
    QPointer<DorvoTcpSocketServerProtocol> self(this);
    isPrivateHost(host, [self, host, port](std::optional<bool> isPrivate, QString error) {
      // The QPointer covers a lookup that answers after this transport is deleted. closedByUs_
      // covers a disconnect that came before the answer.
      if (!self || self->closedByUs_) return;
      // A host that cannot be resolved counts as remote.
      const bool local = isPrivate.value_or(false);
      self->setLocality(local, local ? kLocalIntervalMs : kRemoteIntervalMs);
      // isPrivate is empty only when the name did not resolve; the lookup's error text becomes the
      // connect error.
      if (!isPrivate) {
        self->finishConnect(error);
        return;
      }
      self->connectTcp(host, port);
    });
    return;
  }
  setLocality(true, kLocalIntervalMs);
  connectUnix(address_);
}

void DorvoTcpSocketServerProtocol::connectTcp(const QString& host, quint16 port) {
  tcp_ = new QTcpSocket(this);
  QObject::connect(tcp_, &QTcpSocket::connected, this, [this] {
    log(QStringLiteral("Connected to: ") + tcp_->peerAddress().toString() + QLatin1Char(':') +
        QString::number(tcp_->peerPort()));
    // A failure to set keep-alive is only logged; the connection still opens.
    if (!enableTcpKeepAlive(tcp_->socketDescriptor())) log(QStringLiteral("TCP keep-alive could not be enabled"));
    startReading(tcp_);
  });
  QObject::connect(tcp_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    // Before the open, an error fails connect. After it, the same error ends the stream.
    if (connected_)
      onStreamEnded(QStringLiteral("Error: ") + tcp_->errorString());
    else
      finishConnect(tcp_->errorString());
  });
  QObject::connect(tcp_, &QTcpSocket::disconnected, this, [this] {
    // Only an open connection can end through this signal. Before the open, failure arrives
    // through errorOccurred.
    if (connected_) onStreamEnded(QStringLiteral("Server left."));
  });
  tcp_->connectToHost(host, port);
}

void DorvoTcpSocketServerProtocol::connectUnix(const QString& path) {
  local_ = new QLocalSocket(this);
  QObject::connect(local_, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError) {
    if (connected_)
      onStreamEnded(QStringLiteral("Error: ") + local_->errorString());
    else
      finishConnect(local_->errorString());
  });
  QObject::connect(local_, &QLocalSocket::disconnected, this, [this] {
    if (connected_) onStreamEnded(QStringLiteral("Server left."));
  });
  // Qt resolves a bare name under the temporary folder, so always hand it an absolute path;
  // when that is too long for a socket address, connect by the relative name ourselves.
  const QString absolute = QDir::current().absoluteFilePath(path);
  const QByteArray absoluteBytes = QFile::encodeName(absolute);
  if (size_t(absoluteBytes.size()) <= kSunPathMax) {
    QObject::connect(local_, &QLocalSocket::connected, this, [this] {
      log(QStringLiteral("Connected to: ") + address_);
      startReading(local_);
    });
    local_->connectToServer(absolute);
    return;
  }
  // The fallback applies only to relative paths whose short form fits. An absolute path that is
  // too long fails outright.
  const int fd = QDir::isRelativePath(path) ? connectRelativeUnixSocket(QFile::encodeName(path)) : -1;
  // The descriptor is closed here only when Qt would not take it.
  if (fd < 0 || !local_->setSocketDescriptor(fd, QLocalSocket::ConnectedState)) {
    if (fd >= 0) ::close(fd);
    finishConnect(QStringLiteral("Cannot connect to socket ") + path);
    return;
  }
  log(QStringLiteral("Connected to: ") + address_);
  startReading(local_);
}

void DorvoTcpSocketServerProtocol::startReading(QIODevice* device) {
  device_ = device;
  // Reset, so no partial frame is carried into this connection.
  reader_.reset();
  QObject::connect(device, &QIODevice::readyRead, this, &DorvoTcpSocketServerProtocol::onReadyRead);
  // connected_ is set before done runs, so a send from inside the callback goes out.
  connected_ = true;
  finishConnect(std::nullopt);
  // done may have disconnected, which leaves device_ null. Otherwise, bytes that were already
  // buffered are read now rather than waiting for a readyRead.
  if (device_ && device_->bytesAvailable() > 0) onReadyRead();
}

void DorvoTcpSocketServerProtocol::onReadyRead() {
  // device_ and ended_ are checked on every pass because onMessage_ may disconnect or end the
  // stream mid-loop.
  while (device_ && !ended_ && device_->bytesAvailable() > 0) {
    const QByteArray chunk = device_->readAll();
    const bool ok = reader_.feed(std::string_view(chunk.constData(), size_t(chunk.size())),
                                 [this](std::string&& text) {
                                   if (onMessage_) onMessage_(std::move(text));
                                 });
    if (!ok) {
      // A frame longer than maxMessageBytes ends the stream; nothing after it is read.
      onStreamEnded(QStringLiteral("Error: frame exceeds the size limit"));
      return;
    }
  }
}

void DorvoTcpSocketServerProtocol::onStreamEnded(const QString& why) {
  if (ended_ || closedByUs_) return;
  log(why);
  connected_ = false;
  closeDevice();
  reportEnd();
}

void DorvoTcpSocketServerProtocol::endSoon(const QString& why) {
  // Used from send. The device closes at once and later sends are dropped, but the end report goes
  // through a queued call, so send's caller never receives onDisconnect from inside its own call.
  if (ended_ || closedByUs_ || !connected_) return;
  log(why);
  connected_ = false;
  closeDevice();
  QMetaObject::invokeMethod(
      this,
      [this] {
        // A disconnect or destruction between the queueing and this call suppresses the report.
        if (!closedByUs_) reportEnd();
      },
      Qt::QueuedConnection);
}

void DorvoTcpSocketServerProtocol::finishConnect(std::optional<QString> error) {
  if (!connectDone_) return;
  // done is moved out and cleared before it is called, so a second finishConnect, even one made
  // from inside done, does nothing.
  auto done = std::move(connectDone_);
  connectDone_ = nullptr;
  if (error) {
    ended_ = true;  // a failed attempt reports its end through `done` only
    closeDevice();
  }
  done(std::move(error));
}

void DorvoTcpSocketServerProtocol::send(const std::string& text) {
  if (!connected_ || !device_) return;
  const std::string frame = encodeFrame(text);
  const qint64 waiting = device_->bytesToWrite();
  // For example, with a 64 MiB limit, 60 MiB waiting plus a 5 MiB frame is refused, while any
  // frame is accepted when nothing is waiting.
  if (!mayQueue(waiting, qint64(frame.size()))) {
    endSoon(QStringLiteral("Server is not reading: %1 bytes wait to be sent; closing the connection").arg(waiting));
    return;
  }
  device_->write(frame.data(), qint64(frame.size()));
  if (logEnabled()) debugLog("Sending: " + std::to_string(text.size()));
}

void DorvoTcpSocketServerProtocol::disconnect() {
  closedByUs_ = true;
  connected_ = false;
  // Dropping the callback means a connect still in progress never answers.
  connectDone_ = nullptr;
  closeDevice();
}

void DorvoTcpSocketServerProtocol::closeDevice() {
  // Detach first so that signals emitted while closing don't re-enter.
  if (local_) {
    local_->disconnect(this);
    local_->abort();
    local_->deleteLater();
    local_ = nullptr;
  }
  if (tcp_) {
    tcp_->disconnect(this);
    tcp_->abort();
    tcp_->deleteLater();
    tcp_ = nullptr;
  }
  device_ = nullptr;
}

}  // namespace dorvo
