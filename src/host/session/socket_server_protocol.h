#pragma once
// The stream-socket transport: a Unix-domain socket path or "tcp://host:port", every
// message framed by its 4-byte big-endian length. TCP connections use keep-alive; a frame
// above the message limit, or a peer that leaves too much unread, ends the connection.
#include <QLocalSocket>
#include <QPointer>
#include <QTcpSocket>

#include "core/protocol/frame_reader.h"
#include "host/session/server_protocol.h"

namespace dorvo {

class DorvoTcpSocketServerProtocol : public DorvoServerProtocol {
  Q_OBJECT
 public:
  DorvoTcpSocketServerProtocol(QString address, OnDisconnect onDisconnect, OnMessage onMessage,
                               const TransportOptions& options = {});
  ~DorvoTcpSocketServerProtocol() override;

  void connect(ConnectDone done) override;
  void send(const std::string& text) override;
  void disconnect() override;

 private:
  void connectTcp(const QString& host, quint16 port);
  void connectUnix(const QString& path);
  void startReading(QIODevice* device);
  void onReadyRead();
  void onStreamEnded(const QString& why);
  // Closes at once (dropping what waits to be sent) and reports the end from the event loop,
  // so that a send never calls back into its caller.
  void endSoon(const QString& why);
  void finishConnect(std::optional<QString> error);
  void closeDevice();

  QString address_;
  ConnectDone connectDone_;
  QPointer<QIODevice> device_;  // the QLocalSocket or QTcpSocket, once connected
  QLocalSocket* local_ = nullptr;
  QTcpSocket* tcp_ = nullptr;
  FrameReader reader_;
  bool connected_ = false;
  bool closedByUs_ = false;
};

}  // namespace dorvo
