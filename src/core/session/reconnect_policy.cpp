#include "core/session/reconnect_policy.h"

#include <algorithm>

namespace dorvo {

ReconnectDecision nextReconnect(const ReconnectInputs& in) {
  ReconnectDecision decision;
  // A state delay of 0 means no reconnect run is under way: this failure starts one.
  const bool first = in.stateDelayMs == 0;
  decision.reconnectStartMs = first ? in.nowMs : in.reconnectStartMs;

  const int64_t base = in.configuredIntervalMs.value_or(in.transportDefaultMs);
  int64_t delay = base;
  if (!first && !in.transportIsLocal) {
    const int64_t doubled = std::min(in.stateDelayMs, kMaxRemoteReconnectDelayMs) * 2;
    delay = std::max(base, std::min(doubled, kMaxRemoteReconnectDelayMs));
  }
  decision.delayMs = std::clamp<int64_t>(delay, 0, kMaxReconnectDelayMs);

  decision.giveUp = in.timeoutMs && in.nowMs - decision.reconnectStartMs >= *in.timeoutMs;
  return decision;
}

}  // namespace dorvo
