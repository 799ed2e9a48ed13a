#include "core/session/link_liveness.h"

namespace dorvo {

LivenessStep nextLivenessStep(const LivenessPolicy& policy, int64_t lastHeardMs, int64_t lastPingMs, int64_t nowMs) {
  const int64_t quiet = nowMs - lastHeardMs;
  if (quiet >= policy.deadAfterQuietMs) return LivenessStep::GiveUp;
  if (quiet < policy.pingAfterQuietMs) return LivenessStep::Wait;
  // Quiet long enough: probe, unless a probe went out within the last ping interval.
  const bool probedRecently = lastPingMs > lastHeardMs && nowMs - lastPingMs < policy.pingAfterQuietMs;
  return probedRecently ? LivenessStep::Wait : LivenessStep::Ping;
}

}  // namespace dorvo
