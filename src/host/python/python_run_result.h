#pragma once
// How a Python run that did not end the process came out. Every kind is shown on the
// "Error running app" screen with `text`.
#include <string>

namespace dorvo {

struct PythonRunResult {
  enum class Kind {
    UncaughtException,  // the program reported code 100; text = the whole of "out.log"
    Crashed,            // the Python thread ended without reporting a code; text = "out.log" + the error
    StartFailed,        // the run could not start (e.g. the exit-code socket could not be bound)
  };
  Kind kind = Kind::UncaughtException;
  std::string text;  // UTF-8
};

}  // namespace dorvo
