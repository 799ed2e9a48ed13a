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

namespace dorvo {

class DorvoServerProtocol : public QObject {
  Q_OBJECT
 public:
  using OnMessage = std::function<void(std::string&& text)>;
  using OnDisconnect = std::function<void()>;
  using ConnectDone = std::function<void(std::optional<QString> error)>;

  // "http://" / "https://" addresses give a WebSocket transport; anything else a stream socket
  // ("tcp://host:port", or a Unix-domain socket path). Connects nothing.
  static std::unique_ptr<DorvoServerProtocol> create(const QString& address, OnDisconnect onDisconnect,
                                                     OnMessage onMessage);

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
  DorvoServerProtocol(OnDisconnect onDisconnect, OnMessage onMessage)
      : onDisconnect_(std::move(onDisconnect)), onMessage_(std::move(onMessage)) {}

  // Each may be set once per attempt.
  void setLocality(bool isLocal, int defaultIntervalMs);
  // Reports the end of an open connection, at most once.
  void reportEnd();

  OnDisconnect onDisconnect_;
  OnMessage onMessage_;
  bool ended_ = false;

 private:
  std::optional<bool> isLocal_;
  std::optional<int> defaultIntervalMs_;
};

}  // namespace dorvo
