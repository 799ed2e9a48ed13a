#pragma once
// The session's reconnect rule, as a pure function of what the session knows when a
// connection ends or an attempt fails.
#include <cstdint>
#include <optional>

namespace dorvo {

struct ReconnectInputs {
  int64_t stateDelayMs = 0;           // the state's current reconnect delay; 0 = no run under way
  bool transportIsLocal = true;       // the failed transport's locality
  int64_t transportDefaultMs = 200;   // the failed transport's default interval
  std::optional<int64_t> configuredIntervalMs;  // the shell's interval, if set
  std::optional<int64_t> timeoutMs;             // give up after this long, if set
  int64_t nowMs = 0;
  int64_t reconnectStartMs = 0;       // start of the current run
};

struct ReconnectDecision {
  bool giveUp = false;         // the time-out passed: tell the errors handler, schedule nothing
  int64_t delayMs = 0;         // the next delay (valid when !giveUp)
  int64_t reconnectStartMs = 0;  // the run's start after this decision
};

// Towards a remote peer the delay doubles after each failure, up to this cap, so that a peer
// that comes back is found again within half a minute. A base interval above the cap (a
// configured one) is used as it is.
inline constexpr int64_t kMaxRemoteReconnectDelayMs = 30'000;
// Every delay is clamped so that it fits a timer's 32-bit millisecond interval.
inline constexpr int64_t kMaxReconnectDelayMs = 0x7fffffff;

ReconnectDecision nextReconnect(const ReconnectInputs& in);

}  // namespace dorvo
