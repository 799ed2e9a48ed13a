// The line chart on a real window: axis labels and titles placed by the chart's layout, dots by
// series and point, "chart_event" from real pointer events, selected points of a non-interactive
// chart, the height in a scrolling column, the error box for a bad point, and the transition
// between data sets on a fake clock.
#include <QTest>

#include "core/charts/line_chart_geometry.h"
#include "ui/controls/charts/line_chart_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// Fixture that builds a line chart "c" inside view "v" from JSON controls and reads it back:
// `chart()` reaches the control behind the element, `pointInWindow` turns data values into pixels,
// and `chartEvents` filters what the backend recorded.
class LineChartTest : public UiFixture {
 protected:
  // A chart "c" of series "s" through (0, 0), (1, 3), (2, 1), (3, 4), (4, 2), with `chart` properties
  // (JSON members), `axes` (child ids) and `more` controls.
  void loadChart(const std::string& chart, const std::vector<std::string>& axes = {},
                 const std::vector<std::string>& more = {}, const std::string& series = {}) {
    // The chart's child list always starts with the series id, and each axis id is appended
    // quoted, so axes {"b"} give `"s","b"`.
    std::string children = R"("s")";
    for (const auto& a : axes) children += ",\"" + a + "\"";
    // Extra series members go after the point list and before the closing brace, so an empty
    // `series` leaves the object unchanged.
    std::vector<std::string> controls = {
        R"({"i":"s","p":"c","t":"data","c":["p0","p1","p2","p3","p4"])" + (series.empty() ? "" : "," + series) + "}"};
    // Point i has x = i and the y below. The cast to int makes "y" read "3" and not the
    // six-decimal form that std::to_string gives for a double.
    const double ys[] = {0, 3, 1, 4, 2};
    for (int i = 0; i < 5; ++i)
      controls.push_back(R"({"i":"p)" + std::to_string(i) + R"(","p":"s","t":"p","x":")" + std::to_string(i) +
                         R"(","y":")" + std::to_string(int(ys[i])) + "\"}");
    // Axis and label controls are appended after the five points, so they can refer to ids that
    // are already listed.
    controls.insert(controls.end(), more.begin(), more.end());
    // The `chart` members are spliced in between the type and the child list, with their own
    // leading comma only when `chart` is not empty.
    loadView({R"({"i":"c","p":"v","t":"linechart")" + (chart.empty() ? "" : "," + chart) + ",\"c\":[" + children +
              "]}"},
             controls);
  }
  LineChartControl& chart(const std::string& id = "c") {
    // Only valid while "c" exists and is a linechart; the static_cast does not check the
    // behaviour's type.
    return *static_cast<LineChartControl*>(element(id)->behaviour());
  }
  // Where the point (x, y) shows, in window coordinates.
  QPoint pointInWindow(double x, double y) {
    LineChartControl& c = chart();
    // Uses the bounds currently shown, so during a transition this follows the drawn values rather
    // than the target data.
    const QPointF local(xToPixel(c.shownBounds(), c.frame().plot, x), yToPixel(c.shownBounds(), c.frame().plot, y));
    // Maps from the chart's own item into scene coordinates, then rounds to whole pixels for the
    // QTest mouse calls.
    return host("c")->mapToScene(local).toPoint();
  }
  std::vector<std::string> chartEvents() const {
    std::vector<std::string> out;
    // Keeps only "chart_event" records from "c", in the order they were sent, each as its JSON
    // payload.
    for (const auto& e : backend.events)
      if (e.id == "c" && e.name == "chart_event") out.push_back(e.data);
    return out;
  }
};

