#pragma once
// The client's one debug-log sink. It discards everything until a sink is installed
// (the host installs one behind its logging category). Never pass message bodies,
// clipboard or storage values here: names and sizes only.
#include <functional>
#include <string_view>

namespace dorvo {

using LogSink = std::function<void(std::string_view line)>;

void setLogSink(LogSink sink);
bool logEnabled();
void debugLog(std::string_view line);

}  // namespace dorvo
