// The session against real peers: a Python server on a Unix socket, on TCP and on WebSocket.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTemporaryDir>

#include "core/store/store.h"
#include "host/session/dorvo_server.h"
#include "peer_process.h"

using namespace dorvo;
using dorvo::test::PeerProcess;
using dorvo::test::waitUntil;

namespace {

// Listening on port 0 lets the system pick a free port. The probe closes when it goes out of
// scope, which leaves the port for the peer process to bind.
quint16 freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// A store wired to a session, with a listener recording every reconnect delay.
struct Client {
  // Members are built in declaration order, so store and handlers exist before server takes them.
  // The store starts with empty ports and gets the session only once the server is built.
  Store store{Ports{}};
  MethodHandlerRegistry handlers;
  DorvoServer server;
  std::vector<int64_t> delays;

  explicit Client(DorvoServer::Options options = {}) : server(store, handlers, std::move(options)) {
    Ports ports;
    ports.session = &server;
    ports.methodHandlers = &handlers;
    store.setPorts(ports);
    store.subscribe([this](const AppState& s, const ChangedIds&) {
      // A non-zero delay is recorded when it is the first one or while the store is still loading.
      // A zero delay, as after a successful registration, is never recorded.
      if (s.reconnectDelayMs && (delays.empty() || s.isLoading)) delays.push_back(s.reconnectDelayMs);
    });
  }
  // The page values are given before connect, so they are ready for the registration sent once a
  // connection opens.
  void start(const std::string& address) {
    RegisterWebClientRequest values;
    values.pageName = "test";
    values.pageRoute = "/";
    values.pageWidth = "800.0";
    values.pageHeight = "600.0";
    server.registerWebClient(values);
    server.connect(address);
  }
};

class SessionTest : public ::testing::Test {
 protected:
  // The working directory is process-wide. Each test therefore moves into its own temporary
  // directory, where a relative socket name like dorvo.sock resolves, and TearDown moves back.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
  }
  void TearDown() override { QDir::setCurrent(previous_); }
  QTemporaryDir dir_;
  QString previous_;
};

TEST_F(SessionTest, RetriesEvery200msUntilTheSocketAppearsThenRegisters) {
  Client client;
  client.start("dorvo.sock");  // relative: the socket file in the working directory
  // Two recorded delays mean at least two failed attempts while no socket exists yet.
  ASSERT_TRUE(waitUntil([&] { return client.delays.size() >= 2; }));
  EXPECT_EQ(client.delays[0], 200);
  EXPECT_EQ(client.delays[1], 200);
  EXPECT_TRUE(client.store.state().isLoading);

  // The peer listens on the absolute path of the same file the client keeps retrying, so a later
  // attempt succeeds.
  PeerProcess peer({"--unix", dir_.filePath("dorvo.sock")});
  ASSERT_TRUE(peer.waitListening());
  ASSERT_TRUE(waitUntil([&] { return !client.store.state().isLoading; }));

  auto registrations = peer.messages("registerWebClient");
  ASSERT_EQ(registrations.size(), 1u);
  const auto payload = registrations[0]["payload"].toObject();
  EXPECT_EQ(payload["pageName"], "test");
  EXPECT_EQ(payload["pageRoute"], "/");
  EXPECT_EQ(payload["pageWidth"], "800.0");
  // platform, isPWA and sessionId are filled in by the session, not by the test. The first
  // registration carries an empty session id, and the payload has 15 keys in all.
  EXPECT_EQ(payload["platform"], "macos");
  EXPECT_EQ(payload["isPWA"], "false");
  EXPECT_EQ(payload["sessionId"], "");
  EXPECT_EQ(payload.keys().size(), 15);
  // The session id comes from the peer's answer, and the delay drops back to 0 once registered.
  EXPECT_EQ(client.store.state().sessionId, "s1");
  EXPECT_EQ(client.store.state().reconnectDelayMs, 0);
}

