#include "core/charts/axis_intervals.h"

#include <algorithm>
#include <cmath>

namespace dorvo {
namespace {

// About one label per 60 logical pixels, and never fewer than five nor more than eight: a short
// axis would otherwise show one label, a long one dozens.
constexpr double kPixelsPerLabel = 60;
constexpr double kFewestLabels = 5, kMostLabels = 8;

}  // namespace

double niceInterval(double min, double max, double lengthPx) {
  const double range = max - min;
  if (!std::isfinite(range) || range <= 0) return 0;
  const double wanted = lengthPx > 0 ? std::clamp(lengthPx / kPixelsPerLabel, kFewestLabels, kMostLabels) : kFewestLabels;
  const double raw = range / wanted;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  // The smallest nice step not below the raw step keeps the count at or under the wanted one.
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (factor * magnitude >= raw * (1 - 1e-9)) return factor * magnitude;
  return 10 * magnitude;
}

std::vector<double> axisValues(double min, double max, double interval, double origin) {
  std::vector<double> values;
  if (!(interval > 0) || !std::isfinite(interval) || !std::isfinite(min) || !std::isfinite(max) || max < min ||
      !std::isfinite(origin))
    return values;
  const double slack = interval * 1e-9;
  const double first = std::ceil((min - origin - slack) / interval);
  for (int k = 0; k < kMaxAxisValues; ++k) {
    double v = origin + (first + k) * interval;
    if (v > max + slack) break;
    if (std::abs(v) < slack) v = 0;  // no "-0" label
    values.push_back(v);
  }
  return values;
}

}  // namespace dorvo
