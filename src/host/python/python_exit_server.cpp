/*
 * Decides how a Python run ends from two sources that may arrive in either order: an exit report
 * read from a connection on the local socket, and the Python thread's KalderResult. Every path
 * meets in closeOut, guarded by closedOut_, so only the first decisive event acts. A parsed code
 * other than kUncaughtExceptionCode ends the process through exitProcess_, that code emits
 * UncaughtException with out.log, and a thread end with no report waits out the grace timer and
 * then reports the thread's outcome. listen records the working directory in which out.log is
 * later looked up.
 */
#include "host/python/python_exit_server.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include "core/log.h"
#include "host/python/exit_code.h"
#include "host/python/local_socket_listen.h"

namespace dorvo {

// _exit skips atexit handlers and stdio flushing.
void exitProcessNow(int status) { ::_exit(status); }

PythonExitServer::PythonExitServer(ProcessExit exitProcess, QObject* parent)
    : QObject(parent), exitProcess_(std::move(exitProcess)) {
  graceTimer_.setSingleShot(true);
  graceTimer_.setInterval(kGracePeriodMs);
  // The timer is started only by pythonThreadEnded; closeOut with no text then falls through to
  // the stored thread end.
  connect(&graceTimer_, &QTimer::timeout, this, [this] { closeOut(std::nullopt); });
  connect(&server_, &QLocalServer::newConnection, this, &PythonExitServer::acceptConnections);
}

QString PythonExitServer::listen(const QString& socketName) {
  workingDirectory_ = QDir::currentPath();
  // A stale socket file from an earlier run would make binding to the same path fail.
  if (QFile::exists(socketName) && !QFile::remove(socketName)) {
    return QStringLiteral("Cannot remove the left-over %1").arg(socketName);
  }
  const QString error = listenInWorkingDirectory(server_, socketName);
  if (error.isEmpty()) debugLog("Python output Socket Server is listening on " + socketName.toStdString());
  return error;
}

void PythonExitServer::pythonThreadEnded(const KalderResult& result) {
  // Ignored once closed out or when a thread end is already stored, so the grace period starts
  // only once.
  if (closedOut_ || threadEnd_) return;
  threadEnd_ = result;
  graceTimer_.start();
}

void PythonExitServer::acceptConnections() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    // A Unix-domain client has no address of its own; the port is always 0.
    debugLog("Connection from: " + server_.serverName().toStdString() + ":0");
    // Registered before the signals are connected, so endConnection can tell a live connection
    // from one already ended.
    received_.insert(socket, {});
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      const QByteArray bytes = socket->readAll();
      received_[socket].append(bytes.constData(), bytes.size());
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { endConnection(socket); });
    connect(socket, &QLocalSocket::errorOccurred, this, [this, socket] { endConnection(socket); });
    // The peer may have sent and closed before it was accepted.
    if (socket->state() != QLocalSocket::ConnectedState) endConnection(socket);
  }
}

void PythonExitServer::endConnection(QLocalSocket* socket) {
  auto it = received_.find(socket);
  if (it == received_.end()) return;  // an error followed by the end: handled already
  // Bytes still buffered when the peer closed are appended, so a report sent just before the close
  // is not lost.
  const QByteArray rest = socket->readAll();
  std::string text = std::move(it.value());
  text.append(rest.constData(), rest.size());
  received_.erase(it);
  // Cut from this object before close, so the socket's later signals no longer reach the lambdas
  // above.
  socket->disconnect(this);
  socket->close();
  // deleteLater, because this may be running inside one of the socket's own signal emissions.
  socket->deleteLater();
  // Every ended connection attempts to close out; the first one decides, since closeOut returns
  // once closedOut_ is set.
  closeOut(text);
}

void PythonExitServer::closeOut(const std::optional<std::string>& reportText) {
  if (closedOut_) return;
  // A text that parseExitReport accepts decides at once, whether or not the thread has ended yet.
  if (const std::optional<int> code = reportText ? parseExitReport(*reportText) : std::nullopt) {
    return closeOutWithCode(*code);
  }
  // Once the thread has ended, its outcome is the truth; before, an unreadable report counts as 0.
  if (threadEnd_) return closeOutWithThreadEnd(*threadEnd_);
  closeOutWithCode(0);
}

void PythonExitServer::closeOutWithCode(int code) {
  // Set before acting, so a later timer tick, connection end or thread end does nothing.
  closedOut_ = true;
  graceTimer_.stop();
  server_.close();
  if (code != kUncaughtExceptionCode) {
    // Even with a ProcessExit that returns, finished is not emitted for these codes.
    exitProcess_(code);
    return;
  }
  Q_EMIT finished({PythonRunResult::Kind::UncaughtException, readOutLog()});
}

void PythonExitServer::closeOutWithThreadEnd(const KalderResult& result) {
  // A SystemExit status takes the same path as a reported code: SystemExit(100) shows out.log, and
  // any other status ends the process.
  if (result.kind == KalderResult::Kind::SystemExit) return closeOutWithCode(result.exitStatus);
  closedOut_ = true;
  graceTimer_.stop();
  server_.close();
  std::string text = readOutLog();
  // Puts the error on its own line: a log ending in "abc" becomes "abc\n" before the error text is
  // added.
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += result.kind == KalderResult::Kind::Failed ? result.error
                                                    : std::string("The Python program ended without reporting an exit code.\n");
  Q_EMIT finished({PythonRunResult::Kind::Crashed, std::move(text)});
}

std::string PythonExitServer::readOutLog() const {
  // Read from the directory saved by listen, not the current one, which may have changed since.
  QFile file(QDir(workingDirectory_).filePath(QStringLiteral("out.log")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Decoded leniently: a program may write any bytes to its log.
  return QString::fromUtf8(file.readAll()).toStdString();
}

}  // namespace dorvo
