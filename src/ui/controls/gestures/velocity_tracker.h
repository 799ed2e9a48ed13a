#pragma once
// VelocityTracker: the pointer's velocity at the end of a drag, in logical pixels per second,
// from the positions of its last 100 ms (a straight-line least-squares fit, so one jittery
// sample does not decide it). A pointer that rested for 40 ms before the end has no velocity.
#include <QPointF>
#include <array>
#include <cstdint>

namespace dorvo {

class VelocityTracker {
 public:
  void reset() { count_ = 0; }
  void add(int64_t timeMs, QPointF position);
  // The velocity now; (0, 0) without two recent samples.
  QPointF velocity() const;

 private:
  struct Sample {
    int64_t timeMs;
    QPointF position;
  };
  static constexpr int kSamples = 20;
  std::array<Sample, kSamples> samples_{};
  int next_ = 0, count_ = 0;
};

// A fling's velocity as gestures report it: below 50 px/s it is no fling (0), and it is at
// most 8000 px/s in each direction.
QPointF flingVelocity(QPointF velocity);

}  // namespace dorvo