// Bottom axis "b" holding three axis_label children at values 1, 2 and 3, each of which wraps one
// text control.
const char* const kBottomAxisWithLabels[] = {
    R"({"i":"b","p":"c","t":"axis","n":"b","c":["l1","l2","l3"]})",
    R"({"i":"l1","p":"b","t":"axis_label","n":"l","value":"1","c":["l1t"]})",
    R"({"i":"l1t","p":"l1","t":"text","value":"one"})",
    R"({"i":"l2","p":"b","t":"axis_label","n":"l","value":"2","c":["l2t"]})",
    R"({"i":"l2t","p":"l2","t":"text","value":"two"})",
    R"({"i":"l3","p":"b","t":"axis_label","n":"l","value":"3","c":["l3t"]})",
    R"({"i":"l3t","p":"l3","t":"text","value":"three"})",
};

TEST_F(LineChartTest, BottomLabelsSitUnderTheirValuesAndNothingElseIsPlaced) {
  // With "animate" at 0 the data is shown at once, so the positions read below are final.
  loadChart(R"("animate":"0")", {"b"},
            std::vector<std::string>(std::begin(kBottomAxisWithLabels), std::end(kBottomAxisWithLabels)));
  ASSERT_FALSE(element("c")->hasFailed());
  // Only the three label texts are laid out by the chart; the axis and axis_label elements
  // themselves get no placed host.
  EXPECT_EQ(sorted({host("l1t"), host("l2t"), host("l3t")}), laidOutHosts(*element("c")));
  const ChartFrame& frame = chart().frame();
  EXPECT_EQ(frame.plot.height, 300 - 22);  // the bottom labels' area
  for (int v = 1; v <= 3; ++v) {
    const std::string id = std::vector<std::string>{"l1t", "l2t", "l3t"}[v - 1];
    SCOPED_TRACE(id);
    ASSERT_TRUE(host(id)->isVisible());
    const QRectF r = host(id)->mapRectToItem(host("c"), QRectF(QPointF(), host(id)->size()));
    // The label's centre must land within half a pixel of where its value sits on the x axis.
    EXPECT_NEAR(r.center().x(), xToPixel(chart().shownBounds(), frame.plot, v), 0.5);
    EXPECT_GE(r.top(), frame.plot.y + frame.plot.height - 0.5);  // under the plot
    EXPECT_GT(r.width(), 0);
  }
  // A label whose value leaves the range hides; the others stay.
  update("c", {{"maxx", "2.5"}});
  EXPECT_FALSE(host("l3t")->isVisible());
  EXPECT_TRUE(host("l2t")->isVisible());
  // An explicit interval thins them: only labels on it (counted from "baselinex") show.
  update("c", {{"maxx", "4"}});
  // With maxx back at 4, interval 2 counted from the default baseline keeps only value 2. Moving
  // the baseline to 1 keeps 1 and 3 and hides 2.
  update("b", {{"labelsinterval", "2"}});
  EXPECT_TRUE(host("l2t")->isVisible());
  EXPECT_FALSE(host("l1t")->isVisible() || host("l3t")->isVisible());
  update("c", {{"baselinex", "1"}});
  EXPECT_TRUE(host("l1t")->isVisible() && host("l3t")->isVisible());
  EXPECT_FALSE(host("l2t")->isVisible());
}

