#pragma once
// Axis intervals: the step between the labels (and grid lines) of an axis when the chart does not
// say, and the values an interval puts on an axis. Steps are "nice" numbers — 1, 2, 2.5 or 5
// times a power of ten — chosen so that an axis shows about five to eight labels for its length.
#include <vector>

namespace dorvo {

// A nice step for values from `min` to `max` drawn over `lengthPx` logical pixels (0 when the
// length is unknown). 0 when there is nothing to divide: min == max, or a bound that is not finite.
double niceInterval(double min, double max, double lengthPx = 0);

// The values `origin` + k × `interval` from `min` to `max` (both included, within a rounding error),
// in order. Empty for an interval that is not positive and finite, or bounds that are not finite;
// at most kMaxAxisValues values.
inline constexpr int kMaxAxisValues = 1000;
std::vector<double> axisValues(double min, double max, double interval, double origin = 0);

}  // namespace dorvo