TEST_F(SessionTest, ReRegistersWithTheStoredSessionIdAfterThePeerDrops) {
  PeerProcess peer({"--unix", dir_.filePath("dorvo.sock"), "--drop-after-register", "1"});
  ASSERT_TRUE(peer.waitListening());
  Client client;
  client.start("dorvo.sock");
  ASSERT_TRUE(waitUntil([&] { return peer.messages("registerWebClient").size() >= 2; }));
  auto registrations = peer.messages("registerWebClient");
  EXPECT_EQ(registrations[0]["payload"].toObject()["sessionId"], "");
  // The registration sent after the drop carries the session id stored from the first answer.
  EXPECT_EQ(registrations[1]["payload"].toObject()["sessionId"], "s1");
  // The route is sent as given the first time, from the state afterwards.
  EXPECT_EQ(registrations[0]["payload"].toObject()["pageRoute"], "/");
  ASSERT_TRUE(waitUntil([&] { return !client.store.state().isLoading; }));
  EXPECT_EQ(client.store.state().sessionId, "s1");
}

TEST_F(SessionTest, TcpPeerOnLoopbackIsLocal) {
  const quint16 port = freePort();
  PeerProcess peer({"--tcp", QString::number(port), "--drop-after-register", "1"});
  ASSERT_TRUE(peer.waitListening());
  Client client;
  client.start("tcp://127.0.0.1:" + std::to_string(port));
  ASSERT_TRUE(waitUntil([&] { return peer.messages("registerWebClient").size() >= 2; }));
  ASSERT_FALSE(client.delays.empty());
  // The peer drops after registering, so one reconnect delay is recorded. On loopback it stays at
  // the 200 ms base.
  EXPECT_EQ(client.delays[0], 200);  // local: no doubling, the short interval
}

TEST_F(SessionTest, WebSocketPeerReceivesRegistrationOnTheWsEndpoint) {
  const quint16 port = freePort();
  PeerProcess peer({"--ws", QString::number(port)});
  ASSERT_TRUE(peer.waitListening());
  Client client;
  // An http address makes the client open a WebSocket, and the peer records that connection on the
  // /ws path.
  client.start("http://127.0.0.1:" + std::to_string(port) + "/");
  ASSERT_TRUE(waitUntil([&] { return !client.store.state().isLoading; }));
  EXPECT_TRUE(peer.any([](const QJsonObject& o) { return o["event"] == "connected" && o["path"] == "/ws"; }));
  EXPECT_EQ(peer.messages("registerWebClient").size(), 1u);
}

TEST_F(SessionTest, EventsAndStateUpdatesReachThePeer) {
  PeerProcess peer({"--unix", dir_.filePath("dorvo.sock")});
  ASSERT_TRUE(peer.waitListening());
  Client client;
  client.start("dorvo.sock");
  ASSERT_TRUE(waitUntil([&] { return !client.store.state().isLoading; }));
  client.server.triggerControlEvent("_1", "click");
  // The key is given as Value, yet the peer and the store both see value. With both flags true,
  // the change is sent to the peer and also applied to the store.
  client.server.updateControlState("page", {{"Value", "x"}}, /*client=*/true, /*server=*/true);
  // The event was sent before the update on the same connection, so once the update has arrived
  // the event is there too.
  ASSERT_TRUE(waitUntil([&] { return !peer.messages("updateControlProps").empty(); }));
  auto events = peer.messages("pageEventFromWeb");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["payload"].toObject()["eventData"], "");
  auto props = peer.messages("updateControlProps")[0]["payload"].toObject()["props"].toArray();
  EXPECT_EQ(props[0].toObject()["value"], "x");
  EXPECT_EQ(client.store.state().control("page")->attrString("value"), "x");
}

TEST_F(SessionTest, DisconnectStopsReconnectingForGood) {
  PeerProcess peer({"--unix", dir_.filePath("dorvo.sock")});
  ASSERT_TRUE(peer.waitListening());
  Client client;
  client.start("dorvo.sock");
  ASSERT_TRUE(waitUntil([&] { return !client.store.state().isLoading; }));
  client.server.disconnect();
  ASSERT_TRUE(waitUntil([&] { return peer.count("closed") == 1; }));
  // 400 ms is twice the 200 ms interval: long enough for a reconnect to have started, had one been
  // scheduled.
  QTest::qWait(400);
  EXPECT_FALSE(client.server.isReconnectPending());
  EXPECT_EQ(peer.messages("registerWebClient").size(), 1u);
  // After disconnect, connect does nothing, so the peer still counts one connection.
  client.server.connect("dorvo.sock");  // a no-op now
  QTest::qWait(300);
  EXPECT_EQ(peer.count("connected"), 1);
}

