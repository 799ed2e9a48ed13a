#include "core/theme/hct/tonal_palette.h"

#include <array>
#include <cmath>

namespace dorvo::hct {
namespace {

// Bisects the tones 0..100 for the one nearest tone 50 (where most chroma is available on
// average) at which the hue reaches the requested chroma; where it cannot, follows the
// direction of rising chroma towards the hue's peak.
Hct findKeyColor(double hue, double requestedChroma) {
  constexpr int kPivotTone = 50;
  constexpr double kEpsilon = 0.01;  // accepts chroma a hair below the request
  std::array<double, 102> cache;
  cache.fill(-1.0);
  auto maxChroma = [&](int tone) {
    if (cache[tone] < 0) cache[tone] = Hct::from(hue, 200.0, tone).chroma();
    return cache[tone];
  };

  int lowerTone = 0, upperTone = 100;
  while (lowerTone < upperTone) {
    int midTone = (lowerTone + upperTone) / 2;
    bool isAscending = maxChroma(midTone) < maxChroma(midTone + 1);
    bool sufficientChroma = maxChroma(midTone) >= requestedChroma - kEpsilon;
    if (sufficientChroma) {
      // Both halves may hold an answer: keep the one nearer the pivot.
      if (std::abs(lowerTone - kPivotTone) < std::abs(upperTone - kPivotTone)) {
        upperTone = midTone;
      } else {
        if (lowerTone == midTone) return Hct::from(hue, requestedChroma, lowerTone);
        lowerTone = midTone;
      }
    } else if (isAscending) {
      lowerTone = midTone + 1;
    } else {
      upperTone = midTone;  // midTone may still be the peak
    }
  }
  return Hct::from(hue, requestedChroma, lowerTone);
}

}  // namespace

TonalPalette TonalPalette::fromHueAndChroma(double hue, double chroma) {
  return TonalPalette(hue, chroma, findKeyColor(hue, chroma));
}

}  // namespace dorvo::hct
