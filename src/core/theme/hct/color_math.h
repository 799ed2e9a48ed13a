#pragma once
// sRGB, linear RGB, CIE XYZ and L* conversions used by the colour-appearance code.
// Linear components are on a 0..100 scale, 8-bit components on 0..255; L* ("tone") runs 0..100.
#include <array>
#include <cstdint>

namespace dorvo::hct {

using Vec3 = std::array<double, 3>;

constexpr uint32_t argbFromRgb(int r, int g, int b) {
  return 0xff000000u | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
constexpr int redOf(uint32_t argb) { return int((argb >> 16) & 255); }
constexpr int greenOf(uint32_t argb) { return int((argb >> 8) & 255); }
constexpr int blueOf(uint32_t argb) { return int(argb & 255); }

// Row-vector times matrix rows: result[i] = dot(v, m[i]).
inline Vec3 multiply(const Vec3& v, const std::array<Vec3, 3>& m) {
  return {v[0] * m[0][0] + v[1] * m[0][1] + v[2] * m[0][2], v[0] * m[1][0] + v[1] * m[1][1] + v[2] * m[1][2],
          v[0] * m[2][0] + v[1] * m[2][1] + v[2] * m[2][2]};
}

// 8-bit sRGB component → linear 0..100.
double linearized(int component);
// Linear 0..100 → 8-bit sRGB component, rounded and clamped.
int delinearized(double linear);
// Linear 0..100 → unrounded sRGB component on 0..255.
double trueDelinearized(double linear);

double yFromLstar(double lstar);
double lstarFromY(double y);

uint32_t argbFromLinrgb(const Vec3& linrgb);
// The grey of the given L*.
uint32_t argbFromLstar(double lstar);
double lstarFromArgb(uint32_t argb);
Vec3 xyzFromArgb(uint32_t argb);

// Degrees into [0, 360).
double sanitizeDegrees(double degrees);
double signum(double x);
double clampDouble(double lo, double hi, double x);

}  // namespace dorvo::hct
