#pragma once
// Named easing curves. Each maps progress t in [0, 1] to an eased value with curve(0) = 0
// and curve(1) = 1 (back and elastic curves leave [0, 1] in between).
#include <optional>
#include <string_view>

namespace dorvo {

enum class Curve {
  Linear,
  BounceIn,
  BounceInOut,
  BounceOut,
  Decelerate,
  Ease,
  EaseIn,
  EaseInBack,
  EaseInCirc,
  EaseInCubic,
  EaseInExpo,
  EaseInOut,
  EaseInOutBack,
  EaseInOutCirc,
  EaseInOutCubic,
  EaseInOutCubicEmphasized,
  EaseInOutExpo,
  EaseInOutQuad,
  EaseInOutQuart,
  EaseInOutQuint,
  EaseInOutSine,
  EaseInQuad,
  EaseInQuart,
  EaseInQuint,
  EaseInSine,
  EaseInToLinear,
  EaseOut,
  EaseOutBack,
  EaseOutCirc,
  EaseOutCubic,
  EaseOutExpo,
  EaseOutQuad,
  EaseOutQuart,
  EaseOutQuint,
  EaseOutSine,
  ElasticIn,
  ElasticInOut,
  ElasticOut,
  FastLinearToSlowEaseIn,
  FastOutSlowIn,
  LinearToEaseOut,
  SlowMiddle,
};

// The curve of a name in any letter case ("easeInOut", "EASEINOUT"); unknown or absent names
// give the linear curve.
Curve parseCurve(std::optional<std::string_view> name);

// The eased value at t (clamped to [0, 1]).
double curveValue(Curve curve, double t);

// A stateless function for the curve, e.g. for QEasingCurve::setCustomType.
using CurveFunction = double (*)(double);
CurveFunction curveFunction(Curve curve);

// The two inner control points of a cubic Bézier easing (the outer ones are (0, 0) and
// (1, 1)); nullopt for curves that are not a single cubic.
struct CubicBezier {
  double x1, y1, x2, y2;
};
std::optional<CubicBezier> curveBezier(Curve curve);

}  // namespace dorvo
