/*
 * Drives ShakeDetector through a fake clock and a fake accelerometer, and counts how often its
 * callback fires. Each scenario sets the clock, feeds one sample and checks the count. Together
 * the expectations fix the counting rules: a sample counts only above a threshold in g, and only
 * outside the slop time after the start or after the previous counted shake. The callback fires
 * once the count reaches the minimum, and the count restarts after a long enough pause.
 * ShakeDetectorSlot is checked to restart only when its settings differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/shake_detector.h"
#include "fakes.h"

using namespace dorvo;

namespace {

// A sample well above every threshold used here (about 4 g).
constexpr double kHard = 40.0;

struct ShakeCase {
  std::string name;
  ShakeSettings settings;
  // Times (ms after start) of hard samples; -1 in `soft` marks the same time with a soft one.
  std::vector<int64_t> shakes;
  int expectedCallbacks;
};

// Returns the number of callbacks for one case. It uses a fresh clock, accelerometer and detector,
// so no case affects another. The clock starts at a nonzero time, and each offset is added to the
// start time read before start().
int callbacksFor(const ShakeCase& c) {
  fakes::FakeClock clock;
  fakes::FakeAccelerometer accelerometer;
  clock.now = 1'000'000;
  const int64_t start = clock.now;
  int calls = 0;
  ShakeDetector detector(c.settings, clock, [&] { ++calls; });
  detector.start(&accelerometer);
  for (int64_t at : c.shakes) {
    // Setting the clock before each feed gives the sample its offset from the start.
    clock.now = start + at;
    accelerometer.feed(kHard, 0, 0);
  }
  return calls;
}

ShakeSettings withMinimum(int64_t n) {
  ShakeSettings s;
  s.minimumShakeCount = n;
  return s;
}

}  // namespace

TEST(ShakeDetector, Sequences) {
  // Read together, the cases put the default slop above 300 ms and at most 600 ms, and the reset
  // time at 3000 ms. A gap of exactly 3000 ms keeps the count and 3001 ms clears it. In the pause
  // case, 600 and 1200 count to 2, then 4300 comes 3100 ms later and restarts the count at 1; 4900
  // makes 2 and 5500 makes 3, which calls back once.
  const std::vector<ShakeCase> cases = {
      {"two shakes 300 ms apart: the second is within the slop", {}, {1000, 1300}, 1},
      {"two shakes 600 ms apart count twice", {}, {1000, 1600}, 2},
      {"a shake within the slop after the start is ignored", {}, {100}, 0},
      {"minimum 3, every 600 ms: the third and the fourth call back", withMinimum(3), {600, 1200, 1800, 2400}, 2},
      {"minimum 3: a pause of more than 3000 ms restarts the count", withMinimum(3), {600, 1200, 4300, 4900, 5500}, 1},
      {"minimum 2: exactly 3000 ms apart keeps the count", withMinimum(2), {600, 3600}, 1},
      {"minimum 2: 3001 ms apart restarts it", withMinimum(2), {600, 3601}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(callbacksFor(c), c.expectedCallbacks) << c.name;
}

TEST(ShakeDetector, OnlySamplesAboveTheThresholdInGCount) {
  fakes::FakeClock clock;
  fakes::FakeAccelerometer accelerometer;
  int calls = 0;
  ShakeDetector detector({}, clock, [&] { ++calls; });
  detector.start(&accelerometer);
  clock.now = 1000;
  // This 2.69 g sample and the (15,15,15) one, whose magnitude is about 25.98 or 2.65 g, both
  // fail. (16,16,16) has a magnitude of about 27.71, or 2.83 g, and passes. So the default
  // threshold lies between 2.69 and 2.83 g and is compared with the magnitude of all three axes,
  // since each axis alone is under 1.7 g.
  accelerometer.feed(0, 0, 9.80665 * 2.69);  // 2.69 g
  accelerometer.feed(15, 15, 15);           // 2.65 g
  EXPECT_EQ(calls, 0);
  accelerometer.feed(16, 16, 16);  // 2.83 g
  EXPECT_EQ(calls, 1);
  // stop() must drop the subscription, because this sample comes 4000 ms later and would otherwise
  // count.
  detector.stop();
  clock.now = 5000;
  accelerometer.feed(kHard, 0, 0);
  EXPECT_EQ(calls, 1) << "a stopped detector hears nothing";
  EXPECT_EQ(accelerometer.listening(), 0u);
}

TEST(ShakeDetector, SettingsComeFromTheControlWithDefaults) {
  // A control without these attributes yields default-constructed settings.
  EXPECT_EQ(shakeSettingsOf(*fakes::ctl("s", "", "shakedetector")), ShakeSettings{});
  const auto c = fakes::ctl("s", "", "shakedetector", {},
                            {{"minimumshakecount", "3"}, {"shakesloptimems", "100"}, {"shakecountresettimems", "900"},
                             {"shakethresholdgravity", "1.5"}});
  // The aggregate order is minimum count, slop time, reset time, threshold, matching the
  // attributes set above.
  EXPECT_EQ(shakeSettingsOf(*c), (ShakeSettings{3, 100, 900, 1.5}));
}

TEST(ShakeDetector, ASlotRestartsOnlyWhenASettingChanged) {
  fakes::FakeClock clock;
  fakes::FakeAccelerometer accelerometer;
  int calls = 0;
  ShakeDetectorSlot slot;
  clock.now = 0;
  // apply() returns true when it builds and starts a new detector, as the first call does here.
  EXPECT_TRUE(slot.apply({}, clock, &accelerometer, [&] { ++calls; }));
  clock.now = 1000;
  accelerometer.feed(kHard, 0, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(slot.apply({}, clock, &accelerometer, [&] { ++calls; })) << "the same settings keep the detector";

  // Only the threshold changes: a fresh detector, counting from a fresh start.
  ShakeSettings changed;
  changed.shakeThresholdGravity = 3.0;
  // A minimum of 1 makes a single qualifying shake call back, and 3.0 g stays below the roughly 4
  // g of kHard, so only timing decides what follows.
  changed.minimumShakeCount = 1;
  clock.now = 1200;
  EXPECT_TRUE(slot.apply(changed, clock, &accelerometer, [&] { ++calls; }));
  // Only one subscription remains, so the replaced detector was stopped when the new one started.
  EXPECT_EQ(accelerometer.listening(), 1u) << "the old detector stopped listening";
  clock.now = 1600;  // 600 ms after the first shake, but within the slop of the new start
  accelerometer.feed(kHard, 0, 0);
  EXPECT_EQ(calls, 1);
  // This sample is 600 ms after the new start, outside the slop, so it calls back.
  clock.now = 1800;
  accelerometer.feed(kHard, 0, 0);
  EXPECT_EQ(calls, 2);
  // stop() on the slot stops the detector it holds.
  slot.stop();
  EXPECT_EQ(accelerometer.listening(), 0u);
}

TEST(ShakeDetector, WithoutAnAccelerometerNothingListens) {
  fakes::FakeClock clock;
  fakes::FakeAccelerometer accelerometer;
  // With no sensor present, start() subscribes nothing and listening() stays false.
  accelerometer.present = false;
  ShakeDetector detector({}, clock, [] {});
  detector.start(&accelerometer);
  EXPECT_FALSE(detector.listening());
}
