/*
 * Times a chart's data transition against an injectable millisecond clock. start records the start
 * time, and running and progress work everything else out from the clock on each call.
 */
#include "core/charts/chart_transition.h"

#include <algorithm>
#include <chrono>

namespace dorvo {

ImplicitAnimationDetails chartAnimation(const Control& chart) {
  return parseAnimation(chart, "animate").value_or(ImplicitAnimationDetails{150, Curve::Linear});
}

ChartTransition::ChartTransition(Clock clock) { setClock(std::move(clock)); }

void ChartTransition::setClock(Clock clock) {
  clock_ = clock ? std::move(clock) : Clock([] {
    using namespace std::chrono;
    return int64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  });
}

int64_t ChartTransition::now() const { return clock_(); }

void ChartTransition::start(const ImplicitAnimationDetails& details) {
  details_ = details;
  startMs_ = now();
  // A zero or negative duration never runs, so progress is 1 at once and never divides by zero.
  running_ = details.durationMs > 0;
}

bool ChartTransition::running() const { return running_ && now() - startMs_ < details_.durationMs; }

double ChartTransition::progress() const {
  if (!running()) return 1;
  // With 150 ms and 75 ms elapsed, t = 0.5 before the curve eases it.
  const double t = std::clamp(double(now() - startMs_) / double(details_.durationMs), 0.0, 1.0);
  return curveValue(details_.curve, t);
}

}  // namespace dorvo
