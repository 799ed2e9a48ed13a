/*
 * Builds the CAM16 viewing conditions that HCT colour maths reads. `make` derives every field from
 * a white point, adapting luminance, background L* and surround, and `standard` caches one
 * instance built from fixed inputs.
 */
#include "core/theme/hct/viewing_conditions.h"

#include <cmath>
#include <numbers>

namespace dorvo::hct {
namespace {

double lerp(double start, double stop, double amount) { return (1.0 - amount) * start + amount * stop; }

}  // namespace

ViewingConditions ViewingConditions::make(const Vec3& whitePoint, double adaptingLuminance, double backgroundLstar,
                                          double surround, bool discountingIlluminant) {
  const Vec3& xyz = whitePoint;
  // The white point is converted from XYZ into CAM16's RGB space; rW, gW and bW feed the
  // per-channel adaptation in rgbD and the achromatic response aw.
  double rW = xyz[0] * 0.401288 + xyz[1] * 0.650173 + xyz[2] * -0.051461;
  double gW = xyz[0] * -0.250268 + xyz[1] * 1.204414 + xyz[2] * 0.045854;
  double bW = xyz[0] * -0.002079 + xyz[1] * 0.048952 + xyz[2] * 0.953127;
  double f = 0.8 + surround / 10.0;
  // A surround of 0 to 2 maps f to 0.8 to 1.0. `standard` passes 2, so f = 1.0 and c = lerp(0.59,
  // 0.69, 1) = 0.69.
  double c = f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
  double d = discountingIlluminant ? 1.0 : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
  // Clamped so that each rgbD entry stays a blend between no adaptation (1) and full adaptation
  // (100 / channel).
  d = clampDouble(0.0, 1.0, d);
  Vec3 rgbD = {d * (100.0 / rW) + 1.0 - d, d * (100.0 / gW) + 1.0 - d, d * (100.0 / bW) + 1.0 - d};
  double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
  double k4 = k * k * k * k;
  double k4F = 1.0 - k4;
  double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
  double n = yFromLstar(backgroundLstar) / whitePoint[1];
  double z = 1.48 + std::sqrt(n);
  double nbb = 0.725 / std::pow(n, 0.2);
  Vec3 factors = {std::pow(fl * rgbD[0] * rW / 100.0, 0.42), std::pow(fl * rgbD[1] * gW / 100.0, 0.42),
                  std::pow(fl * rgbD[2] * bW / 100.0, 0.42)};
  Vec3 rgbA = {400.0 * factors[0] / (factors[0] + 27.13), 400.0 * factors[1] / (factors[1] + 27.13),
               400.0 * factors[2] / (factors[2] + 27.13)};
  double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
  // Fields are in declaration order: nbb fills both nbb and ncb, and f is stored as nc.
  return ViewingConditions{n, aw, nbb, nbb, c, f, fl, std::pow(fl, 0.25), z, rgbD};
}

const ViewingConditions& ViewingConditions::standard() {
  // A function-local static, so it is built once on first use and every later call returns the
  // same reference.
  static const ViewingConditions conditions =
      make({95.047, 100.0, 108.883}, 200.0 / std::numbers::pi * yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
  return conditions;
}

}  // namespace dorvo::hct