TEST_F(SessionTest, DisconnectCancelsAPendingReconnect) {
  Client client;
  client.start("dorvo.sock");  // nobody listens: a reconnect gets scheduled
  ASSERT_TRUE(waitUntil([&] { return client.server.isReconnectPending(); }));
  client.server.disconnect();
  // The pending reconnect is cancelled at once. No attempt reaches the peer that starts
  // afterwards, even within 500 ms.
  EXPECT_FALSE(client.server.isReconnectPending());
  PeerProcess peer({"--unix", dir_.filePath("dorvo.sock")});
  ASSERT_TRUE(peer.waitListening());
  QTest::qWait(500);
  EXPECT_EQ(peer.count("connected"), 0);
}

TEST_F(SessionTest, TransportLimitsReachEachAttempt) {
  // After registering, the peer sends an update larger than the client accepts: each
  // connection ends there, and the client registers again.
  QFile after(dir_.filePath("after.json"));
  ASSERT_TRUE(after.open(QIODevice::WriteOnly));
  // A title of 2000 characters makes this update larger than the 1000-byte limit set below.
  const std::string big = std::string(R"([{"action":"updateControlProps","payload":{"props":[{"i":"page","title":")") +
                          std::string(2000, 't') + R"("}]}}])";
  after.write(big.data(), qint64(big.size()));
  after.close();
  PeerProcess peer({"--unix", dir_.filePath("dorvo.sock"), "--after-register", dir_.filePath("after.json")});
  ASSERT_TRUE(peer.waitListening());
  DorvoServer::Options options;
  options.transport.maxMessageBytes = 1000;
  Client client(std::move(options));
  client.start("dorvo.sock");
  // Three registrations show the client ended the connection on the oversized message and
  // reconnected at least twice. The title is never applied.
  ASSERT_TRUE(waitUntil([&] { return peer.messages("registerWebClient").size() >= 3; }));
  EXPECT_FALSE(client.store.state().control("page")->attrString("title"));
}

// A transport that always fails, as a remote peer that is down.
class FailingRemoteProtocol : public DorvoServerProtocol {
 public:
  FailingRemoteProtocol() : DorvoServerProtocol(nullptr, nullptr) {}
  void connect(ConnectDone done) override {
    // Every attempt marks the peer as not local and fails with refused before connect returns.
    setLocality(false, 500);
    done(QStringLiteral("refused"));
  }
  void send(const std::string&) override {}
  void disconnect() override {}
};

// Time moves only when the test changes now, so the test chooses the moment the session gives up.
struct FakeClock : ClockPort {
  int64_t now = 1'000'000;
  int64_t nowMs() override { return now; }
};

TEST_F(SessionTest, RemotePeerDelaysDoubleAndTheTimeoutGivesUp) {
  FakeClock clock;
  QString given;
  DorvoServer::Options options;
  options.reconnectIntervalMs = 10;  // base interval; doubling follows for a remote peer
  options.reconnectTimeoutMs = 5000;
  options.clock = &clock;
  options.errorsHandler = [&](const QString& m) { given = m; };
  options.protocolFactory = [](const QString&, DorvoServerProtocol::OnDisconnect, DorvoServerProtocol::OnMessage) {
    return std::make_unique<FailingRemoteProtocol>();
  };
  Client client(std::move(options));
  client.start("tcp://remote.example:1");
  // With a 10 ms base, the delays double after each failure: 10, 20, 40, 80.
  ASSERT_TRUE(waitUntil([&] { return client.delays.size() >= 4; }));
  EXPECT_EQ(client.delays[0], 10);
  EXPECT_EQ(client.delays[1], 20);
  EXPECT_EQ(client.delays[2], 40);
  EXPECT_EQ(client.delays[3], 80);

  // The fake clock stood still until now, so this one step brings the elapsed time to exactly
  // reconnectTimeoutMs (5000 ms). That is enough for the session to give up, report the message
  // and schedule no further attempt.
  clock.now += 5000;  // five seconds of failures
  ASSERT_TRUE(waitUntil([&] { return !given.isEmpty(); }));
  EXPECT_EQ(given, "Error connecting to a Dorvo service in a timely manner.");
  EXPECT_FALSE(client.server.isReconnectPending());
}

}  // namespace
