#include "core/theme/hct/hct_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/theme/hct/color_math.h"
#include "core/theme/hct/viewing_conditions.h"

// The solver works on "scaled discounted" cone responses: linear RGB taken through XYZ, the
// CAM16 cone space and the standard conditions' adaptation factors, scaled by FL/100, so that
// the post-adaptation compression is the only non-linear step left. First it tries Newton's
// method on J for an exact in-gamut answer; if that leaves the RGB cube, it walks the cube's
// surface on the plane of constant Y and bisects towards the requested hue.
namespace dorvo::hct {
namespace {

constexpr double kPi = std::numbers::pi;

constexpr std::array<Vec3, 3> kScaledDiscountFromLinrgb = {{
    {0.001200833568784504, 0.002389694492170889, 0.0002795742885861124},
    {0.0005891086651375999, 0.0029785502573438758, 0.0003270666104008398},
    {0.00010146692491640572, 0.0005364214359186694, 0.0032979401770712076},
}};

constexpr std::array<Vec3, 3> kLinrgbFromScaledDiscount = {{
    {1373.2198709594231, -1100.4251190754821, -7.278681089101213},
    {-271.815969077903, 559.6580465940733, -32.46047482791194},
    {1.9622899599665666, -57.173814538844006, 308.7233197812385},
}};

constexpr Vec3 kYFromLinrgb = {0.2126, 0.7152, 0.0722};

// Linear values (0..100) halfway between consecutive 8-bit sRGB steps: crossing one of these
// planes changes the rounded colour.
const std::array<double, 255>& criticalPlanes() {
  static const std::array<double, 255> planes = [] {
    std::array<double, 255> p{};
    for (int i = 0; i < 255; ++i) {
      double normalized = (i + 0.5) / 255.0;
      p[i] = normalized <= 0.040449936 ? normalized / 12.92 * 100.0
                                       : std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
    }
    return p;
  }();
  return planes;
}

double sanitizeRadians(double angle) { return std::fmod(angle + kPi * 8, kPi * 2); }

double chromaticAdaptation(double component) {
  double af = std::pow(std::abs(component), 0.42);
  return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
  double adaptedAbs = std::abs(adapted);
  double base = std::max(0.0, 27.13 * adaptedAbs / (400.0 - adaptedAbs));
  return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// Hue angle in radians of a linear RGB colour.
double hueOf(const Vec3& linrgb) {
  Vec3 scaled = multiply(linrgb, kScaledDiscountFromLinrgb);
  double rA = chromaticAdaptation(scaled[0]);
  double gA = chromaticAdaptation(scaled[1]);
  double bA = chromaticAdaptation(scaled[2]);
  double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
  double b = (rA + gA - 2.0 * bA) / 9.0;
  return std::atan2(b, a);
}

bool areInCyclicOrder(double a, double b, double c) {
  return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

double intercept(double source, double mid, double target) { return (mid - source) / (target - source); }

Vec3 lerpPoint(const Vec3& source, double t, const Vec3& target) {
  return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
          source[2] + (target[2] - source[2]) * t};
}

Vec3 setCoordinate(const Vec3& source, double coordinate, const Vec3& target, int axis) {
  return lerpPoint(source, intercept(source[axis], coordinate, target[axis]), target);
}

bool isBounded(double x) { return 0.0 <= x && x <= 100.0; }

// The nth of the 12 edges of the RGB cube, intersected with the plane of luminance y; the
// first component is negative when that edge does not meet the plane.
Vec3 nthVertex(double y, int n) {
  const double kR = kYFromLinrgb[0], kG = kYFromLinrgb[1], kB = kYFromLinrgb[2];
  double coordA = n % 4 <= 1 ? 0.0 : 100.0;
  double coordB = n % 2 == 0 ? 0.0 : 100.0;
  const Vec3 none = {-1.0, -1.0, -1.0};
  if (n < 4) {
    double g = coordA, b = coordB;
    double r = (y - g * kG - b * kB) / kR;
    return isBounded(r) ? Vec3{r, g, b} : none;
  }
  if (n < 8) {
    double b = coordA, r = coordB;
    double g = (y - r * kR - b * kB) / kG;
    return isBounded(g) ? Vec3{r, g, b} : none;
  }
  double r = coordA, g = coordB;
  double b = (y - r * kR - g * kG) / kB;
  return isBounded(b) ? Vec3{r, g, b} : none;
}

// The two vertices of the constant-Y polygon between which the target hue lies.
std::array<Vec3, 2> bisectToSegment(double y, double targetHue) {
  Vec3 left = {-1.0, -1.0, -1.0};
  Vec3 right = left;
  double leftHue = 0.0, rightHue = 0.0;
  bool initialized = false, uncut = true;
  for (int n = 0; n < 12; ++n) {
    Vec3 mid = nthVertex(y, n);
    if (mid[0] < 0) continue;
    double midHue = hueOf(mid);
    if (!initialized) {
      left = right = mid;
      leftHue = rightHue = midHue;
      initialized = true;
      continue;
    }
    if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
      uncut = false;
      if (areInCyclicOrder(leftHue, targetHue, midHue)) {
        right = mid;
        rightHue = midHue;
      } else {
        left = mid;
        leftHue = midHue;
      }
    }
  }
  return {left, right};
}

Vec3 midpoint(const Vec3& a, const Vec3& b) { return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2}; }

int criticalPlaneBelow(double x) { return int(std::floor(x - 0.5)); }
int criticalPlaneAbove(double x) { return int(std::ceil(x - 0.5)); }

// A colour of luminance y and the target hue on the surface of the RGB cube.
Vec3 bisectToLimit(double y, double targetHue) {
  auto [left, right] = bisectToSegment(y, targetHue);
  double leftHue = hueOf(left);
  for (int axis = 0; axis < 3; ++axis) {
    if (left[axis] == right[axis]) continue;
    int lPlane, rPlane;
    if (left[axis] < right[axis]) {
      lPlane = criticalPlaneBelow(trueDelinearized(left[axis]));
      rPlane = criticalPlaneAbove(trueDelinearized(right[axis]));
    } else {
      lPlane = criticalPlaneAbove(trueDelinearized(left[axis]));
      rPlane = criticalPlaneBelow(trueDelinearized(right[axis]));
    }
    for (int i = 0; i < 8; ++i) {
      if (std::abs(rPlane - lPlane) <= 1) break;
      int mPlane = int(std::floor((lPlane + rPlane) / 2.0));
      Vec3 mid = setCoordinate(left, criticalPlanes()[mPlane], right, axis);
      double midHue = hueOf(mid);
      if (areInCyclicOrder(leftHue, targetHue, midHue)) {
        right = mid;
        rPlane = mPlane;
      } else {
        left = mid;
        leftHue = midHue;
        lPlane = mPlane;
      }
    }
  }
  return midpoint(left, right);
}

// Newton iteration on J for an in-gamut colour of the given hue, chroma and luminance y;
// 0 when there is none.
uint32_t findResultByJ(double hueRadians, double chroma, double y) {
  double j = std::sqrt(y) * 11.0;
  const ViewingConditions& vc = ViewingConditions::standard();
  double tInnerCoeff = 1 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
  double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
  double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
  double hSin = std::sin(hueRadians);
  double hCos = std::cos(hueRadians);
  for (int round = 0; round < 5; ++round) {
    double jNormalized = j / 100.0;
    double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
    double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
    double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
    double p2 = ac / vc.nbb;
    double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11 * t * hCos + 108.0 * t * hSin);
    double a = gamma * hCos;
    double b = gamma * hSin;
    double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
    double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
    double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
    Vec3 scaled = {inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA), inverseChromaticAdaptation(bA)};
    Vec3 linrgb = multiply(scaled, kLinrgbFromScaledDiscount);
    if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0) return 0;
    double fnj = kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
    if (fnj <= 0) return 0;
    if (round == 4 || std::abs(fnj - y) < 0.002) {
      if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01) return 0;
      return argbFromLinrgb(linrgb);
    }
    // Newton step, with 2·fn(j)/j standing in for fn'(j).
    j = j - (fnj - y) * j / (2 * fnj);
  }
  return 0;
}

}  // namespace

uint32_t solveToArgb(double hueDegrees, double chroma, double lstar) {
  if (chroma < 0.0001 || lstar < 0.0001 || lstar > 99.9999) return argbFromLstar(lstar);
  double hueRadians = sanitizeDegrees(hueDegrees) / 180 * kPi;
  double y = yFromLstar(lstar);
  if (uint32_t exact = findResultByJ(hueRadians, chroma, y); exact != 0) return exact;
  return argbFromLinrgb(bisectToLimit(y, hueRadians));
}

}  // namespace dorvo::hct
