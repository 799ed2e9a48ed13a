// What a connection may cost and how a silent peer is noticed: TCP keep-alive, the cap on bytes
// waiting to be sent, the message limit, and WebSocket pings. Peers run in this process.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "host/session/keep_alive.h"
#include "host/session/server_protocol.h"
#include "host/session/websocket_server_protocol.h"
#include "peer_process.h"

using namespace dorvo;
using dorvo::test::waitUntil;

namespace {

struct FakeClock : ClockPort {
  int64_t now = 1'000'000;
  int64_t nowMs() override { return now; }
};

// Collects the debug log of one test.
struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    setLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { setLogSink(nullptr); }
  bool contains(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

// One transport with everything it reports.
struct Link {
  std::unique_ptr<DorvoServerProtocol> protocol;
  std::vector<std::string> received;
  bool ended = false;

  Link(const QString& address, const TransportOptions& options) {
    protocol = DorvoServerProtocol::create(
        address, [this] { ended = true; }, [this](std::string&& text) { received.push_back(std::move(text)); },
        options);
  }
  bool open() {
    std::optional<std::optional<QString>> outcome;
    protocol->connect([&](std::optional<QString> error) { outcome = error; });
    return waitUntil([&] { return outcome.has_value(); }) && !*outcome;
  }
};

// A peer of each transport kind that accepts one connection and then does only what it is told.
class Peer {
 public:
  enum class Kind { Unix, Tcp, WebSocket };

  explicit Peer(Kind kind) : kind_(kind) {
    switch (kind) {
      case Kind::Unix:
        local_.listen(dir_.path() + "/peer.sock");
        QObject::connect(&local_, &QLocalServer::newConnection, [this] { stream_ = local_.nextPendingConnection(); });
        break;
      case Kind::Tcp:
        tcp_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&tcp_, &QTcpServer::newConnection, [this] { stream_ = tcp_.nextPendingConnection(); });
        break;
      case Kind::WebSocket:
        ws_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&ws_, &QWebSocketServer::newConnection, [this] { socket_ = ws_.nextPendingConnection(); });
        break;
    }
  }
  QString address() const {
    switch (kind_) {
      case Kind::Unix: return local_.fullServerName();
      case Kind::Tcp: return QStringLiteral("tcp://127.0.0.1:%1").arg(tcp_.serverPort());
      case Kind::WebSocket: return QStringLiteral("http://127.0.0.1:%1/").arg(ws_.serverPort());
    }
    return {};
  }
  bool accepted() {
    return waitUntil([this] { return stream_ || socket_; });
  }
  // Sends one message of `bytes` bytes; for stream sockets `announced` may claim another length.
  void sendMessage(size_t bytes, std::optional<uint32_t> announced = std::nullopt) {
    const std::string body(bytes, 'x');
    if (socket_) {
      socket_->sendTextMessage(QString::fromStdString(body));
      return;
    }
    const uint32_t n = announced.value_or(uint32_t(bytes));
    const char header[] = {char(n >> 24), char((n >> 16) & 0xFF), char((n >> 8) & 0xFF), char(n & 0xFF)};
    stream_->write(header, 4);
    stream_->write(body.data(), qint64(body.size()));
  }

 private:
  Kind kind_;
  QTemporaryDir dir_;
  QLocalServer local_;
  QTcpServer tcp_;
  QWebSocketServer ws_{QStringLiteral("peer"), QWebSocketServer::NonSecureMode};
  QIODevice* stream_ = nullptr;  // owned by its server
  QWebSocket* socket_ = nullptr;
};

const char* kindName(Peer::Kind kind) {
  switch (kind) {
    case Peer::Kind::Unix: return "unix";
    case Peer::Kind::Tcp: return "tcp";
    case Peer::Kind::WebSocket: return "websocket";
  }
  return "";
}

constexpr Peer::Kind kKinds[] = {Peer::Kind::Unix, Peer::Kind::Tcp, Peer::Kind::WebSocket};

}  // namespace

