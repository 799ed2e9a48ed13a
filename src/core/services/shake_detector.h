#pragma once
// ShakeDetector: counts shakes in the accelerometer's samples and runs a callback once enough
// of them came close enough together. A sample is a shake when its acceleration, in g, is above
// the threshold and it comes at least the slop time after the last shake; a pause longer than
// the reset time starts the count again. The count is not reset by the callback: with a minimum
// of 3, the third and every later shake within the reset time run it.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/model/control.h"
#include "core/ports.h"

namespace dorvo {

struct ShakeSettings {
  int64_t minimumShakeCount = 1;
  int64_t shakeSlopTimeMs = 500;
  int64_t shakeCountResetTimeMs = 3000;
  double shakeThresholdGravity = 2.7;

  friend bool operator==(const ShakeSettings&, const ShakeSettings&) = default;
};

// The settings of a "shakedetector" control, with the defaults for absent properties.
ShakeSettings shakeSettingsOf(const Control& control);

class ShakeDetector {
 public:
  ShakeDetector(ShakeSettings settings, ClockPort& clock, std::function<void()> onShake);

  const ShakeSettings& settings() const { return settings_; }
  // Starts counting from now and listens to `accelerometer` (none: counts only the samples
  // given to `sample`).
  void start(AccelerometerPort* accelerometer);
  void stop() { subscription_.reset(); }
  bool listening() const { return subscription_ != nullptr; }
  // One sample in m/s².
  void sample(double x, double y, double z);

 private:
  ShakeSettings settings_;
  ClockPort& clock_;
  std::function<void()> onShake_;
  int64_t count_ = 0;
  int64_t lastShakeMs_ = 0;
  std::unique_ptr<Running> subscription_;
};

// Keeps one detector in step with a control's settings: a detector is made and started the
// first time, and replaced — a fresh count from a fresh start — whenever any setting changed.
class ShakeDetectorSlot {
 public:
  // Returns whether a new detector was started.
  bool apply(const ShakeSettings& settings, ClockPort& clock, AccelerometerPort* accelerometer,
             std::function<void()> onShake);
  void stop() { detector_.reset(); }
  ShakeDetector* detector() const { return detector_.get(); }

 private:
  std::unique_ptr<ShakeDetector> detector_;
};

}  // namespace dorvo
