#pragma once
// The transition of a chart from what it showed to new data: on every rebuild the chart starts a
// transition of "animate" (default 150 ms, linear) and draws, at each frame, the old data blended
// into the new by the transition's progress. The clock is injected so tests run it on fake time.
#include <cstdint>
#include <functional>

#include "core/decode/animation.h"
#include "core/model/control.h"

namespace dorvo {

// "animate" of a chart: absent (or null) gives 150 ms, linear. Throws as parseAnimation does.
ImplicitAnimationDetails chartAnimation(const Control& chart);

class ChartTransition {
 public:
  using Clock = std::function<int64_t()>;  // milliseconds

  // Without a clock, the steady clock.
  explicit ChartTransition(Clock clock = {});
  void setClock(Clock clock);

  // Starts over from now with `details` (a zero duration ends at once).
  void start(const ImplicitAnimationDetails& details);
  // The eased progress now: 0 at the start, 1 once finished (and when nothing runs).
  double progress() const;
  bool running() const;
  void finish() { running_ = false; }

 private:
  int64_t now() const;

  Clock clock_;
  ImplicitAnimationDetails details_;
  int64_t startMs_ = 0;
  bool running_ = false;
};

inline double lerpDouble(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace dorvo