TEST_F(LineChartTest, TitlesShowOnlyWhileSomeSideShowsLabels) {
  // Each case sets the left axis's extra members and an optional bottom axis JSON, plus whether
  // the title "t" should exist at all.
  struct Case { const char* name; std::string leftAxis, bottomAxis; bool titleShown; };
  // A text named "t" under axis "a" acts as the left axis title.
  const std::string title = R"({"i":"t","p":"a","t":"text","n":"t","value":"Sales"})";
  for (const Case& c : {
           Case{"left without labels", R"("showlabels":"false")", "", false},
           Case{"left with labels", "", "", true},
           Case{"left without, bottom with labels", R"("showlabels":"false")", R"({"i":"b","p":"c","t":"axis","n":"b"})",
                true},
       }) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> axes = {"a"};
    std::vector<std::string> more = {R"({"i":"a","p":"c","t":"axis","n":"l","c":["t"])" +
                                         (c.leftAxis.empty() ? "" : "," + c.leftAxis) + "}",
                                     title};
    // The comma operator adds both the bottom axis id and its JSON in one statement.
    if (!c.bottomAxis.empty()) axes.push_back("b"), more.push_back(c.bottomAxis);
    loadChart("", axes, more);
    ASSERT_FALSE(element("c")->hasFailed());
    // When no side shows labels the title gets no element at all, not just a hidden one.
    EXPECT_EQ(element("t") != nullptr, c.titleShown);
    if (c.titleShown) {
      EXPECT_TRUE(host("t")->isVisible());
      EXPECT_EQ(host("t")->rotation(), -90);  // along the left side
      // The rotated title's centre sits 8 px from the chart's left edge.
      EXPECT_NEAR(host("t")->mapRectToItem(host("c"), QRectF(QPointF(), host("t")->size())).center().x(), 8, 0.5);
    }
  }
  // Reloading with no axes: even though series "s" is listed, the chart element ends up with no
  // child elements.
  loadChart("");  // no axes: nothing listed, the plot takes it all
  EXPECT_TRUE(element("c")->children().empty());
  EXPECT_EQ(chart().frame().plot, (Rect{0, 0, 400, 300}));
}

TEST_F(LineChartTest, DotsFollowTheSeriesAndThePointPoint) {
  loadChart("");
  auto shapes = [&] {
    std::vector<ChartDot::Shape> out;
    // Reads the dot shape of every point of the first series from the chart's current data.
    for (const auto& p : chart().data().series.at(0).points) out.push_back(p.dot.shape);
    return out;
  };
  using S = ChartDot::Shape;
  // Without any "point" property, no point draws a dot.
  EXPECT_EQ(shapes(), (std::vector<S>(5, S::None)));
  update("s", {{"point", "true"}});
  EXPECT_EQ(shapes(), (std::vector<S>(5, S::Circle)));
  // A point's own "point" overrides its series for that point only; the other four keep their
  // circles.
  update("p2", {{"point", "false"}});  // a data child: the chart rebuilds
  EXPECT_EQ(shapes(), (std::vector<S>{S::Circle, S::Circle, S::None, S::Circle, S::Circle}));
}

TEST_F(LineChartTest, HoverSendsTheSpotOnceAndClicksSendTheirKinds) {
  loadChart(R"("onchartevent":"true")");
  // Entering at a spot away from every point, so the first record is the enter event and not a
  // hover on the point.
  QTest::mouseMove(&window, QPoint(5, 295));
  QTest::mouseMove(&window, pointInWindow(1, 3));
  // bar_index 0 is the only series and spot_index 1 is its second point, (1, 3).
  const std::string spot = R"("spots":[{"bar_index":0,"spot_index":1}]})";
  // Whatever entering sent, the move onto the point sends its hover record.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return !chartEvents().empty() && chartEvents().back() == R"({"type":"PointerHoverEvent",)" + spot;
  }, 2000));
  EXPECT_EQ(chartEvents().front().rfind(R"({"type":"PointerEnterEvent",)", 0), 0u);
  const size_t sent = chartEvents().size();
  // Moves a few pixels around the same point: the touched spot stays the same, so no new record
  // may appear.
  for (int dx : {1, 2, -2}) QTest::mouseMove(&window, pointInWindow(1, 3) + QPoint(dx, 3));
  QTest::qWait(50);
  EXPECT_EQ(chartEvents().size(), sent) << "the same spot again";
  EXPECT_EQ(chart().touched(), (std::vector<LineChartEventSpot>{{0, 1}}));
  // One click must add exactly three records in the order TapDown, PanDown, TapUp, all on the same
  // spot.
  QTest::mouseClick(&window, Qt::LeftButton, {}, pointInWindow(1, 3));
  const std::vector<std::string> all = chartEvents();
  ASSERT_GE(all.size(), sent + 3);
  // Slices out the three records that follow the hover ones counted in `sent`.
  const std::vector<std::string> clicks(all.begin() + long(sent), all.begin() + long(sent) + 3);
  EXPECT_EQ(clicks, (std::vector<std::string>{R"({"type":"TapDownEvent",)" + spot, R"({"type":"PanDownEvent",)" + spot,
                                              R"({"type":"TapUpEvent",)" + spot}));
  // Between points: nothing touched.
  QTest::mouseMove(&window, (pointInWindow(1, 3) + pointInWindow(2, 1)) / 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return chartEvents().back() == R"({"type":"PointerHoverEvent","spots":[]})"; }, 2000));
  EXPECT_TRUE(chart().touched().empty());
}

