#include <gtest/gtest.h>

#include <optional>

#include "core/session/reconnect_policy.h"

using namespace dorvo;

namespace {

// Runs the policy over a series of failures the way the session does: the state's delay is the
// previous decision's delay (a successful registration would reset it to 0).
std::vector<int64_t> delaysOf(ReconnectInputs in, int failures, int64_t stepMs) {
  std::vector<int64_t> delays;
  for (int i = 0; i < failures; ++i) {
    ReconnectDecision d = nextReconnect(in);
    if (d.giveUp) break;
    delays.push_back(d.delayMs);
    in.stateDelayMs = d.delayMs;
    in.reconnectStartMs = d.reconnectStartMs;
    in.nowMs += stepMs;
  }
  return delays;
}

}  // namespace

TEST(ReconnectPolicy, DelaySequences) {
  ReconnectInputs local;  // "dorvo.sock": local, 200 ms, no time-out
  local.nowMs = 1'000'000;
  EXPECT_EQ(delaysOf(local, 50, 200), std::vector<int64_t>(50, 200));

  ReconnectInputs remote;
  remote.transportIsLocal = false;
  remote.transportDefaultMs = 500;
  EXPECT_EQ(delaysOf(remote, 4, 100), (std::vector<int64_t>{500, 1000, 2000, 4000}));

  ReconnectInputs configured = remote;
  configured.configuredIntervalMs = 50;
  EXPECT_EQ(delaysOf(configured, 3, 10), (std::vector<int64_t>{50, 100, 200}));
  configured.transportIsLocal = true;
  EXPECT_EQ(delaysOf(configured, 3, 10), (std::vector<int64_t>{50, 50, 50}));
}

TEST(ReconnectPolicy, FirstFailureStartsTheRun) {
  ReconnectInputs in;
  in.nowMs = 7000;
  in.reconnectStartMs = 10;  // left over from an earlier run
  EXPECT_EQ(nextReconnect(in).reconnectStartMs, 7000);
  in.stateDelayMs = 200;
  EXPECT_EQ(nextReconnect(in).reconnectStartMs, 10);
}

TEST(ReconnectPolicy, GivesUpAfterTheTimeout) {
  ReconnectInputs in;
  in.timeoutMs = 5000;
  in.nowMs = 100'000;
  // Failures every 1000 ms: attempts at 0..4 s go ahead; the one 5 s after the start gives up.
  EXPECT_EQ(delaysOf(in, 100, 1000).size(), 5u);

  in.stateDelayMs = 200;
  in.reconnectStartMs = 100'000;
  in.nowMs = 104'999;
  EXPECT_FALSE(nextReconnect(in).giveUp);
  in.nowMs = 105'000;
  EXPECT_TRUE(nextReconnect(in).giveUp);
}

TEST(ReconnectPolicy, RemoteDelaysDoubleUpToTheCap) {
  ReconnectInputs remote;
  remote.transportIsLocal = false;
  remote.transportDefaultMs = 500;
  EXPECT_EQ(delaysOf(remote, 10, 1),
            (std::vector<int64_t>{500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000, 30000}));

  struct Case { int64_t stateDelayMs; std::optional<int64_t> configuredMs; int64_t delayMs; };
  const Case cases[] = {
      {1000, std::nullopt, 2000},
      {15'000, std::nullopt, 30'000},
      {20'000, std::nullopt, kMaxRemoteReconnectDelayMs},
      {kMaxReconnectDelayMs, std::nullopt, kMaxRemoteReconnectDelayMs},  // a huge state delay never overflows
      {60'000, 60'000, 60'000},                  // a configured interval above the cap is kept
      {int64_t{1} << 40, int64_t{1} << 40, kMaxReconnectDelayMs},  // and still fits a timer
  };
  for (const auto& c : cases) {
    ReconnectInputs in = remote;
    in.stateDelayMs = c.stateDelayMs;
    in.configuredIntervalMs = c.configuredMs;
    EXPECT_EQ(nextReconnect(in).delayMs, c.delayMs) << c.stateDelayMs;
  }
}
