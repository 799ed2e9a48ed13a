// The exit-code server with real Unix-domain sockets in a temporary working directory.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/python/exit_code.h"
#include "host/python/python_exit_server.h"

namespace dorvo {
namespace {

// Spins the event loop until `done()` holds or a generous safety limit passes.
bool spinUntil(const std::function<bool()>& done, int limitMs = 10000) {
  // This works like waitUntil with a 10 s limit and a 1 ms pause between passes.
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < limitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return done();
}

// Runs the event loop for a fixed time whatever happens. Tests use it to let late signals arrive
// and then check that nothing more was recorded.
void spinFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A client like the bootstrap's: connects to the relative name in the working directory.
class ReportClient {
 public:
  explicit ReportClient(const char* name = "stdout.sock") {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The relative name resolves against the working directory, which SetUp points at the
    // temporary directory. The value-initialised address keeps the last byte of sun_path zero.
    std::strncpy(address.sun_path, name, sizeof(address.sun_path) - 1);
    // A failed connect is only recorded here; callers assert connected().
    connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~ReportClient() { close(); }
  bool connected() const { return connected_; }
  // ASSERT_EQ in a void member returns only from send when it fails.
  void send(const std::string& bytes) { ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

class PythonExitServerTest : public ::testing::Test {
 protected:
  // The working directory is process-wide, so the server's socket and out.log land in a fresh
  // directory for each test. TearDown restores the directory for later tests.
  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    previousDirectory_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory_.path()));
  }
  void TearDown() override { QDir::setCurrent(previousDirectory_); }

