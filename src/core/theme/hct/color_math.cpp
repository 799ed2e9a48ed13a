/*
 * Implements the conversions the header lists using the sRGB transfer curve and the CIE L*
 * function. linearized and delinearized map single components to and from linear 0..100,
 * xyzFromArgb and lstarFromArgb push a packed colour through them and the matrix, and yFromLstar
 * and lstarFromY convert tone to luminance and back.
 */
#include "core/theme/hct/color_math.h"

#include <algorithm>
#include <cmath>

namespace dorvo::hct {
namespace {

constexpr std::array<Vec3, 3> kSrgbToXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

// Takes a cube root above kEpsilon and follows a straight segment at or below it; labInvf is its
// inverse.
double labF(double t) { return t > kEpsilon ? std::pow(t, 1.0 / 3.0) : (kKappa * t + 16) / 116; }

double labInvf(double ft) {
  double ft3 = ft * ft * ft;
  return ft3 > kEpsilon ? ft3 : (116 * ft - 16) / kKappa;
}

}  // namespace

double linearized(int component) {
  double normalized = component / 255.0;
  if (normalized <= 0.040449936) return normalized / 12.92 * 100.0;
  return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

double trueDelinearized(double linear) {
  double normalized = linear / 100.0;
  double v = normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
  return v * 255.0;
}

// Rounds and then clamps, so out-of-range linear values give 0 or 255 rather than wrapping in
// argbFromRgb's masks.
int delinearized(double linear) { return std::clamp(int(std::round(trueDelinearized(linear))), 0, 255); }

// For L* 50, (50+16)/116 = 0.569, which cubed is 0.1842, so Y is about 18.42.
double yFromLstar(double lstar) { return 100.0 * labInvf((lstar + 16.0) / 116.0); }

double lstarFromY(double y) { return labF(y / 100.0) * 116.0 - 16.0; }

uint32_t argbFromLinrgb(const Vec3& linrgb) {
  return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

uint32_t argbFromLstar(double lstar) {
  int component = delinearized(yFromLstar(lstar));
  return argbFromRgb(component, component, component);
}

Vec3 xyzFromArgb(uint32_t argb) {
  return multiply({linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))}, kSrgbToXyz);
}

// Only the Y row of the XYZ result matters for L*.
double lstarFromArgb(uint32_t argb) { return 116.0 * labF(xyzFromArgb(argb)[1] / 100.0) - 16.0; }

double sanitizeDegrees(double degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 and then becomes 330, while 725 becomes 5.
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360.0 : degrees;
}

double signum(double x) { return x < 0 ? -1.0 : x == 0 ? 0.0 : 1.0; }

double clampDouble(double lo, double hi, double x) { return x < lo ? lo : x > hi ? hi : x; }

}  // namespace dorvo::hct