TEST_F(LineChartTest, ThePointerMachineTurnsGesturesIntoTouchKinds) {
  loadChart(R"("onchartevent":"true")");
  // Drives the chart's pointer state machine directly, with no Qt events and no timers.
  ChartPointer& pointer = chart().touchLayer()->pointer();
  const QPointF at = host("c")->mapFromScene(pointInWindow(3, 4));
  pointer.press(at);
  // Stands in for the long-press delay running out. The move and release that follow then give the
  // LongPressMoveUpdate and LongPressEnd records.
  pointer.longPressElapsed();
  pointer.move(at + QPointF(1, 0));
  pointer.release(at + QPointF(1, 0));
  pointer.press(at);
  // The two moves of the second gesture yield PanStartEvent and two PanUpdateEvent records, and
  // cancel ends it with PanCancelEvent.
  pointer.move(at + QPointF(30, 0));
  pointer.move(at + QPointF(100, 0));  // onto the next point: another record
  pointer.cancel();
  std::vector<std::string> kinds;
  // Each payload begins with `{"type":"`, which is 9 characters, so the kind runs from index 9 to
  // the next quote.
  for (const auto& e : chartEvents()) kinds.push_back(e.substr(9, e.find('"', 9) - 9));
  EXPECT_EQ(kinds, (std::vector<std::string>{"TapDownEvent", "PanDownEvent", "LongPressStart", "LongPressMoveUpdate",
                                             "LongPressEnd", "TapDownEvent", "PanDownEvent", "PanStartEvent",
                                             "PanUpdateEvent", "PanUpdateEvent", "PanCancelEvent"}));
}

TEST_F(LineChartTest, NonInteractiveChartsShowSelectedPointsAndTakeNoTouches) {
  // Both series have points selected and "onchartevent" is on, but "interactive" is false.
  loadView({R"({"i":"c","p":"v","t":"linechart","interactive":"false","onchartevent":"true","c":["s","s2"]})"},
           {R"({"i":"s","p":"c","t":"data","c":["a","b"]})", R"({"i":"a","p":"s","t":"p","x":"1","y":"2","selected":"true"})",
            R"({"i":"b","p":"s","t":"p","x":"2","y":"3","selected":"true","tooltip":"two"})",
            R"({"i":"s2","p":"c","t":"data","c":["d","e"]})", R"({"i":"d","p":"s2","t":"p","x":"1","y":"4","selected":"true"})",
            R"({"i":"e","p":"s2","t":"p","x":"2","y":"1"})"});
  const auto highlights = chart().highlights();
  // Selected points are grouped by x. At x = 1, a (y 2) and d (y 4) give "2.0" and "4.0". At x =
  // 2, only b is selected, and its tooltip "two" replaces the value.
  EXPECT_EQ(lineChartTooltipTexts(chart().data(), highlights),
            (std::vector<std::vector<std::string>>{{"2.0", "4.0"}, {"two"}}));  // one box per distinct x
  QTest::mouseMove(&window, pointInWindow(1, 2));
  QTest::mouseClick(&window, Qt::LeftButton, {}, pointInWindow(1, 2));
  QTest::qWait(50);
  // Even with "onchartevent" true, a non-interactive chart sends nothing for a hover or click.
  EXPECT_TRUE(chartEvents().empty());
}

