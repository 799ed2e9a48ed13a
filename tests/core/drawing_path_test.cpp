#include <gtest/gtest.h>

#include <cmath>

#include "core/decode/decode_error.h"
#include "core/drawing/canvas_model.h"
#include "core/drawing/dash.h"
#include "core/drawing/resize_throttle.h"
#include "core/model/app_state.h"

using namespace dorvo;

namespace {

JsonValue json(const char* text) { return parseJsonValue(text); }

// A control of the tree (as the store holds it).
ControlPtr ctl(std::string id, std::string parentId, std::string type, std::vector<std::string> childIds = {},
               std::vector<AttrMap::Entry> attrs = {}, std::optional<std::string> name = std::nullopt) {
  return std::make_shared<Control>(std::move(id), std::move(parentId), std::move(type), std::move(name),
                                   std::move(childIds), AttrMap(std::move(attrs)));
}

void expectNear(Offset a, Offset b, double tolerance = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tolerance) << "x";
  EXPECT_NEAR(a.y, b.y, tolerance) << "y";
}

// Every flattened point of `path` lies on the circle (centre, r).
void expectOnCircle(const Path& path, Offset centre, double r, double tolerance) {
  for (const auto& line : path.flatten(0.01))
    for (const auto& p : line.points) EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), r, tolerance);
}

// The dashes of a path as [start x, end x] of straight horizontal pieces.
std::vector<std::pair<double, double>> spans(const Path& dashed) {
  std::vector<std::pair<double, double>> out;
  for (const auto& c : dashed.contours()) out.push_back({c.start.x, c.endPoint().x});
  return out;
}

}  // namespace

TEST(DrawingPath, ElementsBuildContours) {
  const Path path = pathFromElements(json(R"([
      {"type": "moveto", "x": 10, "y": 20}, {"type": "lineto", "x": "30", "y": 20}, {"type": "lineto", "y": 5},
      {"type": "close"}, {"type": "bogus", "x": 1}, {"type": "cubicto", "cp1x": 1, "cp1y": 2, "cp2x": 3, "cp2y": 4, "x": 5, "y": 6},
      {"type": "rect", "x": 0, "y": 0, "width": 10, "height": 8},
      {"type": "subpath", "x": 100, "y": 200, "elements": [{"type": "moveto", "x": 1, "y": 1}, {"type": "lineto", "x": 2, "y": 3}]}])"));
  const auto& c = path.contours();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].start, (Offset{10, 20}));
  ASSERT_EQ(c[0].segments.size(), 2u);
  EXPECT_EQ(c[0].segments[1].end, (Offset{0, 5}));  // a missing number is 0
  EXPECT_TRUE(c[0].closed);
  // After a close the next segment starts at the closed contour's start.
  EXPECT_EQ(c[1].start, (Offset{10, 20}));
  EXPECT_EQ(c[1].segments[0], (PathSegment{SegmentKind::Cubic, {1, 2}, {3, 4}, {5, 6}}));
  EXPECT_TRUE(c[2].closed);
  EXPECT_EQ(path.contours()[2].segments.size(), 4u);
  // The subpath is moved by its offset.
  EXPECT_EQ(c[3].start, (Offset{101, 201}));
  EXPECT_EQ(c[3].endPoint(), (Offset{102, 203}));
  EXPECT_TRUE(pathFromElements(json(R"({"type": "moveto"})")).isEmpty());
}