TEST(TcpKeepAliveTest, OptionsAreSetOnTheSocket) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
  ASSERT_TRUE(socket.waitForConnected(5000));
  const KeepAliveSettings custom{7, 3, 4, 30'000};
  for (const KeepAliveSettings& settings : {KeepAliveSettings{}, custom}) {
    ASSERT_TRUE(enableTcpKeepAlive(socket.socketDescriptor(), settings));
    struct Option { int level, name, expected; const char* what; };
    const Option options[] = {
        {SOL_SOCKET, SO_KEEPALIVE, 1, "keep-alive"},
        {IPPROTO_TCP, TCP_KEEPIDLE, settings.idleSeconds, "idle"},
        {IPPROTO_TCP, TCP_KEEPINTVL, settings.intervalSeconds, "interval"},
        {IPPROTO_TCP, TCP_KEEPCNT, settings.probes, "probes"},
        {IPPROTO_TCP, TCP_USER_TIMEOUT, settings.userTimeoutMs, "user time-out"},
    };
    for (const auto& o : options) {
      int value = -1;
      socklen_t size = sizeof value;
      ASSERT_EQ(::getsockopt(int(socket.socketDescriptor()), o.level, o.name, &value, &size), 0) << o.what;
      EXPECT_EQ(value, o.expected) << o.what;
    }
  }
  // With the defaults a silent peer is given up within a minute.
  const KeepAliveSettings defaults;
  EXPECT_LE(defaults.idleSeconds + defaults.intervalSeconds * defaults.probes, 60);
  EXPECT_LE(defaults.userTimeoutMs, 60'000);
  EXPECT_FALSE(enableTcpKeepAlive(-1));
}

// A peer that reads nothing while the client keeps sending: the bytes waiting to be sent stay
// under the cap and the connection ends. A peer that keeps up is never cut off.
TEST(TransportLimitsTest, PeerThatStopsReadingEndsTheConnection) {
  TransportOptions options;
  options.maxPendingWriteBytes = 64 << 10;
  const std::string message(16 << 10, 'm');
  for (const Peer::Kind kind : kKinds) {
    for (const bool eventsBetweenSends : {false, true}) {
      SCOPED_TRACE(std::string(kindName(kind)) + (eventsBetweenSends ? ", events between sends" : ", no events"));
      Peer peer(kind);
      Link link(peer.address(), options);
      ASSERT_TRUE(link.open());
      ASSERT_TRUE(peer.accepted());
      LogLines log;
      // Without the event loop nothing leaves the client's buffer: it is a peer that reads nothing.
      for (int i = 0; i < 8; ++i) {
        link.protocol->send(message);
        if (eventsBetweenSends) QCoreApplication::processEvents();
      }
      QCoreApplication::processEvents();  // delivers an end report, if one was made
      if (eventsBetweenSends) {
        EXPECT_FALSE(link.ended);
        EXPECT_FALSE(log.contains("not reading"));
      } else {
        ASSERT_TRUE(waitUntil([&] { return link.ended; }));
        EXPECT_TRUE(log.contains("Server is not reading"));
        link.protocol->send(message);  // dropped: nothing is open any more
      }
    }
  }
}

TEST(TransportLimitsTest, MessagesAboveTheLimitEndTheConnection) {
  TransportOptions options;
  options.maxMessageBytes = 4096;
  struct Case { size_t bytes; std::optional<uint32_t> announced; bool delivered; };
  const Case cases[] = {
      {4096, std::nullopt, true},
      {4097, std::nullopt, false},
      {16, 0x7FFFFFFF, false},  // a frame that only claims to be huge
  };
  for (const Peer::Kind kind : kKinds) {
    for (const auto& c : cases) {
      if (c.announced && kind == Peer::Kind::WebSocket) continue;  // stream frames only
      SCOPED_TRACE(std::string(kindName(kind)) + " " + std::to_string(c.bytes));
      Peer peer(kind);
      Link link(peer.address(), options);
      ASSERT_TRUE(link.open());
      ASSERT_TRUE(peer.accepted());
      peer.sendMessage(c.bytes, c.announced);
      peer.sendMessage(10);
      if (c.delivered) {
        ASSERT_TRUE(waitUntil([&] { return link.received.size() == 2; }));
        EXPECT_EQ(link.received[0].size(), c.bytes);
        EXPECT_FALSE(link.ended);
      } else {
        ASSERT_TRUE(waitUntil([&] { return link.ended; }));
        EXPECT_TRUE(link.received.empty());
      }
    }
  }
}

// ---- WebSocket liveness ---------------------------------------------------------------------------

namespace {

// Completes the WebSocket handshake and then stays silent: it never answers a ping, as a peer
// behind a dead link. It records the opcodes of the frames it receives.
class SilentWebSocketPeer {
 public:
  SilentWebSocketPeer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      socket_ = server_.nextPendingConnection();
      QObject::connect(socket_, &QTcpSocket::readyRead, [this] { read(); });
    });
  }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort()); }
  int pingsReceived() const { return pings_; }

 private:
  void read() {
    buffer_ += socket_->readAll();
    if (!upgraded_) {
      const qsizetype end = buffer_.indexOf("\r\n\r\n");
      if (end < 0) return;
      QByteArray key;
      for (const QByteArray& line : buffer_.left(end).split('\n'))
        if (line.toLower().startsWith("sec-websocket-key:")) key = line.mid(18).trimmed();
      const QByteArray accept =
          QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
      socket_->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
      buffer_.remove(0, end + 4);
      upgraded_ = true;
    }
    // Client frames are small and masked here: opcode, length (< 126), 4 mask bytes, payload.
    while (buffer_.size() >= 6 && buffer_.size() >= 6 + (buffer_[1] & 0x7F)) {
      if ((buffer_[0] & 0x0F) == 0x9) ++pings_;
      buffer_.remove(0, 6 + (buffer_[1] & 0x7F));
    }
  }

  QTcpServer server_;
  QTcpSocket* socket_ = nullptr;
  QByteArray buffer_;
  bool upgraded_ = false;
  int pings_ = 0;
};

}  // namespace

