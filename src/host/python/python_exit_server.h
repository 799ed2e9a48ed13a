#pragma once
// The exit-code server of one Python run. The bootstrap connects to "stdout.sock" in the
// working directory, sends the program's exit code as decimal text and closes. On the first
// connection that ends (or fails) the server closes out, once: any code but 100 ends the
// process with that code; 100 delivers the text of "out.log".
//
// If the Python thread ends without reporting a code (SystemExit raised past the bootstrap,
// KeyboardInterrupt, an interpreter that failed to start), the server waits a short grace
// period for a report that may still be in flight, then reports the thread's real outcome.
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "host/python/kalder.h"
#include "host/python/python_run_result.h"

class QLocalSocket;

namespace dorvo {

// Ends the process with a status. Production: _exit, without flushing or running destructors
// (the interpreter is still running on its own thread).
using ProcessExit = std::function<void(int status)>;
[[noreturn]] void exitProcessNow(int status);

class PythonExitServer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kGracePeriodMs = 1000;

  explicit PythonExitServer(ProcessExit exitProcess = exitProcessNow, QObject* parent = nullptr);

  // Removes a left-over socket file and listens on `socketName` in the working directory.
  // Returns an error text, or an empty text on success.
  QString listen(const QString& socketName = QStringLiteral("stdout.sock"));

  // The Python thread has ended with `result`. A code reported over the socket wins.
  void pythonThreadEnded(const KalderResult& result);

 Q_SIGNALS:
  // Emitted at most once, and only when the process was not ended.
  void finished(const dorvo::PythonRunResult& result);

 private:
  void acceptConnections();
  void endConnection(QLocalSocket* socket);
  void closeOut(const std::optional<std::string>& reportText);
  void closeOutWithCode(int code);
  void closeOutWithThreadEnd(const KalderResult& result);
  std::string readOutLog() const;

  ProcessExit exitProcess_;
  QLocalServer server_;
  QString workingDirectory_;
  QHash<QLocalSocket*, std::string> received_;  // bytes per open connection, one Latin-1 character each
  std::optional<KalderResult> threadEnd_;
  QTimer graceTimer_;
  bool closedOut_ = false;
};

}  // namespace dorvo
