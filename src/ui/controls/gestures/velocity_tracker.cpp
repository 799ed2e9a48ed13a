/*
 * Keeps the last 20 pointer samples in a ring buffer and fits a straight line through the newest
 * unbroken run of them to get the velocity. flingVelocity then zeroes slow results and caps each
 * axis.
 */
#include "ui/controls/gestures/velocity_tracker.h"

#include <algorithm>
#include <cmath>

namespace dorvo {
namespace {

constexpr int64_t kHorizonMs = 100;
constexpr int64_t kRestMs = 40;
constexpr double kMinFling = 50, kMaxFling = 8000;

}  // namespace

void VelocityTracker::add(int64_t timeMs, QPointF position) {
  samples_[next_] = {timeMs, position};
  // Once 20 samples are stored, each new one overwrites the oldest; count_ stays at kSamples.
  next_ = (next_ + 1) % kSamples;
  count_ = std::min(count_ + 1, kSamples);
}

QPointF VelocityTracker::velocity() const {
  if (count_ < 2) return {};
  const Sample& newest = samples_[(next_ + kSamples - 1) % kSamples];
  // Sums for the fit x(t) = a + b·t over the recent samples (t in seconds, relative to newest).
  double n = 0, st = 0, stt = 0, sx = 0, sy = 0, stx = 0, sty = 0;
  int64_t previousTime = newest.timeMs;
  for (int i = 0; i < count_; ++i) {
    const Sample& s = samples_[(next_ + kSamples - 1 - i) % kSamples];
    // Walks from newest to oldest. It stops at the first sample that is older than 100 ms, or more
    // than 40 ms before the sample after it, so a pause cuts off everything before it.
    if (newest.timeMs - s.timeMs > kHorizonMs || previousTime - s.timeMs > kRestMs) break;
    previousTime = s.timeMs;
    const double t = double(s.timeMs - newest.timeMs) / 1000.0;
    n += 1, st += t, stt += t * t, sx += s.position.x(), sy += s.position.y();
    stx += t * s.position.x(), sty += t * s.position.y();
  }
  const double det = n * stt - st * st;
  // Samples that all share one millisecond give det 0, and so no velocity.
  if (n < 2 || det <= 0) return {};
  return {(n * stx - st * sx) / det, (n * sty - st * sy) / det};
}

QPointF flingVelocity(QPointF v) {
  if (std::hypot(v.x(), v.y()) < kMinFling) return {};
  return {std::clamp(v.x(), -kMaxFling, kMaxFling), std::clamp(v.y(), -kMaxFling, kMaxFling)};
}

}  // namespace dorvo
