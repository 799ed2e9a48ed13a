#pragma once
// Runs a script on CPython 3.11 embedded in this process, on a thread of its own.
//
// CPython can be initialised once per process, and a running interpreter is never joined or
// finalised: the process ends with _exit once the program's exit code is known. So one
// process runs at most one program, and the thread is detached.
#include <functional>
#include <string>

#include "host/python/kalder.h"

namespace dorvo {

struct EmbeddedPythonOptions {
  // The interpreter the embedded one passes for: its location decides where the standard
  // library and the system's site packages are found.
  std::string programName = "/usr/bin/python3";
  // Overrides the installation prefix when not empty (only useful to test start-up failures).
  std::string home;
};

// Called on the Python thread when the script has ended. The interpreter stays alive: the
// program's own threads keep running.
using EmbeddedPythonEnd = std::function<void(KalderResult)>;

// Starts the request's "script" with the request's environment merged into the process
// environment, the directory of "appPath" first on sys.path (then any "modulePaths"), and
// sys.argv = [appPath]. Ignores SIGPIPE for the whole process (Python would otherwise have
// done so itself). A second call in the same process fails at once through `onEnd`.
void startEmbeddedPython(const KalderRequest& request, const EmbeddedPythonOptions& options, EmbeddedPythonEnd onEnd);

}  // namespace dorvo
