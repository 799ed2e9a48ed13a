/*
 * Keeps the single sink in a function-local static; while it is empty, logEnabled is false and
 * debugLog does nothing.
 */
#include "core/log.h"

namespace dorvo {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void setLogSink(LogSink s) { sink() = std::move(s); }
bool logEnabled() { return static_cast<bool>(sink()); }
void debugLog(std::string_view line) {
  if (auto& s = sink()) s(line);
}

}  // namespace dorvo
