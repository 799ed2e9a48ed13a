#include "core/session/reconnect_policy.h"

#include <algorithm>

namespace dorvo {

ReconnectDecision nextReconnect(const ReconnectInputs& in) {
  ReconnectDecision decision;
  // A state delay of 0 means no reconnect run is under way: this failure starts one.
  const bool first = in.stateDelayMs == 0;
  decision.reconnectStartMs = first ? in.nowMs : in.reconnectStartMs;

  int64_t delay;
  if (first || in.transportIsLocal)
    delay = in.configuredIntervalMs.value_or(in.transportDefaultMs);
  else
    delay = in.stateDelayMs > kMaxReconnectDelayMs / 2 ? kMaxReconnectDelayMs : in.stateDelayMs * 2;
  decision.delayMs = std::min(delay, kMaxReconnectDelayMs);

  decision.giveUp = in.timeoutMs && in.nowMs - decision.reconnectStartMs >= *in.timeoutMs;
  return decision;
}

}  // namespace dorvo
