#pragma once
// One run of the Python program "main" in the working directory, supervised through the
// exit-code server.
//
// Usage (UI thread, after the app directory became the working directory):
//   auto* run = new PythonAppRun(app);
//   connect(run, &PythonAppRun::finished, ..., [](const PythonRunResult& r) { show "Error running app", r.text });
//   run->start(appDirectory, environmentVariables);
#include <QObject>
#include <QString>

#include "host/python/kalder.h"
#include "host/python/python_exit_server.h"
#include "host/python/python_run_result.h"

namespace dorvo {

class PythonAppRun : public QObject {
  Q_OBJECT

 public:
  explicit PythonAppRun(QObject* parent = nullptr, ProcessExit exitProcess = exitProcessNow);

  // Builds the bootstrap script, listens on "stdout.sock", adds
  // "DORVO_PYTHON_CALLBACK_SOCKET_ADDR" = "stdout.sock" to `environmentVariables` and asks the
  // current KalderPlatform to run `appDirectory`/main.pyc. Returns at once.
  void start(const QString& appDirectory, EnvironmentVariables environmentVariables);

 Q_SIGNALS:
  // At most once, asynchronously; never when the process ends with the program's code.
  void finished(const dorvo::PythonRunResult& result);

 private:
  PythonExitServer server_;
};

}  // namespace dorvo
