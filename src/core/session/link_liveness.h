#pragma once
// When a quiet link should be probed, and when it counts as dead. A remote peer can vanish
// without closing the connection (a cable pulled, a machine suspended, a NAT entry dropped);
// then nothing ever arrives and no error is reported. The transport asks this rule at a
// steady pace and pings or gives the link up.
#include <cstdint>

namespace dorvo {

struct LivenessPolicy {
  int64_t checkEveryMs = 5'000;        // how often the transport asks
  int64_t pingAfterQuietMs = 15'000;   // probe once nothing was heard for this long
  int64_t deadAfterQuietMs = 45'000;   // give up once nothing was heard for this long
};
// With the defaults a dead link is given up at most 50 s after the last sign of life.

enum class LivenessStep { Wait, Ping, GiveUp };

// `lastHeardMs`: when anything (a message, an answer to a ping) last arrived, or when the link
// opened; `lastPingMs`: when the last probe went out (0: none yet). One probe per quiet span.
LivenessStep nextLivenessStep(const LivenessPolicy& policy, int64_t lastHeardMs, int64_t lastPingMs, int64_t nowMs);

}  // namespace dorvo
