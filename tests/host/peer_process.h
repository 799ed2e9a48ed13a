/*
 * Starts the peer script under the system python3 with extra arguments and keeps every line it
 * prints on standard output as a JSON object for tests to query. Lines are only collected while
 * the event loop runs, so tests call waitUntil or waitListening before they query. Commands go to
 * the script's standard input as one JSON object per line.
 */
#pragma once
// Runs tests/peer/raw_peer.py as a child process and collects the JSON lines it prints.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

namespace dorvo::test {

// Spins the event loop until `done()` or the time-out; returns done().
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QElapsedTimer t;
  t.start();
  // Each pass lets queued signals such as readyReadStandardOutput run for up to 20 ms. done() is
  // checked once more after the loop, so a condition met on the last pass still counts.
  while (!done() && t.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qSleep(2);
  }
  return done();
}

class PeerProcess {
 public:
  explicit PeerProcess(QStringList args) {
    process_.setProgram(QStringLiteral("/usr/bin/python3"));
    process_.setArguments(QStringList{QStringLiteral(DORVO_SOURCE_DIR "/tests/peer/raw_peer.py")} + args);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    process_.start();
  }
  ~PeerProcess() {
    // Asks the script to quit before waiting. If it has not finished within 2 s it is killed, and
    // the second wait reaps it.
    command(R"({"quit": true})");
    if (!process_.waitForFinished(2000)) process_.kill();
    process_.waitForFinished(2000);
  }

  bool waitListening() {
    return waitUntil([this] { return any([](const QJsonObject& o) { return o["event"] == "listening"; }); });
  }
  void command(const QByteArray& json) { process_.write(json + "\n"); }

  // Received envelopes with the given action, in order.
  std::vector<QJsonObject> messages(const QString& action) const {
    std::vector<QJsonObject> result;
    for (const auto& line : lines_)
      if (line["msg"].toObject()["action"] == action) result.push_back(line["msg"].toObject());
    return result;
  }
  bool any(const std::function<bool(const QJsonObject&)>& pred) const {
    for (const auto& line : lines_)
      if (pred(line)) return true;
    return false;
  }
  int count(const QString& event) const {
    int n = 0;
    // The comparison adds 0 or 1.
    for (const auto& line : lines_) n += line["event"] == event;
    return n;
  }

 private:
  // canReadLine leaves a partial line buffered until its newline arrives. A line that is not valid
  // JSON becomes an empty object, which no query matches.
  void readLines() {
    while (process_.canReadLine()) lines_.push_back(QJsonDocument::fromJson(process_.readLine()).object());
  }
  QProcess process_;
  std::vector<QJsonObject> lines_;
};

}  // namespace dorvo::test