TEST_F(LineChartTest, AChartInAScrollingColumnIsThreeHundredPixelsHigh) {
  load({R"({"i":"page","p":"","t":"page","c":["v"]})",
        R"({"i":"v","p":"page","t":"view","scroll":"auto","padding":"0","c":["c"]})",
        R"({"i":"c","p":"v","t":"linechart","c":[]})"});
  // With no height of its own in an unbounded scrolling column, the chart takes 300 px, and it
  // takes the full 400 px window width.
  EXPECT_EQ(host("c")->height(), 300);
  EXPECT_EQ(host("c")->width(), 400);
}

TEST_F(LineChartTest, APointWithoutYShowsTheErrorBox) {
  load({R"({"i":"page","p":"","t":"page","c":["v"]})", R"({"i":"v","p":"page","t":"view","padding":"0","c":["c"]})",
        R"({"i":"c","p":"v","t":"linechart","c":["s"]})", R"({"i":"s","p":"c","t":"data","c":["p"]})",
        R"({"i":"p","p":"s","t":"p","x":"1"})"});
  // A point with "x" but no "y" fails the whole chart, and its skin then carries a non-empty
  // "message".
  ASSERT_TRUE(element("c")->hasFailed());
  EXPECT_FALSE(skin("c")->property("message").toString().isEmpty());
  // Mending the point alone brings the chart back.
  update("p", {{"y", "2"}});
  EXPECT_FALSE(element("c")->hasFailed());
}

TEST_F(LineChartTest, ANewDataSetBlendsInOnTheChartsClock) {
  // "animate" 100 gives a 100-unit transition measured on the chart's clock.
  loadChart(R"("animate":"100")");
  int64_t now = 0;
  // The lambda captures `now` by reference, so setting `now` before each tick moves the chart's
  // time.
  chart().setClock([&] { return now; });
  update("p1", {{"y", "5"}});
  auto shownY = [&] { return chart().shown().series.at(0).points.at(1).y; };
  struct Step { int64_t at; double y; };
  // The shown value moves linearly from 3 to 5. At 50 it is 3 + 2 × 0.5 = 4, at 99 it is 3 + 2 ×
  // 0.99 = 4.98, and from 100 on it stays at 5.
  for (const Step& s : {Step{0, 3}, Step{50, 4}, Step{99, 4.98}, Step{100, 5}, Step{400, 5}}) {
    now = s.at;
    chart().tick();
    EXPECT_NEAR(shownY(), s.y, 1e-9) << s.at;
  }
  // The data holds the new value at once; only `shown()` blends toward it.
  EXPECT_EQ(chart().data().series.at(0).points.at(1).y, 5);
}

TEST_F(LineChartTest, HoveringRepaintsTheFeedbackLayerOnly) {
  loadChart(R"("onchartevent":"true")");
  QTest::mouseMove(&window, QPoint(5, 295));
  // Waits for the first plot paint so the counts taken below start after the initial render.
  ASSERT_TRUE(QTest::qWaitFor([&] { return chart().plotLayer()->paintCount() > 0; }, 2000));
  // Lets any paints still queued finish before the counts are taken.
  QTest::qWait(50);
  const int plotPaints = chart().plotLayer()->paintCount();
  const int touchPaints = chart().touchLayer()->paintCount();
  QTest::mouseMove(&window, pointInWindow(2, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return chart().touchLayer()->paintCount() > touchPaints; }, 2000));
  // Hovering a point must repaint the touch layer while the plot layer's count stays the same.
  EXPECT_EQ(chart().plotLayer()->paintCount(), plotPaints);
}

}  // namespace

