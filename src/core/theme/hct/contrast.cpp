/*
 * Implements the contrast ratio on L* tones: each tone becomes luminance Y, and the ratio is
 * (lighter+5)/(darker+5). The tone searches invert that formula for the other Y and convert back
 * to L*, and the Unsafe variants replace the -1 failure value with the extreme tone.
 */
#include "core/theme/hct/contrast.h"

#include <cmath>

#include "core/theme/hct/color_math.h"

namespace dorvo::hct {
namespace {

double ratioOfYs(double y1, double y2) {
  double lighter = y1 > y2 ? y1 : y2;
  // When the two Ys are equal, either serves as the darker one, giving ratio 1.
  double darker = lighter == y2 ? y1 : y2;
  return (lighter + 5.0) / (darker + 5.0);
}

}  // namespace

double contrastRatioOfTones(double toneA, double toneB) {
  toneA = clampDouble(0.0, 100.0, toneA);
  toneB = clampDouble(0.0, 100.0, toneB);
  return ratioOfYs(yFromLstar(toneA), yFromLstar(toneB));
}

double lighterTone(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  double darkY = yFromLstar(tone);
  // For example, tone 50 (Y 18.42) at ratio 3 gives Y 65.26 and L* about 84.6, returned as about
  // 85.0.
  double lightY = ratio * (darkY + 5.0) - 5.0;
  double realContrast = ratioOfYs(lightY, darkY);
  // Only a shortfall of more than 0.04 is rejected.
  if (realContrast < ratio && std::abs(realContrast - ratio) > 0.04) return -1.0;
  // A little extra so that gamut mapping, which moves tone slightly, keeps the ratio.
  double result = lstarFromY(lightY) + 0.4;
  return result < 0 || result > 100 ? -1.0 : result;
}

double darkerTone(double tone, double ratio) {
  if (tone < 0.0 || tone > 100.0) return -1.0;
  double lightY = yFromLstar(tone);
  double darkY = (lightY + 5.0) / ratio - 5.0;
  double realContrast = ratioOfYs(lightY, darkY);
  if (realContrast < ratio && std::abs(realContrast - ratio) > 0.04) return -1.0;
  double result = lstarFromY(darkY) - 0.4;
  return result < 0 || result > 100 ? -1.0 : result;
}

double lighterToneUnsafe(double tone, double ratio) {
  double safe = lighterTone(tone, ratio);
  return safe < 0.0 ? 100.0 : safe;
}

double darkerToneUnsafe(double tone, double ratio) {
  double safe = darkerTone(tone, ratio);
  return safe < 0.0 ? 0.0 : safe;
}

}  // namespace dorvo::hct
