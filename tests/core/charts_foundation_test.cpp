// The chart foundation: axis intervals, line-style and grid decoding, axis view models, the chart
// frame, event records and their filter, and the transition clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/charts/axis_intervals.h"
#include "core/charts/chart_axis.h"
#include "core/charts/chart_events.h"
#include "core/charts/chart_frame.h"
#include "core/charts/chart_line_style.h"
#include "core/charts/chart_transition.h"
#include "core/decode/decode_error.h"
#include "core/json/json_value.h"
#include "chart_trees.h"

using namespace dorvo;
using namespace dorvo::charttest;

namespace {

// NaN and infinity stand for ranges with no finite span; each function below is expected to answer
// them with zero, an empty list or NaN rather than a usable value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The expected steps fit this pattern: divide the span by a label count, then round up to the next
// step of the form 1, 2, 2.5 or 5 times a power of ten. The count is five for lengths 0, 120 and
// 300, and eight for 480 and 600. For example, 0..7 gives 7 / 5 = 1.4, which rounds up to 2, and
// 0..3 gives 0.6, which rounds up to 1. An empty, reversed or non-finite range gives 0.
TEST(ChartAxisIntervals, NiceStepsForTheAxisLength) {
  struct Case { double min, max, length, step; };
  for (const Case& c : {
           Case{0, 10, 300, 2},      // five labels on 300 px
           Case{0, 100, 480, 20},    // eight labels at most: 12.5 rounds up to 20
           Case{0, 1, 0, 0.2},       // unknown length: about five
           Case{0, 7, 300, 2},
           Case{0, 3, 300, 1},
           Case{-50, 50, 600, 20},   // eight labels: 12.5 rounds up to 20
           Case{0, 11.5, 300, 2.5},  // 2.3 rounds up to 2.5
           Case{0, 1000, 120, 200},  // a short axis still has about five
           Case{3, 3, 300, 0},       // nothing to divide
           Case{5, 0, 300, 0},
           Case{kNaN, 1, 300, 0},
           Case{0, kInf, 300, 0},
       }) {
    // All cases share one EXPECT line, so the trace names the failing case.
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " over " << c.length);
    // EXPECT_DOUBLE_EQ allows a few ULPs, so steps that come out of a division such as 0.2 still
    // match.
    EXPECT_DOUBLE_EQ(niceInterval(c.min, c.max, c.length), c.step);
  }
}

// Values start at the first multiple of the interval that is not below min, so 0.5..3.2 by 1
// starts at 1. The 0.1..0.35 case expects 0.30000000000000004, which is 3 × 0.1 in doubles: values
// are index times interval and are not rounded. A zero or NaN interval and a NaN or reversed range
// all give no values.
TEST(ChartAxisIntervals, ValuesAreTheMultiplesWithinTheRange) {
  struct Case { double min, max, interval; std::vector<double> values; };
  for (const Case& c : {
           Case{0, 10, 2, {0, 2, 4, 6, 8, 10}},
           Case{-1, 1, 0.5, {-1, -0.5, 0, 0.5, 1}},
           Case{0.5, 3.2, 1, {1, 2, 3}},
           Case{0.1, 0.35, 0.1, {0.1, 0.2, 0.30000000000000004}},
           Case{0, 10, 0, {}},
           Case{0, 10, kNaN, {}},
           Case{kNaN, 10, 1, {}},
           Case{10, 0, 1, {}},
       }) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " by " << c.interval);
    EXPECT_EQ(axisValues(c.min, c.max, c.interval), c.values);
  }
  // 0..1e9 by 1e-3 would be 1e12 values; the list stops at kMaxAxisValues.
  EXPECT_EQ(axisValues(0, 1e9, 1e-3).size(), size_t(kMaxAxisValues));  // bounded, however fine
  // The fourth argument is a baseline, and values are baseline + k × interval inside the range.
  // From 1 by 4 within 0..10 this gives 1, 5, 9. From 0.5 by 2 within −3..3 it gives −1.5, 0.5,
  // 2.5; the next one down, −3.5, lies below −3.
  EXPECT_EQ(axisValues(0, 10, 4, 1), (std::vector<double>{1, 5, 9}));  // counted from a baseline
  EXPECT_EQ(axisValues(-3, 3, 2, 0.5), (std::vector<double>{-1.5, 0.5, 2.5}));
}

