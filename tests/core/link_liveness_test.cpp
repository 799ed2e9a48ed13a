#include <gtest/gtest.h>

#include <vector>

#include "core/session/link_liveness.h"

using namespace dorvo;

TEST(LinkLiveness, StepsByQuietTime) {
  struct Case { int64_t lastHeard, lastPing, now; LivenessStep step; };
  const Case cases[] = {
      {0, 0, 0, LivenessStep::Wait},
      {0, 0, 14'999, LivenessStep::Wait},
      {0, 0, 15'000, LivenessStep::Ping},
      {0, 15'000, 20'000, LivenessStep::Wait},     // one probe per quiet span
      {0, 15'000, 30'000, LivenessStep::Ping},     // the next span
      {20'000, 15'000, 30'000, LivenessStep::Wait}, // the answer came
      {20'000, 15'000, 35'000, LivenessStep::Ping}, // a probe before the last answer does not count
      {0, 30'000, 44'999, LivenessStep::Wait},
      {0, 30'000, 45'000, LivenessStep::GiveUp},
      {0, 0, 1'000'000, LivenessStep::GiveUp},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nextLivenessStep(LivenessPolicy{}, c.lastHeard, c.lastPing, c.now), c.step)
        << c.lastHeard << " " << c.lastPing << " " << c.now;
}

namespace {

struct Outcome {
  std::vector<int64_t> pings;
  int64_t givenUpAt = -1;
};

// Checks a link at the policy's pace for `spanMs`; an answering peer is heard right after each probe.
Outcome simulate(bool peerAnswers, int64_t spanMs) {
  const LivenessPolicy policy;
  Outcome out;
  int64_t lastHeard = 0, lastPing = 0;
  for (int64_t now = policy.checkEveryMs; now <= spanMs; now += policy.checkEveryMs) {
    switch (nextLivenessStep(policy, lastHeard, lastPing, now)) {
      case LivenessStep::Wait: break;
      case LivenessStep::Ping:
        out.pings.push_back(lastPing = now);
        if (peerAnswers) lastHeard = now + 1;
        break;
      case LivenessStep::GiveUp: out.givenUpAt = now; return out;
    }
  }
  return out;
}

}  // namespace

TEST(LinkLiveness, SilentPeerIsGivenUpWithinAMinuteAndAnAnsweringOneNever) {
  const Outcome silent = simulate(false, 600'000);
  EXPECT_EQ(silent.pings, (std::vector<int64_t>{15'000, 30'000}));
  EXPECT_EQ(silent.givenUpAt, 45'000);
  const LivenessPolicy policy;
  EXPECT_LE(policy.deadAfterQuietMs + policy.checkEveryMs, 60'000);  // the worst case with the defaults

  const Outcome answering = simulate(true, 600'000);
  EXPECT_EQ(answering.givenUpAt, -1);
  EXPECT_EQ(answering.pings.size(), 600'000u / 20'000u);  // one probe per 15 s quiet, checked every 5 s
}
