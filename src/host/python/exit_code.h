#pragma once
// Exit codes reported by the Python side and the status the client process ends with.
#include <cstdint>
#include <optional>
#include <string_view>

namespace dorvo {

// The code the bootstrap reports when the program raised an uncaught exception: the client
// shows "out.log" instead of exiting.
inline constexpr int kUncaughtExceptionCode = 100;

// A status a process can actually end with: codes outside 0–255 would be truncated by the
// operating system (256 would read as success), so they become 1.
int processExitStatus(std::int64_t code);

// Parses the text received on the exit-code socket (one character per byte): surrounding
// white space is ignored, then an optional sign and decimal digits. Returns the process exit
// status for it, or nothing when the text is not an integer (the empty text included).
std::optional<int> parseExitReport(std::string_view latin1Text);

}  // namespace dorvo