namespace {

// Pictures to look at, not to compare: written only when DORVO_GRAB_DIR names a folder.
TEST_F(LineChartTest, GrabsForLooking) {
  const QString dir = qEnvironmentVariable("DORVO_GRAB_DIR");
  // Skipping keeps the test from writing files unless a folder is named.
  if (dir.isEmpty()) GTEST_SKIP() << "set DORVO_GRAB_DIR to write the pictures";
  for (const char* mode : {"light", "dark"}) {
    // The page's "thememode" takes each mode in turn, so both pictures come from the same
    // controls.
    load({std::string(R"({"i":"page","p":"","t":"page","thememode":")") + mode + R"(","c":["v"]})",
          R"({"i":"v","p":"page","t":"view","padding":"8","c":["c"]})",
          R"({"i":"c","p":"v","t":"linechart","interactive":"false","border":"{\"b\":{\"w\":1,\"c\":\"outline\"},\"l\":{\"w\":1,\"c\":\"outline\"}}","horizontalgridlines":"{\"interval\":1,\"color\":\"outlineVariant\",\"width\":1,\"dash_pattern\":[4,4]}","verticalgridlines":"{\"width\":1,\"color\":\"outlineVariant\"}","miny":"0","maxy":"5","c":["s","s2","b","l"]})",
          R"({"i":"s","p":"c","t":"data","curved":"true","preventcurveovershooting":"true","strokewidth":"3","point":"true","gradient":"{\"type\":\"linear\",\"begin\":{\"x\":-1,\"y\":0},\"end\":{\"x\":1,\"y\":0},\"colors\":[\"#2196f3\",\"#e91e63\"]}","belowlinegradient":"{\"type\":\"linear\",\"begin\":{\"x\":0,\"y\":-1},\"end\":{\"x\":0,\"y\":1},\"colors\":[\"#662196f3\",\"#002196f3\"]}","c":["a0","a1","a2","a3","a4"]})",
          R"({"i":"a0","p":"s","t":"p","x":"0","y":"1"})", R"({"i":"a1","p":"s","t":"p","x":"1","y":"3"})",
          R"({"i":"a2","p":"s","t":"p","x":"2","y":"2","selected":"true","tooltip":"Two"})",
          R"({"i":"a3","p":"s","t":"p","x":"3","y":"4.5"})", R"({"i":"a4","p":"s","t":"p","x":"4","y":"3.5"})",
          R"({"i":"s2","p":"c","t":"data","color":"#ff9800","dashpattern":"[6,3]","point":"{\"type\":\"square\",\"size\":6}","c":["b0","b1","b2","b3"]})",
          R"({"i":"b0","p":"s2","t":"p","x":"0","y":"4"})", R"({"i":"b1","p":"s2","t":"p","x":"1.5","y":"0.5"})",
          R"({"i":"b2","p":"s2","t":"p","x":"2","y":"1","selected":"true"})", R"({"i":"b3","p":"s2","t":"p","x":"4","y":"2"})",
          R"({"i":"b","p":"c","t":"axis","n":"b","c":["bt","l1","l2","l3"]})",
          R"({"i":"bt","p":"b","t":"text","n":"t","value":"Quarter"})",
          R"({"i":"l1","p":"b","t":"axis_label","n":"l","value":"1","c":["l1t"]})", R"({"i":"l1t","p":"l1","t":"text","value":"Q1"})",
          R"({"i":"l2","p":"b","t":"axis_label","n":"l","value":"2","c":["l2t"]})", R"({"i":"l2t","p":"l2","t":"text","value":"Q2"})",
          R"({"i":"l3","p":"b","t":"axis_label","n":"l","value":"3","c":["l3t"]})", R"({"i":"l3t","p":"l3","t":"text","value":"Q3"})",
          R"({"i":"l","p":"c","t":"axis","n":"l","c":["lt"]})", R"({"i":"lt","p":"l","t":"text","n":"t","value":"Sales"})"});
    ASSERT_FALSE(element("c")->hasFailed());
    // Layout and a short wait let the chart render before the window is grabbed.
    waitForLayout();
    QTest::qWait(50);
    // Writes linechart_light.png and linechart_dark.png into the named folder.
    window.grabWindow().save(dir + "/linechart_" + mode + ".png");
  }
}

}  // namespace
