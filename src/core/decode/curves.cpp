/*
 * Evaluates named easing curves and maps curve names to them. Each kCurves row pairs a name and a
 * Curve with a plain function pointer, built either from a closed-form formula or from a constant
 * cubic Bézier made into a function by the cubicCurve template. Every pointer goes through pinned,
 * which fixes the end values and clamps input. parseCurve finds rows by name; curveValue,
 * curveFunction and curveBezier find them by enum through entryFor.
 */
#include "core/decode/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/decode/strings.h"

namespace dorvo {
namespace {

// The y of a cubic Bézier easing at the x = t: x(s) is inverted by Newton's method, with
// bisection when the derivative is too flat.
double cubicValue(const CubicBezier& c, double t) {
  // One coordinate of a Bézier running from 0 to 1 with inner control values p1 and p2; used for
  // both x and y.
  auto coord = [](double p1, double p2, double s) {
    return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s;
  };
  // Derivative of coord with respect to s, the denominator of the Newton step.
  auto slope = [](double p1, double p2, double s) {
    return 3 * (1 - s) * (1 - s) * p1 + 6 * (1 - s) * s * (p2 - p1) + 3 * s * s * (1 - p2);
  };
  // For near-linear curves x(s) is close to s, so t itself is a good first guess.
  double s = t;
  for (int i = 0; i < 8; ++i) {
    double error = coord(c.x1, c.x2, s) - t;
    if (std::abs(error) < 1e-9) return coord(c.y1, c.y2, s);
    double d = slope(c.x1, c.x2, s);
    if (std::abs(d) < 1e-6) break;
    // Clamping keeps s inside the parameter range when a step overshoots.
    s = std::clamp(s - error / d, 0.0, 1.0);
  }
  // Bisection relies on x(s) rising from 0 to 1, which holds because every x control value used
  // here lies in [0, 1]; 60 halvings narrow the range far below the 1e-9 tolerance.
  double lo = 0, hi = 1;
  s = t;
  for (int i = 0; i < 60; ++i) {
    double x = coord(c.x1, c.x2, s);
    if (std::abs(x - t) < 1e-9) break;
    (x < t ? lo : hi) = s;
    s = (lo + hi) / 2;
  }
  return coord(c.y1, c.y2, s);
}

// Four parabolas with the same factor 7.5625; each later segment starts and ends at 1, e.g. t = 1
// gives (0.125/2.75)² · 7.5625 + 0.984375 = 1.
double bounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

// With the phase shift s = period/4 = 0.1 the sine is ±1 at the curve ends: elasticOut at t = 0
// gives sin(−π/2) + 1 = 0.
constexpr double kElasticPeriod = 0.4;

double elasticIn(double t) {
  const double s = kElasticPeriod / 4;
  t -= 1;
  return -std::pow(2, 10 * t) * std::sin((t - s) * 2 * std::numbers::pi / kElasticPeriod);
}

double elasticOut(double t) {
  const double s = kElasticPeriod / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi / kElasticPeriod) + 1;
}

// Maps t to [−1, 1], using the in half for t < 0 and the out half after; at t = 0.5 the wave is
// sin(−π/2) = −1, giving 0.5.
double elasticInOut(double t) {
  const double s = kElasticPeriod / 4;
  t = 2 * t - 1;
  const double wave = std::sin((t - s) * 2 * std::numbers::pi / kElasticPeriod);
  if (t < 0) return -0.5 * std::pow(2, 10 * t) * wave;
  return std::pow(2, -10 * t) * wave * 0.5 + 1;
}

// Two cubics joined at a midpoint, each scaled into its part of the unit box.
double threePointCubic(double t) {
  struct Point {
    double x, y;
  };
  constexpr Point a1{0.05, 0}, b1{0.133333, 0.06}, mid{0.166666, 0.4}, a2{0.208333, 0.82}, b2{0.25, 1};
  // Each half is rescaled into its own unit box, evaluated and mapped back: t = 0.1 evaluates the
  // first cubic at 0.6 and scales by 0.4; t = 0.5 evaluates the second at 0.4, scales by 0.6 and
  // adds 0.4.
  if (t < mid.x) {
    const double sx = mid.x, sy = mid.y;
    return cubicValue({a1.x / sx, a1.y / sy, b1.x / sx, b1.y / sy}, t / sx) * sy;
  }
  const double sx = 1 - mid.x, sy = 1 - mid.y;
  const CubicBezier second{(a2.x - mid.x) / sx, (a2.y - mid.y) / sy, (b2.x - mid.x) / sx, (b2.y - mid.y) / sy};
  return cubicValue(second, (t - mid.x) / sx) * sy + mid.y;
}

double linear(double t) { return t; }
double decelerate(double t) { return 1 - (1 - t) * (1 - t); }
double bounceIn(double t) { return 1 - bounce(1 - t); }
double bounceOut(double t) { return bounce(t); }
// Each half runs a full bounce in half the time and half the height, so t = 0.5 gives exactly 0.5.
double bounceInOut(double t) { return t < 0.5 ? (1 - bounce(1 - t * 2)) * 0.5 : bounce(t * 2 - 1) * 0.5 + 0.5; }

// Every curve starts exactly at 0 and ends exactly at 1, whatever its formula gives there.
template <CurveFunction F>
double pinned(double t) {
  // Input outside [0, 1] is clamped here too, so curveValue(c, 1.5) is 1; elasticInOut's own
  // formula at 0 gives about −0.0005, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return F(t);
}

// Takes the Bézier as a non-type template argument, so each curve gets its own stateless function
// that a plain CurveFunction pointer can hold.
template <CubicBezier C>
double cubicCurve(double t) {
  return cubicValue(C, t);
}

struct CurveEntry {
  std::string_view name;  // lower case
  Curve curve;
  // Set only by cubicEntry; formula rows leave it empty, so curveBezier reports nullopt for them.
  std::optional<CubicBezier> cubic;
  CurveFunction function;
};

template <CubicBezier C>
constexpr CurveEntry cubicEntry(std::string_view name, Curve curve) {
  return {name, curve, C, pinned<cubicCurve<C>>};
}

const CurveEntry kCurves[] = {
    {"linear", Curve::Linear, std::nullopt, pinned<linear>},
    {"bouncein", Curve::BounceIn, std::nullopt, pinned<bounceIn>},
    {"bounceinout", Curve::BounceInOut, std::nullopt, pinned<bounceInOut>},
    {"bounceout", Curve::BounceOut, std::nullopt, pinned<bounceOut>},
    {"decelerate", Curve::Decelerate, std::nullopt, pinned<decelerate>},
    cubicEntry<CubicBezier{0.25, 0.1, 0.25, 1.0}>("ease", Curve::Ease),
    cubicEntry<CubicBezier{0.42, 0.0, 1.0, 1.0}>("easein", Curve::EaseIn),
    cubicEntry<CubicBezier{0.6, -0.28, 0.735, 0.045}>("easeinback", Curve::EaseInBack),
    cubicEntry<CubicBezier{0.6, 0.04, 0.98, 0.335}>("easeincirc", Curve::EaseInCirc),
    cubicEntry<CubicBezier{0.55, 0.055, 0.675, 0.19}>("easeincubic", Curve::EaseInCubic),
    cubicEntry<CubicBezier{0.95, 0.05, 0.795, 0.035}>("easeinexpo", Curve::EaseInExpo),
    cubicEntry<CubicBezier{0.42, 0.0, 0.58, 1.0}>("easeinout", Curve::EaseInOut),
    cubicEntry<CubicBezier{0.68, -0.55, 0.265, 1.55}>("easeinoutback", Curve::EaseInOutBack),
    cubicEntry<CubicBezier{0.785, 0.135, 0.15, 0.86}>("easeinoutcirc", Curve::EaseInOutCirc),
    cubicEntry<CubicBezier{0.645, 0.045, 0.355, 1.0}>("easeinoutcubic", Curve::EaseInOutCubic),
    {"easeinoutcubicemphasized", Curve::EaseInOutCubicEmphasized, std::nullopt, pinned<threePointCubic>},
    cubicEntry<CubicBezier{1.0, 0.0, 0.0, 1.0}>("easeinoutexpo", Curve::EaseInOutExpo),
    cubicEntry<CubicBezier{0.455, 0.03, 0.515, 0.955}>("easeinoutquad", Curve::EaseInOutQuad),
    cubicEntry<CubicBezier{0.77, 0.0, 0.175, 1.0}>("easeinoutquart", Curve::EaseInOutQuart),
    cubicEntry<CubicBezier{0.86, 0.0, 0.07, 1.0}>("easeinoutquint", Curve::EaseInOutQuint),
    cubicEntry<CubicBezier{0.445, 0.05, 0.55, 0.95}>("easeinoutsine", Curve::EaseInOutSine),
    cubicEntry<CubicBezier{0.55, 0.085, 0.68, 0.53}>("easeinquad", Curve::EaseInQuad),
    cubicEntry<CubicBezier{0.895, 0.03, 0.685, 0.22}>("easeinquart", Curve::EaseInQuart),
    cubicEntry<CubicBezier{0.755, 0.05, 0.855, 0.06}>("easeinquint", Curve::EaseInQuint),
    cubicEntry<CubicBezier{0.47, 0.0, 0.745, 0.715}>("easeinsine", Curve::EaseInSine),
    cubicEntry<CubicBezier{0.67, 0.03, 0.65, 0.09}>("easeintolinear", Curve::EaseInToLinear),
    cubicEntry<CubicBezier{0.0, 0.0, 0.58, 1.0}>("easeout", Curve::EaseOut),
    cubicEntry<CubicBezier{0.175, 0.885, 0.32, 1.275}>("easeoutback", Curve::EaseOutBack),
    cubicEntry<CubicBezier{0.075, 0.82, 0.165, 1.0}>("easeoutcirc", Curve::EaseOutCirc),
    cubicEntry<CubicBezier{0.215, 0.61, 0.355, 1.0}>("easeoutcubic", Curve::EaseOutCubic),
    cubicEntry<CubicBezier{0.19, 1.0, 0.22, 1.0}>("easeoutexpo", Curve::EaseOutExpo),
    cubicEntry<CubicBezier{0.25, 0.46, 0.45, 0.94}>("easeoutquad", Curve::EaseOutQuad),
    cubicEntry<CubicBezier{0.165, 0.84, 0.44, 1.0}>("easeoutquart", Curve::EaseOutQuart),
    cubicEntry<CubicBezier{0.23, 1.0, 0.32, 1.0}>("easeoutquint", Curve::EaseOutQuint),
    cubicEntry<CubicBezier{0.39, 0.575, 0.565, 1.0}>("easeoutsine", Curve::EaseOutSine),
    {"elasticin", Curve::ElasticIn, std::nullopt, pinned<elasticIn>},
    {"elasticinout", Curve::ElasticInOut, std::nullopt, pinned<elasticInOut>},
    {"elasticout", Curve::ElasticOut, std::nullopt, pinned<elasticOut>},
    cubicEntry<CubicBezier{0.18, 1.0, 0.04, 1.0}>("fastlineartosloweasein", Curve::FastLinearToSlowEaseIn),
    cubicEntry<CubicBezier{0.4, 0.0, 0.2, 1.0}>("fastoutslowin", Curve::FastOutSlowIn),
    cubicEntry<CubicBezier{0.35, 0.91, 0.33, 0.97}>("lineartoeaseout", Curve::LinearToEaseOut),
    cubicEntry<CubicBezier{0.15, 0.85, 0.85, 0.15}>("slowmiddle", Curve::SlowMiddle),
};

// An enum value with no row falls back to the first row, the linear curve.
const CurveEntry& entryFor(Curve curve) {
  for (const auto& e : kCurves)
    if (e.curve == curve) return e;
  return kCurves[0];
}

}  // namespace

Curve parseCurve(std::optional<std::string_view> name) {
  if (!name) return Curve::Linear;
  // Letter case is ignored but nothing else, so "ease-in" matches no row and gives Linear.
  for (const auto& e : kCurves)
    if (equalsIgnoreAsciiCase(e.name, *name)) return e.curve;
  return Curve::Linear;
}

double curveValue(Curve curve, double t) { return entryFor(curve).function(t); }

CurveFunction curveFunction(Curve curve) { return entryFor(curve).function; }

std::optional<CubicBezier> curveBezier(Curve curve) { return entryFor(curve).cubic; }

}  // namespace dorvo
