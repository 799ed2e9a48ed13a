/*
 * Tests the bar chart path from control tree to pixels. BarChartViewModel picks the visible
 * groups, rods and stack items, barChartDataFrom decodes their properties, and layoutBars turns
 * values into rectangles in a plot. hitTestBars maps a point back to group, rod and stack item,
 * and the tooltip and lerp helpers are checked on plain data. Most geometry cases share the sample
 * chart laid out in a 100 by 150 plot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/charts/bar_chart_data.h"
#include "core/charts/bar_chart_view_model.h"
#include "core/charts/bar_geometry.h"
#include "fakes.h"

using namespace dorvo;
using namespace dorvo::fakes;

namespace {

// Sets only the value and the width; every other field keeps its default.
BarChartRodData rod(double toY, double width = 10) {
  BarChartRodData r;
  r.toY = toY;
  r.width = width;
  return r;
}

// A stack item spanning fromY to toY with a fixed colour.
BarChartStackItemData item(double fromY, double toY) { return {fromY, toY, Color::fromArgb(0xFFFF0000), {}}; }

// Values from -5 to 10 on a plot 150 high: y = 10 at the top, 0 at 100, -5 at the bottom.
// Group 0 (x 24 wide): a rod to 5 and a stacked rod to 10; group 1: a rod to -5 with a
// background rod up to 8. Groups 10 apart, centred in the 100 wide plot.
BarChartData sample() {
  BarChartData d;
  d.groupsSpace = 10;
  BarChartGroupData g0;
  g0.barsSpace = 4;
  g0.rods = {rod(5), rod(10)};
  g0.rods[1].stackItems = {item(0, 4), item(4, 10)};
  BarChartGroupData g1;
  g1.x = 1;
  g1.rods = {rod(-5)};
  g1.rods[0].background = BarChartBackgroundRod{std::nullopt, 8, std::nullopt, std::nullopt};
  d.groups = {g0, g1};
  return d;
}

// With the sample's range of 15 over 150 pixels, each unit is 10 pixels, so value v sits at y =
// 100 - 10v: 10 at 0, 5 at 50, -5 at 150.
const Rect kPlot{0, 0, 100, 150};

}  // namespace

TEST(BarChartViewModel, ReadsGroupsRodsOfAnyTypeAndStackItems) {
  // Children of a group count as rods whatever their type, and invisible controls are dropped at
  // every level. A chart child that is not a group (the axis) is skipped, which leaves r1 and r2,
  // with only i2 under r1.
  const AppState s = loadedState({
      ctl("chart", "page", "barchart", {"g", "hidden", "other"}),
      ctl("g", "chart", "group", {"r1", "r2", "r3"}),
      ctl("r1", "g", "rod", {"i1", "i2"}),
      ctl("i1", "r1", "stackitem", {}, {{"visible", "false"}}),
      ctl("i2", "r1", "stackitem"),
      ctl("r2", "g", "anything"),
      ctl("r3", "g", "rod", {}, {{"visible", "false"}}),
      ctl("hidden", "chart", "group", {}, {{"visible", "false"}}),
      ctl("other", "chart", "axis"),
  });
  const auto vm = BarChartViewModel::fromState(s, "chart");
  ASSERT_TRUE(vm);
  ASSERT_EQ(vm->groups.size(), 1u);
  ASSERT_EQ(vm->groups[0].rods.size(), 2u);
  EXPECT_EQ(vm->groups[0].rods[1].control->id, "r2");
  ASSERT_EQ(vm->groups[0].rods[0].stackItems.size(), 1u);
  EXPECT_EQ(vm->groups[0].rods[0].stackItems[0].control->id, "i2");
}

TEST(BarChartData, AStackItemNeedsFromYAndColor) {
  struct Case {
    std::vector<AttrMap::Entry> attrs;
    const char* error;  // null: decodes
  };
  for (const Case& c : {
           Case{{{"fromy", "1"}, {"color", "red"}}, nullptr},
           Case{{{"color", "red"}}, "A stack item needs \"fromY\"."},
           Case{{{"fromy", "1"}}, "A stack item needs \"color\"."},
           Case{{{"fromy", "1"}, {"color", "no such colour"}}, "A stack item needs \"color\"."},
       }) {
    const AppState s = loadedState({ctl("chart", "page", "barchart", {"g"}), ctl("g", "chart", "group", {"r"}),
                                    ctl("r", "g", "rod", {"i"}), ctl("i", "r", "stackitem", {}, c.attrs)});
    const auto vm = BarChartViewModel::fromState(s, "chart");
    if (!c.error) {
      const BarChartData d = barChartDataFrom(*vm, nullptr);
      // With no "toy" property, the item's toY is expected to decode as 0.
      EXPECT_EQ(d.groups[0].rods[0].stackItems[0].toY, 0);
      continue;
    }
    // A missing fromY or an unparsable colour each throw a DecodeError whose message names the
    // property.
    try {
      barChartDataFrom(*vm, nullptr);
      ADD_FAILURE() << "decoded without " << c.error;
    } catch (const std::runtime_error& e) {  // a DecodeError
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST(BarChartData, ABackgroundRodComesWithAnyOfItsProperties) {
  struct Case {
    const char* property;  // as on the wire, in lower case
    const char* value;
  };
  for (const Case& c : {Case{"bgfromy", "2"}, Case{"bgtoy", "2"}, Case{"bgcolor", "red"},
                        Case{"bggradient", R"({"type":"linear","colors":["red","blue"],"begin":{"x":0,"y":0},"end":{"x":1,"y":1}})"},
                        Case{"", ""}}) {
    const char* property = c.property;
    std::vector<AttrMap::Entry> attrs = {{"toy", "3"}};
    // The empty case adds nothing, which checks that a rod without any bg property gets no
    // background.
    if (*property) attrs.push_back({property, c.value});
    const AppState s = loadedState(
        {ctl("chart", "page", "barchart", {"g"}), ctl("g", "chart", "group", {"r"}), ctl("r", "g", "rod", {}, attrs)});
    const BarChartData d = barChartDataFrom(*BarChartViewModel::fromState(s, "chart"), nullptr);
    EXPECT_EQ(d.groups[0].rods[0].background.has_value(), *property != 0) << property;
  }
}

TEST(BarGeometry, GroupedStackedAndNegativeRods) {
  const BarGeometry g = layoutBars(sample(), kPlot);
  EXPECT_EQ(g.minY, -5);
  EXPECT_EQ(g.maxY, 10);
  ASSERT_EQ(g.groups.size(), 2u);
  // 24 + 10 + 10 = 44 wide, centred in 100.
  EXPECT_DOUBLE_EQ(g.groups[0].left, 28);
  EXPECT_DOUBLE_EQ(g.groups[0].width, 24);
  EXPECT_DOUBLE_EQ(g.groups[1].left, 62);
  struct Case {
    int group, rod;
    Rect rect;
  };
  // Rod 1 sits at 28 + 10 + 4 = 42. The rod to 5 spans y 50..100, the rod to 10 spans 0..100, and
  // the rod to -5 hangs from the baseline at 100 down to 150.
  for (const Case& c : {Case{0, 0, {28, 50, 10, 50}}, Case{0, 1, {42, 0, 10, 100}},
                        Case{1, 0, {62, 100, 10, 50}}}) {  // below the baseline
    const Rect& r = g.groups[c.group].rods[c.rod].rect;
    EXPECT_NEAR(r.x, c.rect.x, 1e-9);
    EXPECT_NEAR(r.y, c.rect.y, 1e-9);
    EXPECT_NEAR(r.width, c.rect.width, 1e-9);
    EXPECT_NEAR(r.height, c.rect.height, 1e-9);
  }
  const auto& stack = g.groups[0].rods[1].stackItems;
  ASSERT_EQ(stack.size(), 2u);
  // At 10 pixels per unit, item 0..4 maps to y 60 with height 40, and item 4..10 to y 0 with
  // height 60.
  EXPECT_NEAR(stack[0].y, 60, 1e-9);
  EXPECT_NEAR(stack[0].height, 40, 1e-9);
  EXPECT_NEAR(stack[1].y, 0, 1e-9);
  EXPECT_NEAR(stack[1].height, 60, 1e-9);
  // The background rod runs from the bottom of the plot to its "bgToY".
  ASSERT_TRUE(g.groups[1].rods[0].background);
  EXPECT_NEAR(g.groups[1].rods[0].background->y, 20, 1e-9);
  EXPECT_NEAR(g.groups[1].rods[0].background->height, 130, 1e-9);
}

TEST(BarGeometry, GroupsSpreadEvenlyAndRodsGroupedVerticallyShareTheirPlace) {
  BarChartData d;
  BarChartGroupData a, b;
  a.rods = {rod(1, 10)};
  b.groupVertically = true;
  b.rods = {rod(1, 10), rod(2, 6)};
  d.groups = {a, b};
  const BarGeometry g = layoutBars(d, kPlot);
  // With groupVertically the group is only as wide as its widest rod, so both groups are 10 wide.
  // The 80 free pixels split into three equal gaps of 80/3: before, between and after. The 6-wide
  // rod is centred in its 10-wide place, 2 in from the left.
  EXPECT_NEAR(g.groups[0].left, 80.0 / 3, 1e-9);
  EXPECT_NEAR(g.groups[1].left, 10 + 160.0 / 3, 1e-9);
  EXPECT_NEAR(g.groups[1].rods[1].rect.x, g.groups[1].left + 2, 1e-9);
}

TEST(BarGeometry, TheValueRangeAndItsEdgeCases) {
  BarChartData d = sample();
  // maxY set on the data overrides the top of the range, which would otherwise be 10.
  d.groups[0].rods[0].toY = std::nan("");  // a NaN value draws nothing and takes no part in the range
  d.maxY = 20;
  BarGeometry g = layoutBars(d, kPlot);
  EXPECT_EQ(g.minY, -5);
  EXPECT_EQ(g.maxY, 20);
  EXPECT_EQ(g.groups[0].rods[0].rect.height, 0);
  // Point (33, 140) lies in rod 0's column, but a NaN rod has zero height and gives no hit.
  EXPECT_EQ(hitTestBars(g, {33, 140}), BarHit{});
  // Every value on the baseline: an empty range draws and hits nothing instead of dividing by zero.
  BarChartData flat;
  // A single rod at 0 gives a zero range, so hasRange is false and both layout and hit test skip
  // the division.
  flat.groups = {BarChartGroupData{0, 2, false, {rod(0)}}};
  g = layoutBars(flat, kPlot);
  EXPECT_FALSE(g.hasRange());
  EXPECT_EQ(g.groups[0].rods[0].rect.height, 0);
  EXPECT_EQ(hitTestBars(g, {50, 150}), BarHit{});
}

TEST(BarGeometry, HitTestsGroupRodAndStackItem) {
  const BarGeometry g = layoutBars(sample(), kPlot);
  struct Case {
    const char* what;
    Offset point;
    BarHit hit;
  };
  for (const Case& c : {
           // At 10 pixels per unit, (30, 60) is inside rod 0 at x 28..38 and y 50..100, and (45,
           // 80) falls in stack item 0 (y 60..100) of rod 1 at x 42..52. (40, 80) lies in the
           // 38..42 gap. At x 65 the negative rod covers y 100..150 and its background covers
           // 20..150; a hit on the background reports its rod.
           Case{"plain rod", {30, 60}, {0, 0, std::nullopt}},
           Case{"above a rod", {30, 40}, {}},
           Case{"lower stack item", {45, 80}, {0, 1, 0}},
           Case{"upper stack item", {45, 30}, {0, 1, 1}},
           Case{"between rods", {40, 80}, {}},
           Case{"negative rod below the baseline", {65, 120}, {1, 0, std::nullopt}},
           Case{"background rod above it", {65, 50}, {1, 0, std::nullopt}},
           Case{"above the background rod", {65, 10}, {}},
           Case{"right of every group", {90, 100}, {}},
       }) {
    EXPECT_EQ(hitTestBars(g, c.point), c.hit) << c.what;
  }
}

TEST(BarChartData, RodTooltipTextAndColourFallBackInOrder) {
  BarChartRodData r = rod(7.5);
  EXPECT_EQ(rodTooltipText(r), "7.5");
  // With nothing set, the text is the value and the colour is a fixed default. The colour then
  // prefers the tooltip style, then the gradient's first colour, then the rod colour, and a
  // tooltip string replaces the value text.
  EXPECT_EQ(rodTooltipColor(r), Color::fromArgb(0xFF607D8B));
  r.color = Color::fromArgb(0xFF112233);
  EXPECT_EQ(rodTooltipColor(r), Color::fromArgb(0xFF112233));
  r.gradient = Gradient{};
  r.gradient->colors = {Color::fromArgb(0xFF445566), Color::fromArgb(0xFF000000)};
  EXPECT_EQ(rodTooltipColor(r), Color::fromArgb(0xFF445566));
  r.tooltipStyle = TextStyle{};
  r.tooltipStyle->color = Color::fromArgb(0xFF778899);
  EXPECT_EQ(rodTooltipColor(r), Color::fromArgb(0xFF778899));
  r.tooltip = "seven";
  EXPECT_EQ(rodTooltipText(r), "seven");
}

TEST(BarChartData, InterpolatesRodsAndGrowsNewOnesFromTheBaseline) {
  // At t = 0.5 the rod going from 5 to 9 gives 7 and the stack item going from 10 to 6 gives 8.
  // The rod missing in from grows from the baseline, 0 to 4, giving 2. At t = 1 the result equals
  // to.
  BarChartData from = sample(), to = sample();
  to.groups[0].rods[0].toY = 9;
  to.groups[0].rods[1].stackItems[1].toY = 6;
  to.groups[1].rods.push_back(rod(4));
  const BarChartData half = lerpBarChartData(from, to, 0.5);
  EXPECT_EQ(half.groups[0].rods[0].toY, 7);
  EXPECT_EQ(half.groups[0].rods[1].stackItems[1].toY, 8);
  EXPECT_EQ(half.groups[1].rods[1].toY, 2);
  EXPECT_EQ(lerpBarChartData(from, to, 1), to);
}