  // A server whose process exits and results are recorded instead of happening.
  std::unique_ptr<PythonExitServer> makeServer() {
    // The exit callback stands in for ending the process, so each requested exit status is
    // appended to exits_ instead.
    auto server = std::make_unique<PythonExitServer>([this](int status) { exits_.push_back(status); });
    QObject::connect(server.get(), &PythonExitServer::finished,
                     [this](const PythonRunResult& result) { results_.push_back(result); });
    return server;
  }
  // The server closes out either by an exit or by a finished result; tests wait for either one.
  bool closedOut() const { return !exits_.empty() || !results_.empty(); }
  void report(const std::string& bytes) {
    // The client's destructor closes the connection at the end of this scope, which ends the
    // report.
    ReportClient client;
    ASSERT_TRUE(client.connected());
    client.send(bytes);
  }
  static void writeOutLog(const QByteArray& text) {
    QFile file(QStringLiteral("out.log"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QTemporaryDir directory_;
  QString previousDirectory_;
  std::vector<int> exits_;
  std::vector<PythonRunResult> results_;
};

TEST(ExitReportParsing, TrimsParsesAndMapsToProcessStatus) {
  // The expected values show several rules. Surrounding whitespace and the bytes \xA0 and \x85 are
  // trimmed, and one leading plus sign is accepted. 256, 300 and 356 all give 1, so out-of-range
  // values are not wrapped modulo 256, and -1 gives 1. Inner spaces, doubled signs, trailing
  // letters, hex and numbers too large for int give nullopt.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"0", 0},           {" 7\n", 7},    {"\t42\r\n", 42}, {"\xA0" "9\x85", 9}, {"+5", 5},
      {"100", 100},       {"255", 255},   {"256", 1},       {"300", 1},          {"356", 1},
      {"-1", 1},          {"", std::nullopt},    {"  ", std::nullopt},    {"abc", std::nullopt},
      {"5 5", std::nullopt}, {"+-5", std::nullopt}, {"--5", std::nullopt}, {"7x", std::nullopt},
      {"0x10", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseExitReport(text), expected) << '"' << text << '"';
}

TEST_F(PythonExitServerTest, ReportedTextEndsTheProcessWithItsCode) {
  // Text with no number, such as "" or "not a number", ends the process with 0. Out-of-range
  // values such as 300 and -3 end it with 1.
  const std::vector<std::pair<std::string, int>> cases = {
      {"0", 0}, {" 7\n", 7}, {"", 0}, {"not a number", 0}, {"300", 1}, {"-3", 1}, {"3", 3},
  };
  for (const auto& [text, status] : cases) {
    // Only exits_ is cleared between cases, since results_ must stay empty across all of them.
    exits_.clear();
    auto server = makeServer();
    ASSERT_EQ(server->listen(), QString());
    report(text);
    ASSERT_TRUE(spinUntil([&] { return closedOut(); })) << text;
    EXPECT_EQ(exits_, std::vector<int>{status}) << '"' << text << '"';
    EXPECT_TRUE(results_.empty());
  }
}

TEST_F(PythonExitServerTest, Code100DeliversTheWholeOutputLogOnce) {
  // Code 100 turns into an UncaughtException result holding out.log byte for byte, including the
  // UTF-8 sequence.
  const QByteArray log = "before\nTraceback (most recent call last):\nValueError: caf\xC3\xA9\n";
  writeOutLog(log);
  auto server = makeServer();
  ASSERT_EQ(server->listen(), QString());
  report("100");
  ASSERT_TRUE(spinUntil([&] { return closedOut(); }));
  spinFor(50);  // the connection's error and end must not close out a second time
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].kind, PythonRunResult::Kind::UncaughtException);
  EXPECT_EQ(results_[0].text, log.toStdString());
  EXPECT_TRUE(exits_.empty());
}

TEST_F(PythonExitServerTest, Code100WithoutOutputLogDeliversEmptyText) {
  auto server = makeServer();
  ASSERT_EQ(server->listen(), QString());
  report("100");
  ASSERT_TRUE(spinUntil([&] { return closedOut(); }));
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].text, "");
}

TEST_F(PythonExitServerTest, RemovesLeftOverSocketFiles) {
  {  // a plain file of that name
    QFile file(QStringLiteral("stdout.sock"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  auto first = makeServer();
  ASSERT_EQ(first->listen(), QString());
  // A socket file left by an earlier process that never removed it.
  ::unlink("stdout.sock.keep");
  // The hard link keeps first's socket file alive whatever first does to stdout.sock when it is
  // destroyed. The rename then leaves a socket file with no listener under the name, and second
  // must still listen.
  ASSERT_EQ(::link("stdout.sock", "stdout.sock.keep"), 0);
  first.reset();
  ASSERT_EQ(::rename("stdout.sock.keep", "stdout.sock"), 0);

  auto second = makeServer();
  ASSERT_EQ(second->listen(), QString());
  report("6");
  ASSERT_TRUE(spinUntil([&] { return closedOut(); }));
  EXPECT_EQ(exits_, std::vector<int>{6});
}

TEST_F(PythonExitServerTest, OnlyTheFirstConnectionToEndClosesOut) {
  auto server = makeServer();
  ASSERT_EQ(server->listen(), QString());
  // late connects first and sends 9 but stays open. report's connection ends first with 4, so the
  // order in which connections end decides, not the order in which they connect.
  ReportClient late;
  ASSERT_TRUE(late.connected());
  late.send("9");
  report("4");
  ASSERT_TRUE(spinUntil([&] { return closedOut(); }));
  // Closing late after close-out must not cause a second exit.
  late.close();
  spinFor(50);
  EXPECT_EQ(exits_, std::vector<int>{4});
}

TEST_F(PythonExitServerTest, WorksWhenThePathIsLongerThanASocketAddress) {
  QString deep = directory_.path();
  while (deep.size() < 150) deep += QStringLiteral("/a-rather-long-folder-name");
  ASSERT_TRUE(QDir().mkpath(deep));
  ASSERT_TRUE(QDir::setCurrent(deep));
  auto server = makeServer();
  ASSERT_EQ(server->listen(), QString());
  EXPECT_TRUE(QFileInfo::exists(deep + QStringLiteral("/stdout.sock")));
  report("12");
  ASSERT_TRUE(spinUntil([&] { return closedOut(); }));
  EXPECT_EQ(exits_, std::vector<int>{12});
}

// The Python thread ended before any code arrived.
TEST_F(PythonExitServerTest, ThreadEndWithoutReportGivesTheRealOutcome) {
  // When exitStatus is set the case expects a process exit. Otherwise it expects one result whose
  // text is out.log followed by whatever the thread end adds.
  struct Case {
    const char* name;
    KalderResult threadEnd;
    std::optional<int> exitStatus;
    std::string text;  // the "Error running app" text when there is no exit
  };
  // systemExit(100) gives just the log as an UncaughtException. A failure appends its traceback,
  // and replied appends a note that no exit code was reported. Both of these are Crashed.
  const std::vector<Case> cases = {
      {"system exit", KalderResult::systemExit(3), 3, ""},
      {"system exit 100", KalderResult::systemExit(100), std::nullopt, "partial"},
      {"failure", KalderResult::failed("Traceback\nKeyboardInterrupt\n"), std::nullopt,
       "partial\nTraceback\nKeyboardInterrupt\n"},
      {"returned", KalderResult::replied(), std::nullopt,
       "partial\nThe Python program ended without reporting an exit code.\n"},
  };
  for (const auto& c : cases) {
    exits_.clear();
    results_.clear();
    // out.log is rewritten for each case because each server reads it again.
    writeOutLog("partial");
    auto server = makeServer();
    ASSERT_EQ(server->listen(), QString());
    server->pythonThreadEnded(c.threadEnd);
    ASSERT_TRUE(spinUntil([&] { return closedOut(); })) << c.name;
    spinFor(20);
    if (c.exitStatus) {
      EXPECT_EQ(exits_, std::vector<int>{*c.exitStatus}) << c.name;
      EXPECT_TRUE(results_.empty()) << c.name;
    } else {
      EXPECT_TRUE(exits_.empty()) << c.name;
      ASSERT_EQ(results_.size(), 1u) << c.name;
      EXPECT_EQ(results_[0].text, c.text) << c.name;
      const auto kind = c.threadEnd.kind == KalderResult::Kind::SystemExit ? PythonRunResult::Kind::UncaughtException
                                                                           : PythonRunResult::Kind::Crashed;
      EXPECT_EQ(results_[0].kind, kind) << c.name;
    }
  }
}

// The code is already sent and closed when the thread end arrives. The server must still give it
// priority over the failure.
TEST_F(PythonExitServerTest, CodeReportedJustBeforeTheThreadEndedWins) {
  auto server = makeServer();
  ASSERT_EQ(server->listen(), QString());
  report("7");  // sent and closed, not yet accepted by the event loop
  server->pythonThreadEnded(KalderResult::failed("OSError: [Errno 9] Bad file descriptor\n"));
  ASSERT_TRUE(spinUntil([&] { return closedOut(); }));
  // Waiting past the grace period checks that the failure never produces a later result.
  spinFor(PythonExitServer::kGracePeriodMs + 100);
  EXPECT_EQ(exits_, std::vector<int>{7});
  EXPECT_TRUE(results_.empty());
}

// Here the connection has been accepted (after the 20 ms spin) and then closes empty after the
// thread ended with system exit 4. The outcome must be 4, not the 0 that an empty report gives on
// its own.
TEST_F(PythonExitServerTest, EmptyConnectionAfterTheThreadEndedDoesNotHideItsOutcome) {
  auto server = makeServer();
  ASSERT_EQ(server->listen(), QString());
  ReportClient client;
  ASSERT_TRUE(client.connected());
  spinFor(20);
  server->pythonThreadEnded(KalderResult::systemExit(4));
  client.close();
  ASSERT_TRUE(spinUntil([&] { return closedOut(); }));
  EXPECT_EQ(exits_, std::vector<int>{4});
}

}  // namespace
}  // namespace dorvo
