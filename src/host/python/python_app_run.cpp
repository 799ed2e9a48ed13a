/*
 * Starts one run of the app's main.pyc through Kalder and wires the thread's completion into a
 * PythonExitServer, whose finished signal this object forwards.
 */
#include "host/python/python_app_run.h"

#include <QDir>
#include <QPointer>

#include "host/python/bootstrap_script.h"

namespace dorvo {

PythonAppRun::PythonAppRun(QObject* parent, ProcessExit exitProcess)
    : QObject(parent), server_(std::move(exitProcess)) {
  connect(&server_, &PythonExitServer::finished, this, &PythonAppRun::finished);
}

void PythonAppRun::start(const QString& appDirectory, EnvironmentVariables environmentVariables) {
  const std::string script = bootstrapScript("main");
  if (const QString error = server_.listen(QStringLiteral("stdout.sock")); !error.isEmpty()) {
    const PythonRunResult failure{PythonRunResult::Kind::StartFailed, error.toStdString()};
    // Queued, so that finished arrives after start returns, as it does for every other outcome.
    QMetaObject::invokeMethod(this, [this, failure] { Q_EMIT finished(failure); }, Qt::QueuedConnection);
    return;
  }
  // Set only once listening has succeeded, and before the run starts, so the bootstrap finds a
  // socket to connect to.
  setEnvironmentVariable(environmentVariables, "DORVO_PYTHON_CALLBACK_SOCKET_ADDR", "stdout.sock");
  const std::string appPath = QDir(appDirectory).filePath(QStringLiteral("main.pyc")).toStdString();
  // The completion may run after this object is destroyed; the QPointer then makes it do nothing.
  QPointer<PythonExitServer> server(&server_);
  Kalder::runProgram(appPath, environmentVariables, script, [server](KalderResult result) {
    if (server) server->pythonThreadEnded(result);
  });
}

}  // namespace dorvo