TEST(ChartLineStyleDecoding, LineStyleJson) {
  struct Case { const char* json; std::optional<ChartLineStyle> style; };
  const Color black = Color::fromArgb(0xFF000000), red = Color::fromArgb(0xFFFF0000);
  for (const Case& c : {
           Case{R"({})", std::nullopt},  // no key: the caller's default line
           Case{R"({"interval": 5})", std::nullopt},
           Case{R"(true)", std::nullopt},
           Case{R"({"color": "#ff0000"})", ChartLineStyle{red, 2, {}}},
           Case{R"({"color": "nonsense"})", ChartLineStyle{black, 2, {}}},
           Case{R"({"color": "#zz0000"})", ChartLineStyle{black, 2, {}}},
           Case{R"({"width": 3.5})", ChartLineStyle{black, 3.5, {}}},
           Case{R"({"width": "wide"})", ChartLineStyle{black, 1, {}}},
           Case{R"({"width": "4"})", ChartLineStyle{black, 4, {}}},
           Case{R"({"dash_pattern": [4, 2]})", ChartLineStyle{black, 2, {4, 2}}},
           Case{R"({"dash_pattern": [4, "x", 2.4]})", ChartLineStyle{black, 2, {4, 2}}},
           Case{R"({"color": "#ff0000", "width": 1, "dash_pattern": []})", ChartLineStyle{red, 1, {}}},
       }) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(flineFromJSON(nullptr, parseJsonValue(c.json)), c.style);
  }
}

// Each direction decodes only when its own attribute is present, so one direction can be set
// without the other. Malformed JSON throws JsonParseError, whereas a bad colour inside valid JSON
// only falls back.
TEST(ChartLineStyleDecoding, GridTakesEachDirectionThatIsGiven) {
  const auto chart = [](std::vector<AttrMap::Entry> attrs) { return node("c", "", "linechart", {}, std::move(attrs)); };
  EXPECT_FALSE(parseChartGridData(nullptr, *chart({})).drawsAny());
  const ChartGridData h = parseChartGridData(nullptr, *chart({{"horizontalGridLines", R"({"interval": 5})"}}));
  ASSERT_TRUE(h.horizontal);
  EXPECT_FALSE(h.vertical);
  EXPECT_EQ(h.horizontal->interval, 5.0);
  EXPECT_FALSE(h.horizontal->style);  // no style key: the default grid line
  const ChartGridData v =
      parseChartGridData(nullptr, *chart({{"verticalGridLines", R"({"color": "#ff0000", "interval": -1})"}}));
  ASSERT_TRUE(v.vertical);
  EXPECT_FALSE(v.horizontal);
  EXPECT_FALSE(v.vertical->interval);  // not a usable interval: the axis's
  EXPECT_EQ(v.vertical->style->color, Color::fromArgb(0xFFFF0000));
  EXPECT_THROW(parseChartGridData(nullptr, *chart({{"verticalGridLines", "{"}})), JsonParseError);
}

// chart ─ axis "b" ─┬─ label 1 ─ text
//                   ├─ label 2 ─ text
//                   ├─ label 3 (no content)
//                   ├─ label 4 (invisible)
//                   └─ title "t" ─ …
AppState axisState(std::vector<AttrMap::Entry> label1 = {{"value", "1"}}) {
  // The last node argument places a child. On the chart, "b" and "l" give the bottom and left
  // axes, and "x" matches no side, so it yields no axis. Under an axis, "l" marks labels and "t"
  // marks titles. label1 lets a test replace the first label's attributes.
  return treeOf({
      node("chart", "", "linechart", {"b", "left", "other"}),
      node("b", "chart", "axis", {"l1", "l2", "l3", "l4", "t1", "t2"},
          {{"titleSize", "20"}, {"labelsSize", "30"}, {"labelsInterval", "0.5"}}, "b"),
      node("l1", "b", "axis_label", {"l1t"}, std::move(label1), "l"),
      node("l1t", "l1", "text", {}, {{"value", "one"}}),
      node("l2", "b", "axis_label", {"l2h", "l2t"}, {{"value", "2"}}, "l"),
      node("l2h", "l2", "text", {}, {{"visible", "false"}}),
      node("l2t", "l2", "text"),
      node("l3", "b", "axis_label", {}, {{"value", "3"}}, "l"),
      node("l4", "b", "axis_label", {"l4t"}, {{"value", "4"}, {"visible", "false"}}, "l"),
      node("l4t", "l4", "text"),
      node("t1", "b", "text", {}, {}, "t"),
      node("t2", "b", "text", {}, {}, "t"),
      node("left", "chart", "axis", {}, {{"showLabels", "false"}}, "l"),
      node("other", "chart", "axis", {}, {}, "x"),
  });
}

// Labels are keyed by their value: at(1) and at(2) read the labels whose value is 1 and 2. Each
// key maps to the label's first visible child, so l2h is skipped. controlIds lists the title
// first, then the label contents in value order.
TEST(ChartAxisViewModels, AxisReadsTitleLabelsAndSizes) {
  const AppState state = axisState();
  const ChartAxes axes = chartAxesOf(*state.control("chart"), state);
  ASSERT_TRUE(axes.at(ChartSide::Bottom));
  const ChartAxisViewModel& b = *axes.at(ChartSide::Bottom);
  EXPECT_EQ(b.title->id, "t1");  // the first title
  ASSERT_EQ(b.labels.size(), 2u);  // no content and invisible labels are left out
  EXPECT_EQ(b.labels.at(1)->id, "l1t");
  EXPECT_EQ(b.labels.at(2)->id, "l2t");  // the first visible child
  EXPECT_EQ(b.titleSize, 20);
  EXPECT_EQ(b.labelsSize, 30);
  EXPECT_EQ(b.labelsInterval, 0.5);
  ASSERT_TRUE(axes.at(ChartSide::Left));
  EXPECT_FALSE(axes.at(ChartSide::Left)->showLabels);
  EXPECT_EQ(axes.at(ChartSide::Left)->titleSize, 16);  // defaults
  EXPECT_EQ(axes.at(ChartSide::Left)->labelsSize, 22);
  EXPECT_FALSE(axes.at(ChartSide::Top));
  EXPECT_FALSE(axes.at(ChartSide::Right));
  EXPECT_EQ(axes.controlIds(), (std::vector<std::string>{"t1", "l1t", "l2t"}));
}

// A label with no "value" fails the whole axis decode. Axes built from two separate but equal
// trees compare equal, and changing one label value from 1 to 1.5 makes them differ.
TEST(ChartAxisViewModels, ALabelWithoutValueFailsAndEqualityFollowsTheTree) {
  const AppState bad = axisState({});
  EXPECT_THROW(chartAxesOf(*bad.control("chart"), bad), DecodeError);
  const AppState a = axisState(), b = axisState();
  EXPECT_EQ(chartAxesOf(*a.control("chart"), a), chartAxesOf(*b.control("chart"), b));  // by value
  const AppState c = axisState({{"value", "1.5"}});
  EXPECT_NE(chartAxesOf(*a.control("chart"), a), chartAxesOf(*c.control("chart"), c));
}

// A title counts only while some axis shows labels. With just the left axis, whose labels are
// hidden, the title is neither listed nor given room, and the plot keeps all of 400 × 300.
TEST(ChartAxisViewModels, TitlesShowOnlyWhileSomeSideShowsLabels) {
  ChartAxes axes;
  EXPECT_FALSE(axes.showsTitles());  // no axes
  ChartAxisViewModel left;
  left.showLabels = false;
  left.title = node("t", "a", "text");
  axes.at(ChartSide::Left) = left;
  EXPECT_FALSE(axes.showsTitles());
  EXPECT_TRUE(axes.controlIds().empty());
  const ChartFrame none = chartFrame(axes, 400, 300);
  EXPECT_EQ(none.plot, (Rect{0, 0, 400, 300}));  // nothing reserved
  axes.at(ChartSide::Bottom) = ChartAxisViewModel{};
  EXPECT_TRUE(axes.showsTitles());
  // A default bottom axis shows labels, so titles turn on. The left title takes 16 px, leaving
  // plot x = 16 and width 384. The bottom labels take 22 px, leaving plot height 300 − 22 = 278,
  // and their area sits at y = 278, as wide as the plot.
  const ChartFrame frame = chartFrame(axes, 400, 300);
  EXPECT_EQ(frame.plot, (Rect{16, 0, 384, 278}));  // left title 16; bottom labels 22
  EXPECT_EQ(frame.titleAreas[size_t(ChartSide::Left)], (Rect{0, 0, 16, 278}));
  EXPECT_EQ(frame.labelAreas[size_t(ChartSide::Bottom)], (Rect{16, 278, 384, 22}));
}

// x maps min..max onto plot.x..plot.x + width at 10 px per unit: 0 → 10 and 10 → 110. y is
// flipped: the maximum 5 maps to the top, 20, and −5 maps to 20 + 50 = 70. A zero-width or NaN
// range gives NaN instead of dividing by zero.
TEST(ChartFrameMapping, ValuesMapIntoThePlotAndEmptyRangesMapNowhere) {
  const Rect plot{10, 20, 100, 50};
  const ChartBounds b{0, 10, -5, 5};
  EXPECT_DOUBLE_EQ(xToPixel(b, plot, 0), 10);
  EXPECT_DOUBLE_EQ(xToPixel(b, plot, 10), 110);
  EXPECT_DOUBLE_EQ(yToPixel(b, plot, 5), 20);  // up is the top
  EXPECT_DOUBLE_EQ(yToPixel(b, plot, -5), 70);
  for (const ChartBounds& empty : {ChartBounds{2, 2, 2, 2}, ChartBounds{kNaN, 1, kNaN, 1}}) {
    EXPECT_TRUE(std::isnan(xToPixel(empty, plot, 2)));
    EXPECT_TRUE(std::isnan(yToPixel(empty, plot, 2)));
  }
}

// Keys are written in a fixed order, with "type" first, and an absent index is written as null.
// The LongPress kinds carry no "Event" suffix, unlike every other kind; the table below pins each
// name.
TEST(ChartEvents, RecordsAsJsonWithKeysInOrder) {
  struct Case { std::string json, expected; };
  for (const Case& c : {
           Case{LineChartEventData{ChartTouchKind::PointerHover, {{0, 3}, {1, 2}}}.toJson(),
                R"({"type":"PointerHoverEvent","spots":[{"bar_index":0,"spot_index":3},{"bar_index":1,"spot_index":2}]})"},
           Case{LineChartEventData{ChartTouchKind::PointerExit, {}}.toJson(), R"({"type":"PointerExitEvent","spots":[]})"},
           Case{BarChartEventData{ChartTouchKind::TapUp, 1, 0, std::nullopt}.toJson(),
                R"({"type":"TapUpEvent","group_index":1,"rod_index":0,"stack_item_index":null})"},
           Case{BarChartEventData{ChartTouchKind::PanCancel, std::nullopt, std::nullopt, std::nullopt}.toJson(),
                R"({"type":"PanCancelEvent","group_index":null,"rod_index":null,"stack_item_index":null})"},
           Case{PieChartEventData{ChartTouchKind::LongPressStart, 2}.toJson(),
                R"({"type":"LongPressStart","section_index":2})"},
           Case{PieChartEventData{ChartTouchKind::TapDown, std::nullopt}.toJson(), R"({"type":"TapDownEvent","section_index":null})"},
       })
    EXPECT_EQ(c.json, c.expected);
  const std::vector<std::pair<ChartTouchKind, const char*>> names = {
      {ChartTouchKind::TapDown, "TapDownEvent"}, {ChartTouchKind::TapUp, "TapUpEvent"},
      {ChartTouchKind::TapCancel, "TapCancelEvent"}, {ChartTouchKind::LongPressStart, "LongPressStart"},
      {ChartTouchKind::LongPressMoveUpdate, "LongPressMoveUpdate"}, {ChartTouchKind::LongPressEnd, "LongPressEnd"},
      {ChartTouchKind::PanDown, "PanDownEvent"}, {ChartTouchKind::PanStart, "PanStartEvent"},
      {ChartTouchKind::PanUpdate, "PanUpdateEvent"}, {ChartTouchKind::PanEnd, "PanEndEvent"},
      {ChartTouchKind::PanCancel, "PanCancelEvent"}, {ChartTouchKind::PointerEnter, "PointerEnterEvent"},
      {ChartTouchKind::PointerHover, "PointerHoverEvent"}, {ChartTouchKind::PointerExit, "PointerExitEvent"}};
  for (const auto& [kind, name] : names) EXPECT_STREQ(touchKindName(kind), name);
}

// admit compares only with the last admitted record. The second hover repeats it and is dropped,
// and the later hover is sent again because "other" came between.
TEST(ChartEvents, FilterSendsOnlyWhatDiffersFromTheLastSent) {
  ChartEventFilter filter;
  const std::string hover = LineChartEventData{ChartTouchKind::PointerHover, {{0, 1}}}.toJson();
  const std::string other = LineChartEventData{ChartTouchKind::PointerHover, {{0, 2}}}.toJson();
  std::vector<bool> sent;
  for (const std::string* json : {&hover, &hover, &other, &hover, &hover}) sent.push_back(filter.admit(*json));
  EXPECT_EQ(sent, (std::vector<bool>{true, false, true, true, false}));
}

// now is captured by reference, so each assignment moves the clock. Progress is the elapsed time
// over the duration, held at 1. Started at 1000 with 150 ms, time 1075 gives 75 / 150 = 0.5, and
// 1149 is still running. At 1150 it reaches 1 and stops, and later times stay at 1. A duration of
// 0 never runs.
TEST(ChartTransitions, ProgressFollowsTheFakeClock) {
  int64_t now = 1000;
  ChartTransition transition([&] { return now; });
  EXPECT_FALSE(transition.running());
  EXPECT_EQ(transition.progress(), 1);  // nothing runs: the new data as it stands
  const auto animate = [](std::vector<AttrMap::Entry> attrs) {
    return chartAnimation(*node("c", "", "linechart", {}, std::move(attrs)));
  };
  EXPECT_EQ(animate({}), (ImplicitAnimationDetails{150, Curve::Linear}));
  EXPECT_EQ(animate({{"animate", "300"}}).durationMs, 300);
  transition.start(animate({}));
  struct Step { int64_t at; double progress; bool running; };
  for (const Step& s : {Step{1000, 0, true}, Step{1075, 0.5, true}, Step{1149, 149.0 / 150, true},
                        Step{1150, 1, false}, Step{5000, 1, false}}) {
    now = s.at;
    EXPECT_DOUBLE_EQ(transition.progress(), s.progress) << s.at;
    EXPECT_EQ(transition.running(), s.running) << s.at;
  }
  transition.start(animate({{"animate", "0"}}));
  EXPECT_FALSE(transition.running());
}

}  // namespace
