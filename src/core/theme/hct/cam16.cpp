/*
 * Converts an ARGB colour to CAM16 hue, chroma and lightness J. The colour goes through linear RGB
 * and XYZ into cone-like responses, and each channel is discounted and compressed with factors
 * from the viewing conditions. The compressed responses then give the opponent axes a and b, from
 * which hue, J and chroma follow.
 */
#include "core/theme/hct/cam16.h"

#include <cmath>
#include <numbers>

namespace dorvo::hct {

Cam16 Cam16::fromArgb(uint32_t argb, const ViewingConditions& vc) {
  Vec3 xyz = xyzFromArgb(argb);
  double x = xyz[0], y = xyz[1], z = xyz[2];

  double rC = 0.401288 * x + 0.650173 * y - 0.051461 * z;
  double gC = -0.250268 * x + 1.204414 * y + 0.045854 * z;
  double bC = -0.002079 * x + 0.048952 * y + 0.953127 * z;

  double rD = vc.rgbD[0] * rC;
  double gD = vc.rgbD[1] * gC;
  double bD = vc.rgbD[2] * bC;

  // Taking abs here and signum below compresses negative responses the same way as positive ones
  // while keeping their sign, and a zero response stays zero.
  double rAF = std::pow(vc.fl * std::abs(rD) / 100.0, 0.42);
  double gAF = std::pow(vc.fl * std::abs(gD) / 100.0, 0.42);
  double bAF = std::pow(vc.fl * std::abs(bD) / 100.0, 0.42);

  double rA = signum(rD) * 400.0 * rAF / (rAF + 27.13);
  double gA = signum(gD) * 400.0 * gAF / (gAF + 27.13);
  double bA = signum(bD) * 400.0 * bAF / (bAF + 27.13);

  double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;  // redness-greenness
  double b = (rA + gA - 2.0 * bA) / 9.0;            // yellowness-blueness
  double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
  double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

  double atanDegrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
  // atan2 yields -180..180, so a negative angle gains 360; for example, -30 becomes 330.
  double hue = atanDegrees < 0 ? atanDegrees + 360.0 : atanDegrees >= 360 ? atanDegrees - 360.0 : atanDegrees;

  double ac = p2 * vc.nbb;
  double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
  // Hues below 20.14 are moved past 360 before the eccentricity cosine.
  double huePrime = hue < 20.14 ? hue + 360 : hue;
  double eHue = 0.25 * (std::cos(huePrime * std::numbers::pi / 180.0 + 2.0) + 3.8);
  double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
  double t = p1 * std::sqrt(a * a + b * b) / (u + 0.305);
  double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  double chroma = alpha * std::sqrt(j / 100.0);
  return Cam16{hue, chroma, j};
}

}  // namespace dorvo::hct
