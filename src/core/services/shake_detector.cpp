/*
 * Reads shake settings from a control and counts shakes in accelerometer samples, timing them with
 * the injected clock. shakeSettingsOf takes each setting from the control or falls back to its
 * default. start resets the count and routes the accelerometer's samples into sample.
 * ShakeDetectorSlot::apply builds and starts a new detector only when the settings differ from
 * those of the current one.
 */
#include "core/services/shake_detector.h"

#include <cmath>

namespace dorvo {
namespace {

constexpr double kStandardGravity = 9.80665;  // m/s² in one g

}  // namespace

ShakeSettings shakeSettingsOf(const Control& c) {
  // The defaults come from a default-constructed ShakeSettings, so the header's values are the
  // only source of them.
  const ShakeSettings defaults;
  return {c.attrInt("minimumShakeCount", defaults.minimumShakeCount),
          c.attrInt("shakeSlopTimeMs", defaults.shakeSlopTimeMs),
          c.attrInt("shakeCountResetTimeMs", defaults.shakeCountResetTimeMs),
          c.attrDouble("shakeThresholdGravity", defaults.shakeThresholdGravity)};
}

ShakeDetector::ShakeDetector(ShakeSettings settings, ClockPort& clock, std::function<void()> onShake)
    : settings_(settings), clock_(clock), onShake_(std::move(onShake)) {}

void ShakeDetector::start(AccelerometerPort* accelerometer) {
  count_ = 0;
  // The start counts as the last shake, so a shake within the slop time of starting is ignored.
  lastShakeMs_ = clock_.nowMs();
  // The old subscription is dropped before the new one is made, so a restart leaves only one
  // listener calling sample.
  subscription_.reset();
  if (accelerometer) subscription_ = accelerometer->listen([this](double x, double y, double z) { sample(x, y, z); });
}

void ShakeDetector::sample(double x, double y, double z) {
  // Example: (0, 0, 29.42) m/s² is about 3.0 g, above the default 2.7.
  const double gx = x / kStandardGravity, gy = y / kStandardGravity, gz = z / kStandardGravity;
  // Written as a negated comparison, so a NaN magnitude is rejected as well.
  if (!(std::sqrt(gx * gx + gy * gy + gz * gz) > settings_.shakeThresholdGravity)) return;
  const int64_t now = clock_.nowMs();
  // A shake within the slop time of the last one (or of the start) is the same movement.
  if (now < lastShakeMs_ + settings_.shakeSlopTimeMs) return;
  // Example with a reset time of 3000: last shake at 1000, now 4500; 4000 < 4500, so the count
  // restarts and this shake makes it 1.
  if (lastShakeMs_ + settings_.shakeCountResetTimeMs < now) count_ = 0;
  lastShakeMs_ = now;
  if (++count_ >= settings_.minimumShakeCount && onShake_) onShake_();
}

bool ShakeDetectorSlot::apply(const ShakeSettings& settings, ClockPort& clock, AccelerometerPort* accelerometer,
                              std::function<void()> onShake) {
  // With unchanged settings the current detector and its count are kept, and the new onShake
  // passed in is not used.
  if (detector_ && detector_->settings() == settings) return false;
  // Destroying the old detector first ends its subscription before the new one subscribes.
  detector_.reset();  // stops the running one first
  detector_ = std::make_unique<ShakeDetector>(settings, clock, std::move(onShake));
  detector_->start(accelerometer);
  return true;
}

}  // namespace dorvo
