/*
 * Builds run requests and results for the Python runner and holds the one current runner behind
 * Kalder::runProgram. KalderRequest stores its values as an ordered list of named KalderValue
 * entries, with absent optionals stored as a monostate. Its accessors look keys up by linear
 * search and fall back to nothing or an empty value when a key is missing or holds another
 * alternative. KalderPlatform::instance creates an EmbeddedPythonKalder on first use unless
 * setInstance installed another runner before; setInstance replaces, and so destroys, the previous
 * one.
 */
#include "host/python/kalder.h"

#include "host/python/embedded_python_kalder.h"

namespace dorvo {
namespace {

// A function-local static, so the slot exists from first use; instance and setInstance both go
// through it.
std::unique_ptr<KalderPlatform>& currentPlatform() {
  static std::unique_ptr<KalderPlatform> platform;
  return platform;
}

// Maps a present optional to its contained alternative and an empty one to monostate, so every
// request key is present even when its value is absent.
template <typename T>
KalderValue valueOrNull(const std::optional<T>& value) {
  if (value) return KalderValue(*value);
  return KalderValue();
}

}  // namespace

// Linear search keeps the order: setting A=3 on {A=1, B=2} gives {A=3, B=2}, not a second A at the
// end.
void setEnvironmentVariable(EnvironmentVariables& variables, const std::string& name, const std::string& value) {
  for (auto& [existing, current] : variables) {
    if (existing == name) {
      current = value;
      return;
    }
  }
  variables.emplace_back(name, value);
}

KalderRequest KalderRequest::runPython(const std::string& appPath,
                                       const std::optional<EnvironmentVariables>& environmentVariables,
                                       const std::optional<std::vector<std::string>>& modulePaths,
                                       const std::optional<std::string>& script, std::optional<bool> sync) {
  KalderRequest request;
  // Appended in a fixed order; find returns the first entry with a matching name.
  request.entries.emplace_back("appPath", appPath);
  request.entries.emplace_back("script", valueOrNull(script));
  request.entries.emplace_back("modulePaths", valueOrNull(modulePaths));
  request.entries.emplace_back("environmentVariables", valueOrNull(environmentVariables));
  request.entries.emplace_back("sync", valueOrNull(sync));
  return request;
}

const KalderValue* KalderRequest::find(std::string_view key) const {
  for (const auto& [name, value] : entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

std::optional<std::string> KalderRequest::text(std::string_view key) const {
  const KalderValue* value = find(key);
  // A key holding null (monostate) or a non-text value reads as nothing, just like a missing key.
  if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}

EnvironmentVariables KalderRequest::environmentVariables() const {
  const KalderValue* value = find("environmentVariables");
  if (!value || !std::holds_alternative<EnvironmentVariables>(*value)) return {};
  return std::get<EnvironmentVariables>(*value);
}

std::vector<std::string> KalderRequest::modulePaths() const {
  const KalderValue* value = find("modulePaths");
  if (!value || !std::holds_alternative<std::vector<std::string>>(*value)) return {};
  return std::get<std::vector<std::string>>(*value);
}

KalderResult KalderResult::replied(std::optional<std::string> text) {
  KalderResult result;
  result.reply = std::move(text);
  return result;
}

KalderResult KalderResult::systemExit(int status) {
  KalderResult result;
  result.kind = Kind::SystemExit;
  result.exitStatus = status;
  return result;
}

KalderResult KalderResult::failed(std::string error) {
  KalderResult result;
  result.kind = Kind::Failed;
  result.error = std::move(error);
  return result;
}

KalderPlatform& KalderPlatform::instance() {
  auto& platform = currentPlatform();
  // Built lazily, so a runner installed with setInstance before the first call means the embedded
  // runner is never created.
  if (!platform) platform = std::make_unique<EmbeddedPythonKalder>();
  return *platform;
}

// Replacing the slot destroys the old runner, so references returned by instance before this call
// must not be used after it.
void KalderPlatform::setInstance(std::unique_ptr<KalderPlatform> platform) { currentPlatform() = std::move(platform); }

void Kalder::runProgram(const std::string& appPath, const EnvironmentVariables& environmentVariables,
                        const std::string& script, KalderCompletion done) {
  // Module paths and sync are passed as nullopt, so the request records both as null.
  KalderPlatform::instance().run(appPath, environmentVariables, std::nullopt, script, std::nullopt, std::move(done));
}

}  // namespace dorvo
