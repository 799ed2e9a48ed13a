/*
 * Checks animation curves and animation settings. parseCurve maps a name, in any case, to a Curve,
 * giving Linear for unknown or absent names. curveValue evaluates a curve at t with t clamped to
 * [0, 1]. curveFunction returns the same mapping as a callable, and curveBezier gives control
 * points only for Bézier-defined curves. animationFromJSON decodes a duration in milliseconds,
 * true, or an object with a duration and a curve into ImplicitAnimationDetails, and parseAnimation
 * reads that JSON from a control attribute.
 */
#include <gtest/gtest.h>

#include "core/decode/animation.h"
#include "core/decode/curves.h"
#include "core/decode/decode_error.h"

using namespace dorvo;

TEST(DecodeCurves, NamesInAnyCaseUnknownIsLinear) {
  EXPECT_EQ(parseCurve("easeInOut"), Curve::EaseInOut);
  EXPECT_EQ(parseCurve("EASEINOUT"), Curve::EaseInOut);
  EXPECT_EQ(parseCurve("fastOutSlowIn"), Curve::FastOutSlowIn);
  EXPECT_EQ(parseCurve("easeInOutCubicEmphasized"), Curve::EaseInOutCubicEmphasized);
  EXPECT_EQ(parseCurve("wobble"), Curve::Linear);
  EXPECT_EQ(parseCurve(std::nullopt), Curve::Linear);
}

TEST(DecodeCurves, EveryCurveRunsFromZeroToOne) {
  // The loop assumes the enum runs without gaps from Linear to SlowMiddle. Every curve must hit
  // exactly 0 and 1 at the ends, and inputs outside [0, 1] must clamp to those end values.
  for (int i = int(Curve::Linear); i <= int(Curve::SlowMiddle); ++i) {
    const auto curve = Curve(i);
    EXPECT_EQ(curveValue(curve, 0.0), 0.0) << i;
    EXPECT_EQ(curveValue(curve, 1.0), 1.0) << i;
    EXPECT_EQ(curveValue(curve, -0.5), 0.0) << i;
    EXPECT_EQ(curveValue(curve, 1.5), 1.0) << i;
    EXPECT_EQ(curveFunction(curve)(1.0), 1.0) << i;
    double v = curveValue(curve, 0.5);
    // The midpoint bound is loose because some curves overshoot [0, 1].
    EXPECT_TRUE(v > -0.5 && v < 1.5) << i;
  }
}

TEST(DecodeCurves, KnownMidpoints) {
  struct Case {
    Curve curve;
    double t, expected, tolerance;
  };
  // BounceIn at 0.5 is 1 − 0.765625 = 0.234375, the BounceOut value mirrored. The emphasized curve
  // is checked to 1e-3 only.
  const Case cases[] = {
      {Curve::Linear, 0.3, 0.3, 1e-12},        {Curve::EaseInOut, 0.5, 0.5, 1e-6},  // symmetric Bézier
      {Curve::EaseInOutExpo, 0.5, 0.5, 1e-6},  {Curve::FastOutSlowIn, 0.5, 0.7755613, 1e-6},
      {Curve::Ease, 0.25, 0.4085106, 1e-6},    {Curve::Decelerate, 0.5, 0.75, 1e-12},
      {Curve::BounceOut, 0.5, 0.765625, 1e-9},  // 7.5625 (0.5 − 0.5454…)² + 0.75
      {Curve::BounceIn, 0.5, 0.234375, 1e-9},  {Curve::BounceInOut, 0.5, 0.5, 1e-9},
      {Curve::ElasticOut, 0.5, 1.0, 1e-9},  // 2^−5 · sin(2π) + 1
      {Curve::ElasticInOut, 0.5, 0.5, 1e-6},   {Curve::EaseInOutCubicEmphasized, 0.166666, 0.4, 1e-3},
  };
  for (const auto& c : cases) EXPECT_NEAR(curveValue(c.curve, c.t), c.expected, c.tolerance) << int(c.curve);
  // Back curves leave [0, 1].
  EXPECT_LT(curveValue(Curve::EaseInBack, 0.2), 0.0);
  EXPECT_GT(curveValue(Curve::EaseOutBack, 0.8), 1.0);
  ASSERT_TRUE(curveBezier(Curve::FastOutSlowIn));
  EXPECT_EQ(curveBezier(Curve::FastOutSlowIn)->x1, 0.4);
  // Curves not defined by a Bézier, such as BounceOut, give no control points.
  EXPECT_FALSE(curveBezier(Curve::BounceOut));
}

TEST(DecodeAnimation, Forms) {
  auto json = [](const char* t) { return parseJsonValue(t); };
  // A bare integer is a duration in milliseconds with a linear curve, and true stands for 1000 ms.
  EXPECT_EQ(animationFromJSON(json("300")), (ImplicitAnimationDetails{300, Curve::Linear}));
  EXPECT_EQ(animationFromJSON(json("true")), (ImplicitAnimationDetails{1000, Curve::Linear}));
  EXPECT_EQ(animationFromJSON(json(R"({"duration": 500, "curve": "easeInOut"})")),
            (ImplicitAnimationDetails{500, Curve::EaseInOut}));
  EXPECT_EQ(animationFromJSON(json(R"({"duration": 500, "curve": "nope"})")),
            (ImplicitAnimationDetails{500, Curve::Linear}));
  EXPECT_EQ(animationFromJSON(json("null")), std::nullopt);
  // false, a missing duration, a fractional number, a string and "300.0" all throw instead of
  // falling back.
  for (const char* bad : {"false", R"({"curve": "ease"})", R"({"duration": 1.5})", R"("300")", "300.0"})
    EXPECT_THROW(animationFromJSON(json(bad)), DecodeError) << bad;
  Control c("_1", "page", "container", std::nullopt, {},
            AttrMap(std::vector<AttrMap::Entry>{{"animateopacity", "300"}}));
  // The attribute name is lower-cased before lookup, and a missing attribute gives nullopt.
  EXPECT_EQ(parseAnimation(c, "animateOpacity")->durationMs, 300);
  EXPECT_EQ(parseAnimation(c, "animateSize"), std::nullopt);
}
