/*
 * Checks decoders for paint settings: linear, radial and sweep gradients, the gradient rotation
 * matrix, box shadows and blur filters. Colours are given by name or hex string, and the first
 * argument is passed as nullptr throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/decode/blur.h"
#include "core/decode/decode_error.h"
#include "core/decode/gradient.h"
#include "core/decode/shadow.h"

using namespace dorvo;

namespace {

JsonValue json(const char* text) { return parseJsonValue(text); }

constexpr Color kRed = Color::fromArgb(0xFFF44336), kBlue = Color::fromArgb(0xFF2196F3);

}  // namespace

TEST(DecodeGradient, LinearWithDefaults) {
  auto g = gradientFromJSON(
      nullptr,
      json(R"({"type": "linear", "colors": ["red", "blue"], "begin": {"x": -1, "y": 0}, "end": {"x": 1, "y": 0}})"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->kind, GradientKind::Linear);
  EXPECT_EQ(g->colors, (std::vector<Color>{kRed, kBlue}));
  EXPECT_TRUE(g->stops.empty());
  // With no stops, effectiveStops spaces them evenly over the colours, here 0 and 1.
  EXPECT_EQ(g->effectiveStops(), (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(g->begin, (Alignment{-1, 0}));
  EXPECT_EQ(g->end, (Alignment{1, 0}));
  EXPECT_EQ(g->tileMode, TileMode::Clamp);
  EXPECT_EQ(g->rotation, std::nullopt);
}

TEST(DecodeGradient, RadialAndSweepMembers) {
  auto r = gradientFromJSON(nullptr, json(R"({"type": "radial", "colors": ["red", "#ff0000ff"], "stops": [0.2, 0.8],
      "center": {"x": 0, "y": 0}, "radius": 0.5, "focal": {"x": 0.1, "y": 0.1}, "tile_mode": "MIRROR", "rotation": 1})"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->stops, (std::vector<double>{0.2, 0.8}));
  EXPECT_EQ(r->radius, 0.5);
  EXPECT_EQ(r->focal, (Alignment{0.1, 0.1}));
  // Members not in the JSON take defaults: focal radius 0, end angle 0, and Clamp for an unknown
  // tile mode.
  EXPECT_EQ(r->focalRadius, 0);
  EXPECT_EQ(r->tileMode, TileMode::Mirror);
  EXPECT_EQ(r->rotation, 1.0);
  auto s = gradientFromJSON(nullptr, json(R"({"type": "sweep", "colors": ["red", "blue", "red"],
      "center": {"x": 0.5, "y": 0}, "start_angle": 0.5, "tile_mode": "nope"})"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->startAngle, 0.5);
  EXPECT_EQ(s->endAngle, 0);
  EXPECT_EQ(s->tileMode, TileMode::Clamp);
  // Three colours give evenly spaced stops of 0, 0.5 and 1.
  EXPECT_EQ(s->effectiveStops(), (std::vector<double>{0.0, 0.5, 1.0}));
  // Stops that do not pair with the colours are not read past their end: evenly spaced ones serve.
  for (const char* stops : {"[0.5]", "[0.1, 0.2, 0.3, 0.4]"}) {
    const std::string text = std::string(R"({"type": "linear", "colors": ["red", "blue", "red"], "stops": )") +
                             stops + R"(, "begin": {"x": -1, "y": 0}, "end": {"x": 1, "y": 0}})";
    auto odd = gradientFromJSON(nullptr, json(text.c_str()));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->effectiveStops(), (std::vector<double>{0.0, 0.5, 1.0})) << stops;
  }
}

TEST(DecodeGradient, UnknownTypeIsNothingButMalformedIsAnError) {
  // An unknown type or null gives nullopt. A known type with a missing alignment member or colour
  // list is a type error, and an unresolvable colour is a DecodeError.
  EXPECT_EQ(gradientFromJSON(nullptr, json(R"({"type": "conic", "colors": ["red"]})")), std::nullopt);
  EXPECT_EQ(gradientFromJSON(nullptr, json("null")), std::nullopt);
  // Required alignment missing, an unresolvable colour, no colour list.
  EXPECT_THROW(gradientFromJSON(nullptr, json(R"({"type": "linear", "colors": ["red"], "begin": {}})")), JsonTypeError);
  EXPECT_THROW(gradientFromJSON(nullptr, json(R"({"type": "sweep", "colors": ["red", "nocolor"], "center": {}})")),
               DecodeError);
  EXPECT_THROW(gradientFromJSON(nullptr, json(R"({"type": "radial", "center": {}})")), JsonTypeError);
}

TEST(DecodeGradient, RotationMatrixTurnsAboutTheCentre) {
  EXPECT_EQ(parseRotationToMatrix4(std::nullopt, {0, 0, 10, 10}), std::nullopt);
  const Rect rect{10, 20, 100, 40};
  // Rect is left, top, width, height, so the centre is (10 + 50, 20 + 20) = (60, 40).
  auto m = parseRotationToMatrix4(std::numbers::pi / 2, rect);
  ASSERT_TRUE(m);
  // Treats the matrix as row-major, with the translation in elements 3 and 7, and applies it to a
  // 2D point.
  auto apply = [&](double x, double y) {
    const auto& a = *m;
    return Offset{a[0] * x + a[1] * y + a[3], a[4] * x + a[5] * y + a[7]};
  };
  Offset center = apply(rect.centerX(), rect.centerY());
  EXPECT_NEAR(center.x, 60, 1e-9);
  EXPECT_NEAR(center.y, 40, 1e-9);
  Offset right = apply(70, 40);  // 10 right of the centre turns to 10 below it
  EXPECT_NEAR(right.x, 60, 1e-9);
  EXPECT_NEAR(right.y, 50, 1e-9);
}

TEST(DecodeShadow, ShadowsAndDefaults) {
  auto list = boxShadowsFromJSON(nullptr, json(R"([{"color": "red", "offset": [2, 3], "blur_radius": 4,
      "spread_radius": 1, "blur_style": "outer"}, {"color": "nocolor"}])"));
  ASSERT_EQ(list.size(), 2u);
  // Shadow colours resolve by name; an unknown colour gives black and missing members give zero. A
  // single object rather than a list yields one shadow.
  EXPECT_EQ(list[0], (BoxShadow{kRed, {2, 3}, 4, 1, BlurStyle::Outer}));
  EXPECT_EQ(list[1], BoxShadow{});  // unresolved colour is black, everything else zero/normal
  EXPECT_EQ(boxShadowsFromJSON(nullptr, json(R"({"blur_radius": 2})")).size(), 1u);
  // blur_style is case-sensitive: "Outer" is rejected where "outer" was accepted.
  EXPECT_THROW(boxShadowFromJSON(nullptr, json(R"({"blur_style": "Outer"})")), DecodeError);
  Control none("_1", "page", "container", std::nullopt, {}, AttrMap());
  EXPECT_TRUE(parseBoxShadow(nullptr, none).empty());
}

TEST(DecodeBlur, Forms) {
  // A number sets both sigmas and an array sets x then y. An object leaves a missing sigma at 0,
  // with Clamp as the default tile mode.
  EXPECT_EQ(blurImageFilterFromJSON(json("10")), (BlurFilter{10, 10, TileMode::Clamp}));
  EXPECT_EQ(blurImageFilterFromJSON(json("[4, 8]")), (BlurFilter{4, 8, TileMode::Clamp}));
  EXPECT_EQ(blurImageFilterFromJSON(json(R"({"sigma_x": 1, "tile_mode": "decal"})")),
            (BlurFilter{1, 0, TileMode::Decal}));
  EXPECT_EQ(blurImageFilterFromJSON(json("null")), std::nullopt);
}
