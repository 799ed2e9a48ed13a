#pragma once
// DorvoServerProtocol: one connection attempt to the server over some transport.
// A transport reports the end of its attempt exactly once: either `connect` completes with an
// error, or — after a successful connect — `onDisconnect` is called once. After that it is
// never reused; the session builds a new one for the next attempt.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ports.h"
#include "core/protocol/frame_reader.h"
#include "core/session/link_liveness.h"

namespace dorvo {

// What one connection may cost, and how a silent peer is noticed.
struct TransportOptions {
  // The largest message accepted: a stream frame's announced length, or a whole WebSocket
  // message. A larger one ends the connection.
  uint32_t maxMessageBytes = FrameReader::kDefaultMaxFrameBytes;
  // Bytes allowed to wait in the socket's write buffer. A server that stops reading would
  // otherwise grow the client's memory without bound; past this the connection is ended.
  int64_t maxPendingWriteBytes = int64_t{64} << 20;
  // WebSocket links are pinged when quiet and given up when nothing answers (stream sockets
  // over TCP use the system's keep-alive, see keep_alive.h).
  LivenessPolicy liveness;
  ClockPort* clock = nullptr;  // none: the system clock
};

class DorvoServerProtocol : public QObject {
  Q_OBJECT
 public:
  using OnMessage = std::function<void(std::string&& text)>;
  using OnDisconnect = std::function<void()>;
  using ConnectDone = std::function<void(std::optional<QString> error)>;

  // "http://" / "https://" addresses give a WebSocket transport; anything else a stream socket
  // ("tcp://host:port", or a Unix-domain socket path). Connects nothing.
  static std::unique_ptr<DorvoServerProtocol> create(const QString& address, OnDisconnect onDisconnect,
                                                     OnMessage onMessage, const TransportOptions& options = {});

  ~DorvoServerProtocol() override = default;

  // Asynchronous. `done(nullopt)` once the connection is open and reading has started,
  // `done(error)` when it could not be opened.
  virtual void connect(ConnectDone done) = 0;
  // Sends one message; dropped silently when no connection is open.
  virtual void send(const std::string& text) = 0;
  // Closes the connection if one is open. No end report follows a disconnect().
  virtual void disconnect() = 0;

  // Determined during connect (before `done` is called, also on failure).
  bool isLocalConnection() const { return isLocal_.value_or(false); }
  int defaultReconnectIntervalMs() const { return defaultIntervalMs_.value_or(500); }

 protected:
  DorvoServerProtocol(OnDisconnect onDisconnect, OnMessage onMessage, TransportOptions options = {})
      : onDisconnect_(std::move(onDisconnect)), onMessage_(std::move(onMessage)), options_(options) {}

  // Whether `frameBytes` more may be queued behind the `waitingBytes` already waiting. A message
  // always fits into an empty buffer, so one large message is never refused for its size alone.
  bool mayQueue(int64_t waitingBytes, int64_t frameBytes) const {
    return waitingBytes <= 0 || waitingBytes + frameBytes <= options_.maxPendingWriteBytes;
  }
  int64_t nowMs() const;

  // Each may be set once per attempt.
  void setLocality(bool isLocal, int defaultIntervalMs);
  // Reports the end of an open connection, at most once.
  void reportEnd();

  OnDisconnect onDisconnect_;
  OnMessage onMessage_;
  TransportOptions options_;
  bool ended_ = false;

 private:
  std::optional<bool> isLocal_;
  std::optional<int> defaultIntervalMs_;
};

}  // namespace dorvo
