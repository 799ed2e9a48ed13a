#pragma once
// The default Python runner: builds the run request and starts it on the embedded interpreter.
#include "host/python/embedded_python_runner.h"
#include "host/python/kalder.h"

namespace dorvo {

class EmbeddedPythonKalder : public KalderPlatform {
 public:
  explicit EmbeddedPythonKalder(EmbeddedPythonOptions options = {});

  // `done` runs on the calling thread's event loop once the script has ended. "sync" is
  // accepted but has no effect: the program always runs beside the caller.
  void run(const std::string& appPath, const std::optional<EnvironmentVariables>& environmentVariables,
           const std::optional<std::vector<std::string>>& modulePaths, const std::optional<std::string>& script,
           std::optional<bool> sync, KalderCompletion done) override;

 private:
  EmbeddedPythonOptions options_;
};

}  // namespace dorvo
