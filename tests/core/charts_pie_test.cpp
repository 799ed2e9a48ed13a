/*
 * Tests the pie chart path from control tree to hit test. PieChartViewModel::fromState picks
 * sections out of the tree, and pieChartDataFrom decodes them into PieChartData. layoutPie turns
 * that data into angles, rings and label centres inside a box, and hitTestPie maps a point back to
 * a section index. lerpPieChartData blends two data sets for a transition. The geometry tests
 * build PieChartData directly with pie(), so decoding rules cannot affect them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/charts/pie_chart_data.h"
#include "core/charts/pie_chart_view_model.h"
#include "core/charts/pie_geometry.h"
#include "fakes.h"

using namespace dorvo;
using namespace dorvo::fakes;

namespace {

// The defaults give a hole of 40 and rings of 50, so each section covers radii 40..90 from the
// centre; the hit tests rely on this.
PieChartData pie(std::vector<double> values, double offset = 0, double space = 0, std::optional<double> hole = 40,
                 double radius = 50) {
  PieChartData d;
  d.startDegreeOffset = offset;
  d.sectionsSpace = space;
  d.centerSpaceRadius = hole;
  for (double v : values) {
    PieChartSectionData s;
    s.value = v;
    s.radius = radius;
    d.sections.push_back(s);
  }
  return d;
}

// A point at `angle` degrees (clockwise from 3 o'clock) and `radius` from the centre of a
// 200 × 200 box.
Offset at(double angle, double radius) {
  // Screen y grows downward, so angles run clockwise and at(90, r) lies straight below the centre.
  const double a = angle * std::numbers::pi / 180;
  return {100 + radius * std::cos(a), 100 + radius * std::sin(a)};
}

}  // namespace

// Sections are the visible children of type "section". A badge is the first visible child named
// "badge", so b0 is skipped and b1 is taken. A missing chart id gives an empty result.
TEST(PieChartViewModel, ReadsVisibleSectionsAndTheirFirstVisibleBadge) {
  const AppState s = loadedState({
      ctl("chart", "page", "piechart", {"s1", "s2", "s3", "x"}),
      ctl("s1", "chart", "section", {"b0", "b1", "b2"}),
      ctl("b0", "s1", "text", {}, {{"visible", "false"}}, "badge"),
      ctl("b1", "s1", "text", {}, {}, "badge"),
      ctl("b2", "s1", "text", {}, {}, "badge"),
      ctl("s2", "chart", "section", {}, {{"visible", "false"}}),
      ctl("s3", "chart", "section", {"t"}),
      ctl("t", "s3", "text"),  // not named "badge"
      ctl("x", "chart", "text"),  // not a section
  });
  const auto vm = PieChartViewModel::fromState(s, "chart");
  ASSERT_TRUE(vm);
  ASSERT_EQ(vm->sections.size(), 2u);
  EXPECT_EQ(vm->sections[0].control->id, "s1");
  ASSERT_TRUE(vm->sections[0].badge);
  EXPECT_EQ(vm->sections[0].badge->id, "b1");
  EXPECT_EQ(vm->sections[1].control->id, "s3");
  EXPECT_FALSE(vm->sections[1].badge);
  EXPECT_FALSE(PieChartViewModel::fromState(s, "missing"));
}

// Attribute names here are all lowercase. A space of 0 is kept, and an absent centre-space radius
// stays empty. Negative values and radii become 0, and a missing title becomes the empty string.
TEST(PieChartData, DecodesSectionsWithDefaultsAndDropsUnusableLengths) {
  const AppState s = loadedState({
      ctl("chart", "page", "piechart", {"a", "b"},
          {{"startdegreeoffset", "90"}, {"sectionsspace", "0"}, {"centerspacecolor", "#ff0000"}}),
      ctl("a", "chart", "section", {},
          {{"value", "3"}, {"color", "#00ff00"}, {"radius", "60"}, {"title", "A"}, {"titleposition", "0.8"},
           {"badgeposition", "1"}, {"borderside", R"({"c":"#0000ff","w":2})"}}),
      ctl("b", "chart", "section", {}, {{"value", "-5"}, {"radius", "-3"}}),
  });
  const PieChartData d = pieChartDataFrom(*PieChartViewModel::fromState(s, "chart"), nullptr);
  EXPECT_EQ(d.startDegreeOffset, 90);
  EXPECT_EQ(d.sectionsSpace, 0);
  EXPECT_FALSE(d.centerSpaceRadius);
  EXPECT_EQ(d.centerSpaceColor, Color::fromArgb(0xFFFF0000));
  ASSERT_EQ(d.sections.size(), 2u);
  const auto& a = d.sections[0];
  EXPECT_EQ(a.value, 3);
  EXPECT_EQ(a.color, Color::fromArgb(0xFF00FF00));
  EXPECT_EQ(a.radius, 60);
  EXPECT_EQ(a.title, "A");
  EXPECT_EQ(a.titlePosition, 0.8);
  EXPECT_EQ(a.badgePosition, 1);
  ASSERT_TRUE(a.borderSide);
  EXPECT_EQ(a.borderSide->width, 2);
  // A negative value and a negative radius take no room.
  EXPECT_EQ(d.sections[1].value, 0);
  EXPECT_EQ(d.sections[1].radius, 0);
  EXPECT_EQ(d.sections[1].title, "");
  EXPECT_FALSE(d.sections[1].borderSide);
}

// Each sweep is value / total × 360, laid end to end from the offset. With values {1, 1, 2} the
// total is 4, giving 90, 90 and 180. A zero value keeps its start with sweep 0, and a total of 0
// gives every section sweep 0.
TEST(PieGeometry, SectionsShareTheTurnByValueFromTheOffset) {
  struct Case {
    std::vector<double> values;
    double offset;
    std::vector<std::pair<double, double>> startSweep;
  };
  for (const Case& c : {
           Case{{1, 1, 2}, 0, {{0, 90}, {90, 90}, {180, 180}}},
           Case{{1, 3}, -90, {{-90, 90}, {0, 270}}},
           Case{{0, 5}, 45, {{45, 0}, {45, 360}}},
           Case{{0, 0}, 0, {{0, 0}, {0, 0}}},  // nothing to share: no sweep, no division by zero
       }) {
    const PieGeometry g = layoutPie(pie(c.values, c.offset), 200, 200);
    ASSERT_EQ(g.sections.size(), c.startSweep.size());
    for (size_t i = 0; i < c.startSweep.size(); ++i) {
      EXPECT_DOUBLE_EQ(g.sections[i].startAngle, c.startSweep[i].first) << i;
      EXPECT_DOUBLE_EQ(g.sections[i].sweepAngle, c.startSweep[i].second) << i;
    }
  }
}

// Inner radius is the centre space and outer is inner plus the section radius: 30 + 40 = 70 and 30
// + 60 = 90. A title at 0.5 sits at 30 + 0.5 × 40 = 50 below the centre, and a badge at 1 sits on
// the outer edge. Without a centre space, half the shorter side minus the thickest ring gives 100
// − 60 = 40, and 50 − 60 is held at 0.
TEST(PieGeometry, RingsTitlesAndBadgesLieAlongTheSection) {
  PieChartData d = pie({1, 1}, 0, 0, 30, 40);
  d.sections[0].titlePosition = 0.5;
  d.sections[0].badgePosition = 1;
  d.sections[1].radius = 60;
  const PieGeometry g = layoutPie(d, 200, 200);
  EXPECT_EQ(g.center, (Offset{100, 100}));
  EXPECT_EQ(g.sections[0].innerRadius, 30);
  EXPECT_EQ(g.sections[0].outerRadius, 70);
  EXPECT_EQ(g.sections[1].outerRadius, 90);
  // Section 0 spans 0°..180°: its middle points straight down.
  EXPECT_NEAR(g.sections[0].titleCenter.x, 100, 1e-9);
  EXPECT_NEAR(g.sections[0].titleCenter.y, 100 + 30 + 20, 1e-9);
  EXPECT_NEAR(g.sections[0].badgeCenter.y, 100 + 70, 1e-9);
  // Without a centre-space radius the thickest ring reaches the box's shorter side.
  d.centerSpaceRadius.reset();
  EXPECT_EQ(layoutPie(d, 300, 200).centerSpaceRadius, 40);
  EXPECT_EQ(layoutPie(d, 300, 100).centerSpaceRadius, 0);
}

// Both ring edges count as hits. With offset 45, section 0 spans 45..135, so 40° wraps round to
// the last section. A space of 10 removes points within 5 px of a boundary ray: 4 px misses and 6
// px hits. In {1, 0, 1}, section 1 has zero sweep at 180°, so 181° belongs to section 2.
TEST(PieGeometry, HitTestsByAngleRadiusAndGap) {
  struct Case {
    const char* what;
    PieChartData data;
    Offset point;
    std::optional<int> section;
  };
  const PieChartData quarters = pie({1, 1, 1, 1});
  const PieChartData turned = pie({1, 1, 1, 1}, 45);
  const PieChartData spaced = pie({1, 1, 1, 1}, 0, 10);
  for (const Case& c : {
           Case{"first quarter", quarters, at(45, 60), 0},
           Case{"third quarter", quarters, at(225, 60), 2},
           Case{"last quarter, just before the start", quarters, at(359, 60), 3},
           Case{"inside the centre space", quarters, at(45, 39), std::nullopt},
           Case{"on the inner edge", quarters, at(45, 40), 0},
           Case{"on the outer edge", quarters, at(45, 90), 0},
           Case{"outside the ring", quarters, at(45, 91), std::nullopt},
           Case{"the centre itself", quarters, {100, 100}, std::nullopt},
           Case{"offset moves the first section", turned, at(50, 60), 0},
           Case{"offset: before the first start is the last", turned, at(40, 60), 3},
           Case{"offset: upwards is the third", turned, at(270, 60), 2},
           Case{"in the gap on a boundary", spaced, at(90, 60), std::nullopt},
           Case{"just beside the gap", spaced, {100 - 6, 160}, 1},
           Case{"other side of the gap", spaced, {100 + 6, 160}, 0},
           Case{"gap at the start of the turn", spaced, {160, 100 + 4}, std::nullopt},
           Case{"one section has no gap", pie({1}, 0, 10), at(0, 60), 0},
           Case{"a section of value zero keeps its index", pie({1, 0, 1}, 0, 0), at(181, 60), 2},
           Case{"no values hit nothing", pie({0, 0}), at(10, 60), std::nullopt},
       }) {
    EXPECT_EQ(hitTestPie(layoutPie(c.data, 200, 200), c.point), c.section) << c.what;
  }
}

// The scalars blend midway: offset 45, space 3, hole 30. Section 0's value goes 1→3 to give 2, its
// radius 40→60 gives 50, and its blue channel 0→0xFE gives 0x7F. The title is taken from the
// target at once. A new section grows its value from 0, 0→4 giving 2, but takes the target radius
// as it is.
TEST(PieChartData, InterpolatesValuesRadiiAndColoursSectionBySection) {
  PieChartData from = pie({1, 3}, 0, 2, 20, 40);
  from.sections[0].color = Color::fromArgb(0xFF000000);
  PieChartData to = pie({3, 1, 4}, 90, 4, 40, 60);
  to.sections[0].color = Color::fromArgb(0xFF0000FE);
  to.sections[0].title = "new";
  const PieChartData half = lerpPieChartData(from, to, 0.5);
  EXPECT_EQ(half.startDegreeOffset, 45);
  EXPECT_EQ(half.sectionsSpace, 3);
  EXPECT_EQ(half.centerSpaceRadius, 30);
  ASSERT_EQ(half.sections.size(), 3u);
  EXPECT_EQ(half.sections[0].value, 2);
  EXPECT_EQ(half.sections[0].radius, 50);
  EXPECT_EQ(half.sections[0].color, Color::fromArgb(0xFF00007F));
  EXPECT_EQ(half.sections[0].title, "new");
  EXPECT_EQ(half.sections[1].value, 2);
  EXPECT_EQ(half.sections[2].value, 2);  // new: grows from nothing
  EXPECT_EQ(half.sections[2].radius, 60);
  EXPECT_EQ(lerpPieChartData(from, to, 1), to);
  EXPECT_EQ(lerpPieChartData(from, to, 0).sections[0].value, 1);
}
