#include "host/python/embedded_python_kalder.h"

#include <QObject>

namespace dorvo {

EmbeddedPythonKalder::EmbeddedPythonKalder(EmbeddedPythonOptions options) : options_(std::move(options)) {}

void EmbeddedPythonKalder::run(const std::string& appPath,
                               const std::optional<EnvironmentVariables>& environmentVariables,
                               const std::optional<std::vector<std::string>>& modulePaths,
                               const std::optional<std::string>& script, std::optional<bool> sync,
                               KalderCompletion done) {
  const KalderRequest request = KalderRequest::runPython(appPath, environmentVariables, modulePaths, script, sync);
  // Lives in the calling thread; the Python thread posts the result to it and it deletes itself
  // after delivering, so it is alive whenever the post happens.
  auto* receiver = new QObject;
  startEmbeddedPython(request, options_, [receiver, done = std::move(done)](KalderResult result) {
    QMetaObject::invokeMethod(
        receiver,
        [receiver, done, result = std::move(result)] {
          receiver->deleteLater();
          if (done) done(result);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace dorvo