TEST(DrawingPath, ArcToEndsAtItsPointOnTheCircle) {
  // From (0, 0) to (100, 0) with radius 50: the half circle about (50, 0); clockwise on screen
  // (y down) passes above, anticlockwise below. A radius too small is scaled up to reach.
  struct Case {
    const char* element;
    Offset centre;
    double radius;
    double midY;  // y where the arc crosses x = 50
  };
  const Case cases[] = {
      {R"({"type": "arcto", "x": 100, "y": 0, "radius": 50, "clockwise": true})", {50, 0}, 50, -50},
      {R"({"type": "arcto", "x": 100, "y": 0, "radius": 50, "clockwise": "TRUE"})", {50, 0}, 50, -50},
      {R"({"type": "arcto", "x": 100, "y": 0, "radius": 50})", {50, 0}, 50, 50},
      {R"({"type": "arcto", "x": 100, "y": 0, "radius": 10, "clockwise": true})", {50, 0}, 50, -50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    const Path path = pathFromElements(json((std::string(R"([{"type": "moveto", "x": 0, "y": 0}, )") + c.element + "]").c_str()));
    ASSERT_EQ(path.contours().size(), 1u);
    expectNear(path.contours()[0].endPoint(), {100, 0});
    expectOnCircle(path, c.centre, c.radius, 0.05);
    double mid = 0;
    const auto lines = path.flatten(0.01);
    for (const auto& p : lines[0].points)
      if (std::abs(p.x - 50) < 2) mid = p.y;
    EXPECT_NEAR(mid, c.midY, 0.5);
  }
  // Radius 50 from (0, 0) to (60, 0): small arc vs large arc about centres (30, ±40).
  const Path small = pathFromElements(json(R"([{"type": "moveto", "x": 0, "y": 0},
      {"type": "arcto", "x": 60, "y": 0, "radius": 50, "clockwise": true}])"));
  expectOnCircle(small, {30, 40}, 50, 0.05);
  const Path large = pathFromElements(json(R"([{"type": "moveto", "x": 0, "y": 0},
      {"type": "arcto", "x": 60, "y": 0, "radius": 50, "clockwise": true, "large_arc": true}])"));
  expectOnCircle(large, {30, -40}, 50, 0.05);
  EXPECT_GT(polylineLength(large.flatten()[0]), 2 * polylineLength(small.flatten()[0]));
  // A rotated ellipse with equal radii is still the circle; zero radius is a line.
  const Path line = pathFromElements(json(R"([{"type": "moveto", "x": 0, "y": 0},
      {"type": "arcto", "x": 60, "y": 0, "radius": 0}])"));
  EXPECT_EQ(line.contours()[0].segments, (std::vector<PathSegment>{{SegmentKind::Line, {}, {}, {60, 0}}}));
}

TEST(DrawingPath, ArcsOvalsAndConics) {
  // A quarter arc from angle 0 clockwise: from (100, 50) to (50, 100) of the circle about (50, 50).
  const Path arc = pathFromElements(json(R"([{"type": "lineto", "x": 5, "y": 5},
      {"type": "arc", "x": 0, "y": 0, "width": 100, "height": 100, "start_angle": 0, "sweep_angle": 1.5707963267948966}])"));
  ASSERT_EQ(arc.contours().size(), 2u);  // a new contour
  expectNear(arc.contours()[1].start, {100, 50});
  expectNear(arc.contours()[1].endPoint(), {50, 100});
  Path quarterArc;
  quarterArc.addArc({0, 0, 100, 100}, 0, 1.5707963267948966);
  expectOnCircle(quarterArc, {50, 50}, 50, 0.02);
  Path oval;
  oval.addOval({0, 0, 100, 100});
  expectOnCircle(oval, {50, 50}, 50, 0.03);
  EXPECT_TRUE(oval.contours()[0].closed);

  // Weight 1 is the quadratic itself; another weight stays between the end points, on the
  // conic: w = √½ with a right-angle control point is a quarter circle.
  const Path quad = pathFromElements(json(R"([{"type": "moveto", "x": 0, "y": 0},
      {"type": "conicto", "cp1x": 50, "cp1y": 100, "x": 100, "y": 0, "w": 1}])"));
  EXPECT_EQ(quad.contours()[0].segments, (std::vector<PathSegment>{{SegmentKind::Quad, {50, 100}, {}, {100, 0}}}));
  const Path quarter = pathFromElements(json(R"([{"type": "moveto", "x": 100, "y": 0},
      {"type": "conicto", "cp1x": 100, "cp1y": 100, "x": 0, "y": 100, "w": 0.7071067811865476}])"));
  EXPECT_GT(quarter.contours()[0].segments.size(), 1u);
  expectNear(quarter.contours()[0].endPoint(), {0, 100});
  expectOnCircle(quarter, {0, 0}, 100, 0.2);
  const Path flat = pathFromElements(json(R"([{"type": "moveto", "x": 0, "y": 0},
      {"type": "conicto", "cp1x": 50, "cp1y": 100, "x": 100, "y": 0, "w": 0}])"));
  EXPECT_EQ(flat.contours()[0].segments, (std::vector<PathSegment>{{SegmentKind::Line, {}, {}, {100, 0}}}));
}

TEST(DrawingPath, RoundRectCornersShrinkTogether) {
  Path p;
  p.addRoundRect({0, 0, 40, 20}, {30, 30, 0, 0});  // the top corners overlap: both become 20
  const auto& s = p.contours()[0];
  EXPECT_EQ(s.start, (Offset{20, 0}));
  EXPECT_EQ(s.segments[0].end, (Offset{20, 0}));
  const Rect bounds = p.controlBounds();
  EXPECT_EQ(bounds, (Rect{0, 0, 40, 20}));
}

TEST(DrawingDash, TenFiveAlongAHundredPixelLine) {
  Path line;
  line.moveTo({0, 0});
  line.lineTo({100, 0});
  const auto dashes = spans(dashPath(line, {10, 5}));
  ASSERT_EQ(dashes.size(), 7u);
  for (size_t i = 0; i < dashes.size(); ++i) {
    EXPECT_NEAR(dashes[i].first, 15.0 * i, 1e-9);
    EXPECT_NEAR(dashes[i].second, std::min(15.0 * i + 10, 100.0), 1e-9);
  }
}

TEST(DrawingDash, PositionCarriesAcrossContours) {
  // Two 12 px lines with [10, 4, 3, 2]: the first takes 10 on, 4 off (to 14, past its end);
  // the second starts "on" with the next value, 3, then 2 off, then 10 on (cut at 12).
  Path two;
  two.moveTo({0, 0});
  two.lineTo({12, 0});
  two.moveTo({100, 0});
  two.lineTo({112, 0});
  const auto dashes = spans(dashPath(two, {10, 4, 3, 2}));
  const std::vector<std::pair<double, double>> expected = {{0, 10}, {100, 103}, {105, 112}};
  ASSERT_EQ(dashes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(dashes[i].first, expected[i].first, 1e-9);
    EXPECT_NEAR(dashes[i].second, expected[i].second, 1e-9);
  }
}

TEST(DrawingDash, CurvesAreMeasuredAndBadPatternsLeaveThePathUndashed) {
  Path circle;
  circle.addOval({0, 0, 100, 100});
  const Path dashed = dashPath(circle, {2 * 3.14159265358979 * 50 / 8, 1000});  // one eighth, then off
  ASSERT_EQ(dashed.contours().size(), 1u);
  expectNear(dashed.contours()[0].start, {100, 50}, 1e-6);
  expectNear(dashed.contours()[0].endPoint(), {50 + 50 * std::cos(M_PI / 4), 50 + 50 * std::sin(M_PI / 4)}, 0.2);

  Path line;
  line.moveTo({0, 0});
  line.lineTo({100, 0});
  const std::vector<std::vector<double>> bad = {{}, {0, 0}, {-5, 10}, {10, std::nan("")}, {0}};
  for (const auto& pattern : bad) {
    EXPECT_FALSE(isUsableDashPattern(pattern));
    EXPECT_EQ(dashPath(line, pattern), line);
  }
  EXPECT_EQ(dashPath(line, {1e-6, 1e-6}), line);  // too many dashes to cut
}

TEST(DrawingShapes, DecodedShapesAndRequiredProperties) {
  TextStyle body;
  body.color = Color::fromArgb(0xFF111111);
  body.fontSize = 14;
  auto decode = [&](ControlPtr c) { return decodeCanvasShape(nullptr, body, ControlTreeViewModel(c, {})); };
  auto line = decode(ctl("l", "c", "line", {}, {{"x1", "1"}, {"y1", "2"}, {"x2", "3"}, {"y2", "4"}}));
  ASSERT_TRUE(line);
  EXPECT_TRUE(std::get<PathShape>(*line).forceStroke);
  auto points = decode(ctl("p", "c", "points", {}, {{"points", "[[0,0],[10,0],{\"x\":10,\"y\":10}]"}, {"pointmode", "Polygon"}}));
  EXPECT_EQ(std::get<PathShape>(*points).path.contours()[0].segments.size(), 2u);
  auto dots = decode(ctl("p", "c", "points", {}, {{"points", "[[0,0],[10,0]]"}}));
  EXPECT_EQ(std::get<PathShape>(*dots).dots->size(), 2u);
  auto pairs = decode(ctl("p", "c", "points", {}, {{"points", "[[0,0],[10,0],[5,5]]"}, {"pointmode", "lines"}}));
  EXPECT_EQ(std::get<PathShape>(*pairs).path.contours().size(), 1u);  // the odd point is left over
  auto tint = decode(ctl("k", "c", "color", {}, {{"color", "red"}, {"blendmode", "MULTIPLY"}}));
  EXPECT_EQ(std::get<FillShape>(*tint).paint.blendMode, BlendMode::Multiply);
  auto text = decode(ctl("t", "c", "text", {}, {{"x", "5"}, {"y", "6"}, {"text", "Hi"}, {"style", R"({"size": 20})"}}));
  const auto& t = std::get<TextShape>(*text);
  EXPECT_EQ(t.style.fontSize, 20);
  EXPECT_EQ(t.style.color, body.color);  // a style without colour takes the body colour
  EXPECT_EQ(t.alignment, Alignment::topLeft());
  EXPECT_FALSE(decode(ctl("u", "c", "hexagon")));

  const std::vector<ControlPtr> failing = {
      ctl("l", "c", "line", {}, {{"x1", "1"}, {"y1", "2"}, {"x2", "3"}}),
      ctl("c", "c", "circle", {}, {{"x", "1"}}),
      ctl("p", "c", "points", {}, {}),
      ctl("r", "c", "rect", {}, {{"x", "1"}, {"y", "1"}, {"paint", "[]"}}),
      ctl("t", "c", "text", {}, {{"y", "1"}}),
  };
  for (const auto& c : failing) EXPECT_THROW(decode(c), DecodeError) << c->type;
}

TEST(DrawingShapes, ViewModelSplitsContentFromShapes) {
  AppState s = AppState::initial();
  for (const ControlPtr& c : std::vector<ControlPtr>{
      ctl("c", "", "canvas", {"a", "hidden", "content1", "b", "content2"}),
      ctl("a", "c", "circle", {}, {{"x", "1"}, {"y", "1"}}),
      ctl("hidden", "c", "circle", {}, {{"visible", "false"}}),
      ctl("content1", "c", "text", {}, {}, "content"),
      ctl("b", "c", "line", {}, {}),
      ctl("content2", "c", "text", {}, {}, "content"),
  })
    s.controls.set(c->id, c);
  const auto vm = CanvasViewModel::fromState(s, s.controlPtr("c"));
  ASSERT_EQ(vm.shapes.size(), 2u);
  EXPECT_EQ(vm.shapes[0].control->id, "a");
  EXPECT_EQ(vm.shapes[1].control->id, "b");
  EXPECT_EQ(vm.content->id, "content1");
}

TEST(DrawingResize, ThrottledWithATrailingSend) {
  // Steps at increasing times with a 10 ms interval: (time, size, sent now, due at).
  struct Step {
    int64_t now;
    CanvasSize size;
    bool sends;
    std::optional<int64_t> due;
  };
  const Step steps[] = {
      {1000, {100, 50}, true, std::nullopt},   // the first size goes at once
      {1001, {100, 50}, false, std::nullopt},  // the same size: nothing
      {1005, {120, 50}, false, 1011},          // within the interval: held back
      {1008, {130, 50}, false, 1011},          // still held back; the latest is offered again later
      {1011, {130, 50}, true, std::nullopt},   // the trailing send
      {1030, {140, 60}, true, std::nullopt},   // after the interval: at once
      {1035, {140, 60}, false, std::nullopt},
      {1036, {150, 60}, false, 1041},
      {1038, {140, 60}, false, std::nullopt},  // back to the size sent: nothing pending
  };
  ResizeThrottle throttle(990);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.now);
    EXPECT_EQ(throttle.offer(s.size, s.now, 10), s.sends);
    EXPECT_EQ(throttle.dueAt(), s.due);
  }
}