TEST(WebSocketLivenessTest, SilentPeerIsPingedAndThenGivenUp) {
  FakeClock clock;
  TransportOptions options;
  options.clock = &clock;
  options.liveness.checkEveryMs = 3'600'000;  // the test runs the checks itself
  SilentWebSocketPeer peer;
  bool ended = false;
  DorvoWebSocketServerProtocol link(peer.address(), [&] { ended = true; }, nullptr, options);
  std::optional<std::optional<QString>> outcome;
  link.connect([&](std::optional<QString> error) { outcome = error; });
  ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
  ASSERT_FALSE(*outcome);
  const int64_t opened = clock.now;
  LogLines log;

  struct Step { int64_t quietMs; int pings; bool ended; };
  const Step steps[] = {{14'999, 0, false}, {15'000, 1, false}, {29'999, 1, false},
                        {30'000, 2, false}, {44'999, 2, false}, {45'000, 2, true}};
  for (const auto& step : steps) {
    clock.now = opened + step.quietMs;
    link.checkLiveness();
    if (step.pings) {
      ASSERT_TRUE(waitUntil([&] { return peer.pingsReceived() == step.pings; })) << step.quietMs;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(peer.pingsReceived(), step.pings) << step.quietMs;
    EXPECT_EQ(ended, step.ended) << step.quietMs;
  }
  EXPECT_TRUE(log.contains("did not answer"));
}

TEST(WebSocketLivenessTest, AnsweredPingsKeepTheLinkOpen) {
  FakeClock clock;
  TransportOptions options;
  options.clock = &clock;
  options.liveness.checkEveryMs = 3'600'000;
  Peer peer(Peer::Kind::WebSocket);  // Qt's server answers pings by itself
  bool ended = false;
  DorvoWebSocketServerProtocol link(peer.address(), [&] { ended = true; }, nullptr, options);
  std::optional<std::optional<QString>> outcome;
  link.connect([&](std::optional<QString> error) { outcome = error; });
  ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
  ASSERT_FALSE(*outcome);
  // Ten minutes of quiet spans, each answered: the link stays.
  for (int span = 0; span < 40; ++span) {
    clock.now += options.liveness.pingAfterQuietMs;
    link.checkLiveness();
    ASSERT_TRUE(waitUntil([&] { return link.lastHeardMs() == clock.now; })) << span;
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(ended);
}
