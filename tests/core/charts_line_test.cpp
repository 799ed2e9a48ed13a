// The line chart's core: view model decoding, the chart data with its fallbacks, dots, smoothing,
// hit-testing, dot colours and the blend between data sets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/charts/line_chart_geometry.h"
#include "core/charts/line_chart_model.h"
#include "core/decode/decode_error.h"
#include "core/json/json_value.h"
#include "chart_trees.h"

using namespace dorvo;
using namespace dorvo::charttest;

namespace {

// A NaN coordinate checks that bounds and hit-testing skip unusable points.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Attrs = std::vector<AttrMap::Entry>;

// Only x and y are set and every other field keeps its default, so geometry tests do not depend on
// decoding.
std::vector<LinePoint> points(std::vector<std::pair<double, double>> xy) {
  std::vector<LinePoint> out(xy.size());
  for (size_t i = 0; i < xy.size(); ++i) out[i].x = xy[i].first, out[i].y = xy[i].second;
  return out;
}

// chart ─┬─ s1 (data) ─┬─ p1 (1, 2)
//        │             ├─ p2 (2, 5) + pointAttrs
//        │             └─ p3 invisible
//        ├─ s2 (data, invisible) ─ p4
//        └─ other (not data)
AppState chartState(Attrs seriesAttrs = {}, Attrs pointAttrs = {}, Attrs chartAttrs = {}) {
  // Extra point attributes go after x and y. The "moved" test appends a second y and expects the
  // view model to change.
  Attrs p2 = {{"x", "2"}, {"y", "5"}};
  p2.insert(p2.end(), pointAttrs.begin(), pointAttrs.end());
  return treeOf({
      node("chart", "", "linechart", {"s1", "s2", "other"}, std::move(chartAttrs)),
      node("s1", "chart", "data", {"p1", "p2", "p3"}, std::move(seriesAttrs)),
      node("p1", "s1", "p", {}, {{"x", "1"}, {"y", "2"}, {"tooltip", "first"}}),
      node("p2", "s1", "p", {}, std::move(p2)),
      node("p3", "s1", "p", {}, {{"x", "3"}, {"y", "1"}, {"visible", "false"}}),
      node("s2", "chart", "data", {"p4"}, {{"visible", "false"}}),
      node("p4", "s2", "p", {}, {{"x", "3"}, {"y", "1"}}),
      node("other", "chart", "text"),
  });
}

// Runs both stages, tree to view model and view model to chart data, with nothing passed as the
// first argument.
LineChartData dataOf(const AppState& state) {
  return lineChartData(lineChartViewModel(*state.control("chart"), state), nullptr);
}

// Only visible children of type "data" become series: s2 is invisible and "other" is text. Within
// s1, the invisible p3 is dropped. A tooltip is kept only when given, and view models compare by
// value, so a changed y shows.
TEST(LineChartViewModel, VisibleSeriesOfTypeDataAndTheirVisiblePointsInOrder) {
  const AppState state = chartState();
  const LineChartViewModel vm = lineChartViewModel(*state.control("chart"), state);
  ASSERT_EQ(vm.series.size(), 1u);
  ASSERT_EQ(vm.series[0].points.size(), 2u);
  EXPECT_EQ(vm.series[0].points[0].x, 1);
  EXPECT_EQ(vm.series[0].points[1].y, 5);
  EXPECT_EQ(vm.series[0].points[0].tooltip, "first");
  EXPECT_EQ(vm.series[0].points[1].tooltip, std::nullopt);
  const AppState same = chartState();
  EXPECT_EQ(vm, lineChartViewModel(*same.control("chart"), same));
  const AppState moved = chartState({}, {{"y", "6"}});
  EXPECT_NE(vm, lineChartViewModel(*moved.control("chart"), moved));
}

// Both iterations replace p1 with a copy lacking one coordinate, and each must fail the whole
// decode.
TEST(LineChartViewModel, APointWithoutXOrYFails) {
  for (const char* missing : {"x", "y"}) {
    AppState state = chartState();
    Attrs attrs = {{"x", "1"}, {"y", "1"}};
    std::erase_if(attrs, [&](const auto& e) { return e.first == missing; });
    state.controls.set("p1", node("p1", "s1", "p", {}, attrs));
    EXPECT_THROW(lineChartViewModel(*state.control("chart"), state), DecodeError) << missing;
  }
}

// With no point tooltip, the y value becomes the tooltip as number text, so 5 becomes "5.0". Unset
// chart bounds stay nullopt, as maxX shows below.
TEST(LineChartData, DefaultsAndChartProperties) {
  const LineChartData d = dataOf(chartState());
  EXPECT_EQ(d.tooltipBgColor, Color::fromArgb(0xFF607D8B));
  EXPECT_TRUE(d.interactive);
  EXPECT_FALSE(d.onChartEvent);
  EXPECT_EQ(d.animation, (ImplicitAnimationDetails{150, Curve::Linear}));
  EXPECT_FALSE(d.border);
  EXPECT_FALSE(d.grid.drawsAny());
  const LineSeries& s = d.series.at(0);
  EXPECT_EQ(s.color, Color::fromArgb(0xFF00BCD4));
  EXPECT_EQ(s.strokeWidth, 2);
  EXPECT_FALSE(s.curved || s.strokeCapRound || s.preventCurveOverShooting || s.shadow);
  EXPECT_EQ(s.preventCurveOverShootingThreshold, 10);
  EXPECT_FALSE(s.above.filled || s.below.filled);
  EXPECT_EQ(s.points[0].dot.shape, ChartDot::Shape::None);  // no dots by default
  EXPECT_EQ(s.points[0].selectedDot, kDefaultSelectedDot);
  EXPECT_EQ(s.points[0].indicator, ChartIndicatorLine{});
  EXPECT_EQ(s.points[0].tooltip, "first");
  EXPECT_EQ(s.points[1].tooltip, "5.0");  // the y value as number text

  // The arguments are series attributes, no point attributes, then chart attributes. "aboveLine"
  // given as {} marks the area above as filled, carrying only a default spot line.
  const LineChartData c = dataOf(chartState(
      {{"color", "#ff0000"}, {"strokeWidth", "4"}, {"curved", "true"}, {"dashPattern", "[3,1]"},
       {"belowLineBgcolor", "#00ff00"}, {"belowLineCutoffY", "1.5"}, {"aboveLine", "{}"}},
      {}, {{"minx", "0"}, {"maxy", "10"}, {"interactive", "false"}, {"onChartEvent", "true"}, {"animate", "40"},
           {"pointLineStart", "1"}}));
  EXPECT_EQ(c.minX, 0.0);
  EXPECT_EQ(c.maxY, 10.0);
  EXPECT_EQ(c.maxX, std::nullopt);
  EXPECT_FALSE(c.interactive);
  EXPECT_TRUE(c.onChartEvent);
  EXPECT_EQ(c.animation.durationMs, 40);
  EXPECT_EQ(c.pointLineStart, 1.0);
  const LineSeries& t = c.series.at(0);
  EXPECT_EQ(t.color, Color::fromArgb(0xFFFF0000));
  EXPECT_EQ(t.strokeWidth, 4);
  EXPECT_TRUE(t.curved);
  EXPECT_EQ(t.dashPattern, (std::vector<int>{3, 1}));
  EXPECT_TRUE(t.below.filled);
  EXPECT_EQ(t.below.color, Color::fromArgb(0xFF00FF00));
  EXPECT_EQ(t.below.cutoffY, 1.5);
  EXPECT_TRUE(t.above.filled);  // spot lines alone
  EXPECT_EQ(t.above.spotLine, ChartLineStyle{});
}

// A dot resolves from the point, then the series, then none. A point's "false" overrides the
// series' "true". An unknown type such as star counts as unset, so the series circle shows
// through.
TEST(LineChartData, PointPropertiesFallBackToTheSeriesThenTheDefault) {
  const ChartDot circle = kDefaultDot;
  const ChartDot none;
  struct Case { Attrs series, point; ChartDot p1, p2; };
  for (const Case& c : {
           Case{{}, {}, none, none},
           Case{{{"point", "true"}}, {}, circle, circle},
           Case{{{"point", "true"}}, {{"point", "false"}}, circle, none},
           Case{{}, {{"point", "true"}}, none, circle},
           Case{{{"point", "true"}}, {{"point", R"({"type":"star"})"}}, circle, circle},  // unknown: next fallback
       }) {
    const LineChartData d = dataOf(chartState(c.series, c.point));
    EXPECT_EQ(d.series[0].points[0].dot, c.p1);
    EXPECT_EQ(d.series[0].points[1].dot, c.p2);
  }
  // A series "selectedBelowLine" of false gives an indicator of width 0. p2's own object overrides
  // it with width 1. Malformed JSON in any of the three keys throws rather than falling back.
  const LineChartData d = dataOf(chartState({{"selectedBelowLine", "false"}, {"selectedPoint", "false"}},
                                            {{"selectedBelowLine", R"({"width": 1})"}}));
  EXPECT_EQ(d.series[0].points[0].indicator.width, 0);  // false: invisible
  EXPECT_EQ(d.series[0].points[1].indicator, (ChartIndicatorLine{std::nullopt, 1, {}}));
  EXPECT_EQ(d.series[0].points[0].selectedDot, none);
  for (const char* bad : {"point", "selectedPoint", "selectedBelowLine"})
    EXPECT_THROW(dataOf(chartState({{bad, "{"}})), JsonParseError) << bad;
}

// The ChartDot fields are shape, colour, size, stroke colour and stroke width. false gives the
// empty dot, and true gives a circle of 4 with stroke 1. An unreadable colour becomes green in
// whichever slot it was given. A cross defaults to size 8 and width 2 and takes "width" as its
// stroke. An unknown type, an empty object or a number gives nullopt.
TEST(LineChartData, DotJson) {
  const Color green = Color::fromArgb(0xFF4CAF50), red = Color::fromArgb(0xFFFF0000);
  using S = ChartDot::Shape;
  struct Case { const char* json; std::optional<ChartDot> dot; };
  for (const Case& c : {
           Case{"false", ChartDot{}},
           Case{"true", ChartDot{S::Circle, std::nullopt, 4, std::nullopt, 1}},
           Case{R"({"type":"circle","radius":6,"color":"#ff0000","stroke_width":0})", ChartDot{S::Circle, red, 6, std::nullopt, 0}},
           Case{R"({"type":"square","size":5,"stroke_color":"nonsense"})", ChartDot{S::Square, std::nullopt, 5, green, 1}},
           Case{R"({"type":"square","color":"#zzzzzz"})", ChartDot{S::Square, green, 4, std::nullopt, 1}},
           Case{R"({"type":"cross"})", ChartDot{S::Cross, std::nullopt, 8, std::nullopt, 2}},
           Case{R"({"type":"cross","size":10,"width":3,"color":"#ff0000"})", ChartDot{S::Cross, red, 10, std::nullopt, 3}},
           Case{R"({"type":"diamond"})", std::nullopt},
           Case{R"({})", std::nullopt},
           Case{R"(3)", std::nullopt},
       }) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(chartDotPainterFromJSON(nullptr, parseJsonValue(c.json)), c.dot);
  }
}

// Without points, both axes span 0..1. A point with NaN x is left out, and its y of 100 with it. A
// single point widens each axis by 1 each way, so (2, 5) gives 1..3 and 4..6. Given bounds
// override the data, and an equal given min and max leaves no y range.
TEST(LineChartGeometry, BoundsFromDataOrProperties) {
  LineChartData d;
  EXPECT_EQ(lineChartBounds(d), (ChartBounds{0, 1, 0, 1}));  // no points
  d.series.push_back({});
  d.series[0].points = points({{1, 2}, {3, -4}, {kNaN, 100}});
  EXPECT_EQ(lineChartBounds(d), (ChartBounds{1, 3, -4, 2}));  // NaN left out
  d.series[0].points = points({{2, 5}});
  EXPECT_EQ(lineChartBounds(d), (ChartBounds{1, 3, 4, 6}));  // one value widened
  d.minX = 0, d.maxY = 10;
  EXPECT_EQ(lineChartBounds(d), (ChartBounds{0, 3, 4, 10}));
  d.minY = 10;
  EXPECT_FALSE(lineChartBounds(d).hasY());  // min == max as given: nothing along y
}

// The y range a segment covers, sampled finely.
std::pair<double, double> yRange(PlotPoint from, const CurveSegment& s) {
  // Samples 201 points, t = 0..1, along a segment that starts at `from`.
  double lo = 1e300, hi = -1e300;
  for (int i = 0; i <= 200; ++i) {
    const double y = pointOnSegment(from, s, i / 200.0).y;
    lo = std::min(lo, y), hi = std::max(hi, y);
  }
  return {lo, hi};
}

// Each monotone segment must stay between its two end y values, with 1e-9 slack, and must end
// exactly on the next point. There is one segment per adjacent pair.
TEST(LineChartGeometry, MonotoneCurvesNeverOvershootTheirPoints) {
  const std::vector<std::vector<PlotPoint>> shapes = {
      {{0, 100}, {10, 90}, {20, 10}, {30, 0}, {40, 0}, {50, 80}},
      {{0, 0}, {5, 100}, {50, 100}, {55, 0}, {200, 50}},
      {{0, 50}, {1, 0}, {100, 100}, {101, 50}},
  };
  for (const auto& points : shapes) {
    const auto segments = curveThrough(points, /*monotone=*/true, /*threshold=*/0);
    ASSERT_EQ(segments.size(), points.size() - 1);
    for (size_t k = 0; k < segments.size(); ++k) {
      const auto [lo, hi] = yRange(points[k], segments[k]);
      EXPECT_GE(lo, std::min(points[k].y, points[k + 1].y) - 1e-9) << k;
      EXPECT_LE(hi, std::max(points[k].y, points[k + 1].y) + 1e-9) << k;
      EXPECT_EQ(segments[k].to, points[k + 1]);
    }
  }
  // The cardinal-like smoothing passes through every point and may swing past them.
  const std::vector<PlotPoint>& steep = shapes[1];
  const auto smooth = curveThrough(steep, /*monotone=*/false, 0);
  double hi = -1e300;
  for (size_t k = 0; k < smooth.size(); ++k) hi = std::max(hi, yRange(steep[k], smooth[k]).second);
  EXPECT_GT(hi, 100);
  EXPECT_EQ(curveThrough({{0, 0}, {1, 1}}, true, 0).size(), 1u);  // two points: straight
}

// For each series, the point nearest in x counts if it is within 10 px, reported as {series,
// point}. At px 111, x = 1 is 11 px away while 1.05 is 6. At 150, the nearest point is 45 px off.
// At −5, x = 0 is 5 px away, while series 1 is 110 px off.
TEST(LineChartGeometry, TouchFindsTheNearestXWithinTenPixelsPerSeries) {
  LineChartData d;
  d.series.resize(2);
  d.series[0].points = points({{0, 0}, {1, 1}, {2, 0}, {kNaN, 1}});
  d.series[1].points = points({{1.05, 3}, {3, 2}});
  const ChartBounds b{0, 4, 0, 4};
  const Rect plot{0, 0, 400, 100};  // 100 px per x unit
  struct Case { double px; std::vector<LineChartEventSpot> spots; };
  for (const Case& c : {
           Case{100, {{0, 1}, {1, 0}}},  // 1 and 1.05: both within 10 px
           Case{108, {{0, 1}, {1, 0}}},
           Case{111, {{1, 0}}},          // 11 px from x = 1, 6 from 1.05
           Case{150, {}},
           Case{-5, {{0, 0}}},
           Case{300, {{1, 1}}},
       }) {
    SCOPED_TRACE(c.px);
    EXPECT_EQ(touchedSpots(d, b, plot, c.px), c.spots);
  }
  EXPECT_TRUE(touchedSpots(d, ChartBounds{1, 1, 0, 4}, plot, 100).empty());  // an empty range hits nothing
}

// Without a gradient the dot takes the series colour, and its stroke scales each channel by 0.6:
// 0xFF × 0.6 = 153 = 0x99. A linear gradient is interpolated by position 0..100, so 50 gives red
// 128 between black and white. A radial gradient gives its first colour, and a gradient of one
// colour throws.
TEST(LineChartGeometry, DotColoursFollowTheGradientAtThePointsPosition) {
  LineSeries s;
  s.color = Color::fromArgb(0xFF0000FF);
  EXPECT_EQ(linePointColor(s, 50), s.color);
  EXPECT_EQ(lineDotStrokeColor(s, 50), Color::fromArgb(0xFF000099));  // × 0.6
  Gradient g;
  g.colors = {Color::fromArgb(0xFF000000), Color::fromArgb(0xFFFFFFFF)};
  s.gradient = g;
  EXPECT_EQ(linePointColor(s, 0), Color::fromArgb(0xFF000000));
  EXPECT_EQ(linePointColor(s, 100), Color::fromArgb(0xFFFFFFFF));
  EXPECT_EQ(linePointColor(s, 50).red(), 128);
  s.gradient->kind = GradientKind::Radial;
  EXPECT_EQ(linePointColor(s, 100), Color::fromArgb(0xFF000000));  // another kind: its first colour
  s.gradient->kind = GradientKind::Linear;
  s.gradient->colors.pop_back();
  try {
    (void)linePointColor(s, 10);
    ADD_FAILURE() << "one colour did not fail";
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "\"colors\" must have length > 1.");
  }
}

// Points pair up by index. An extra new point grows from the last old point, so (1, 10) toward (2,
// 30) gives (1.5, 20) at 0.5. A series with no old counterpart shows as it is. Bounds blend per
// field, but an empty old x range (1..1) jumps straight to the new one.
TEST(LineChartGeometry, BlendMovesPointsByIndexAndGrowsNewOnesFromTheLast) {
  LineChartData from, to;
  from.series.resize(1);
  to.series.resize(2);
  from.series[0].points = points({{0, 0}, {1, 10}});
  to.series[0].points = points({{0, 10}, {1, 20}, {2, 30}});
  to.series[1].points = points({{5, 5}});
  const LineChartData half = lerpLineChartData(from, to, 0.5);
  EXPECT_EQ(half.series[0].points[0].y, 5);
  EXPECT_EQ(half.series[0].points[1].y, 15);
  EXPECT_EQ(half.series[0].points[2].x, 1.5);  // from the last old point (1, 10)
  EXPECT_EQ(half.series[0].points[2].y, 20);
  EXPECT_EQ(half.series[1].points[0].y, 5);  // a new series shows as it is
  EXPECT_EQ(lerpLineChartData(from, to, 1), to);
  EXPECT_EQ(lerpLineChartData(from, to, 0).series[0].points[1].y, 10);
  EXPECT_EQ(lerpBounds({0, 2, 0, 10}, {0, 4, 0, 20}, 0.5), (ChartBounds{0, 3, 0, 15}));
  EXPECT_EQ(lerpBounds({1, 1, 0, 10}, {0, 4, 0, 20}, 0.5), (ChartBounds{0, 4, 0, 20}));  // from nothing: the new range
}

}  // namespace
