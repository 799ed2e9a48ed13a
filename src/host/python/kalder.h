#pragma once
// The Python runner interface. `Kalder` is the facade start-up calls; `KalderPlatform` is the
// runner behind it, with one replaceable current instance (by default the embedded CPython
// runner, see embedded_python_kalder.h).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dorvo {

// Environment entries in the order they were added (a later duplicate wins).
using EnvironmentVariables = std::vector<std::pair<std::string, std::string>>;

// Sets `name` to `value`: replaces the entry in place, or adds it at the end.
void setEnvironmentVariable(EnvironmentVariables& variables, const std::string& name, const std::string& value);

// One value of a run request: null, text, a list of texts, an environment map or a flag.
using KalderValue = std::variant<std::monostate, std::string, std::vector<std::string>, EnvironmentVariables, bool>;

// The run request as a map with fixed key order: "appPath", "script", "modulePaths",
// "environmentVariables", "sync". Absent values are present as null.
struct KalderRequest {
  std::vector<std::pair<std::string, KalderValue>> entries;

  static KalderRequest runPython(const std::string& appPath,
                                 const std::optional<EnvironmentVariables>& environmentVariables,
                                 const std::optional<std::vector<std::string>>& modulePaths,
                                 const std::optional<std::string>& script, std::optional<bool> sync);

  // The value under `key`, or nullptr when the key is missing. A null value is a monostate.
  const KalderValue* find(std::string_view key) const;
  // The text under `key`, or nothing when it is missing or not a text.
  std::optional<std::string> text(std::string_view key) const;
  EnvironmentVariables environmentVariables() const;
  std::vector<std::string> modulePaths() const;
};

// How a run request ended: the runner's answer (a text or nothing) when the script ran to its
// end; the status a program asked for by raising SystemExit; or the failure that stopped it.
struct KalderResult {
  enum class Kind { Replied, SystemExit, Failed };
  Kind kind = Kind::Replied;
  std::optional<std::string> reply;  // Replied
  int exitStatus = 0;                // SystemExit: already a process status (0–255)
  std::string error;                 // Failed: traceback or start-up error text

  static KalderResult replied(std::optional<std::string> text = std::nullopt);
  static KalderResult systemExit(int status);
  static KalderResult failed(std::string error);
};

// Called once, on the thread that made the request (which must run a Qt event loop).
using KalderCompletion = std::function<void(KalderResult)>;

class KalderPlatform {
 public:
  virtual ~KalderPlatform() = default;

  virtual void run(const std::string& appPath, const std::optional<EnvironmentVariables>& environmentVariables,
                   const std::optional<std::vector<std::string>>& modulePaths,
                   const std::optional<std::string>& script, std::optional<bool> sync, KalderCompletion done) = 0;

  // The current runner; the embedded CPython runner until another is installed.
  static KalderPlatform& instance();
  static void setInstance(std::unique_ptr<KalderPlatform> platform);
};

class Kalder {
 public:
  // Runs the program at `appPath` with `script`, no module paths and no sync flag.
  static void runProgram(const std::string& appPath, const EnvironmentVariables& environmentVariables,
                         const std::string& script, KalderCompletion done);
};

}  // namespace dorvo
