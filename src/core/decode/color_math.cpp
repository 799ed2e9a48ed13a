/*
 * Per-channel colour arithmetic on ARGB values: darkening, two-colour blends, sampling a gradient
 * at a position and building stop lists that pair one to one with colours. Every computed channel
 * passes through channel(), which clamps to 0–255 and rounds to nearest.
 */
#include "core/decode/color_math.h"

#include <algorithm>
#include <cmath>

#include "core/decode/decode_error.h"

namespace dorvo {
namespace {

uint8_t channel(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

// With the default 40, f = 0.6, so a red of 101 becomes round(60.6) = 61; a percent above 100
// clamps every channel to 0.
Color darken(Color color, double percent) {
  double f = 1 - percent / 100;
  return Color::fromArgb(color.alpha(), channel(color.red() * f), channel(color.green() * f),
                         channel(color.blue() * f));
}

Color lerpColor(Color a, Color b, double t) {
  auto mix = [t](uint8_t x, uint8_t y) { return channel(x + (double(y) - x) * t); };
  return Color::fromArgb(mix(a.alpha(), b.alpha()), mix(a.red(), b.red()), mix(a.green(), b.green()),
                         mix(a.blue(), b.blue()));
}

Color lerpGradient(const std::vector<Color>& colors, std::vector<double> stops, double t) {
  const size_t n = colors.size();
  if (n == 0) return Color::fromArgb(0);
  if (stops.size() != n) {
    stops.resize(n);
    for (size_t i = 0; i < n; ++i) stops[i] = double(i + 1) / double(n);
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    if (t <= stops[i]) return colors[i];
    // Between two stops t is rescaled to 0–1 within that segment: with default stops 1/3, 2/3, 1
    // and t = 0.5, colours 0 and 1 are blended at 0.5.
    if (t < stops[i + 1]) return lerpColor(colors[i], colors[i + 1], (t - stops[i]) / (stops[i + 1] - stops[i]));
  }
  return colors.back();
}

std::vector<double> getSafeColorStops(const std::vector<Color>& colors, const std::vector<double>& stops) {
  if (stops.size() == colors.size()) return stops;
  if (colors.size() < 2) throw DecodeError("\"colors\" must have length > 1.");
  std::vector<double> even(colors.size());
  for (size_t i = 0; i < even.size(); ++i) even[i] = double(i) / double(even.size() - 1);
  return even;
}

}  // namespace dorvo
