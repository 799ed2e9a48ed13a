// "barchart" on a real window: background rods, touches sending the touched group, rod and stack
// item (nulls outside every rod) only when the record changes, tooltips of touched and selected
// rods, label controls under their groups, the blend between data sets on a fake clock, and the
// error box for a stack item without its required values.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/controls/charts/bar_chart_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// A 300 × 200 chart without axes: the plot is the whole chart, y = 10 at the top and 0 at the
// bottom (y pixel = 200 − 20 y). Group 0 (x 105..155): rod r0 to 5 (x 105..125) and rod r1 to 10
// (x 135..155) stacked 0..4 and 4..10. Group 1: rod r2 to 8 (x 175..195) with a background rod to 9.
std::string chart(const std::string& more = "", const std::string& children = R"("g0","g1")") {
  // more is pasted straight after the onchartevent entry, so it must begin with a comma; children
  // must be a list of quoted ids.
  return R"({"i":"bar","p":"v","t":"barchart","width":"300","height":"200","miny":"0","maxy":"10",)"
         R"("groupsspace":"20","onchartevent":"true")" + more + R"(,"c":[)" + children + "]}";
}
// r0 has no stack items. r1's items cover 0..4 and 4..10, which ends at its toY of 10. Only r2 has
// a background rod and a tooltip text.
const std::vector<std::string> kData = {
    R"({"i":"g0","p":"bar","t":"group","x":"0","barsspace":"10","c":["r0","r1"]})",
    R"({"i":"r0","p":"g0","t":"rod","toy":"5","width":"20","color":"green"})",
    R"({"i":"r1","p":"g0","t":"rod","toy":"10","width":"20","c":["s0","s1"]})",
    R"({"i":"s0","p":"r1","t":"stackitem","fromy":"0","toy":"4","color":"#ffff0000"})",
    R"({"i":"s1","p":"r1","t":"stackitem","fromy":"4","toy":"10","color":"#ff0000ff"})",
    R"({"i":"g1","p":"bar","t":"group","x":"1","c":["r2"]})",
    R"({"i":"r2","p":"g1","t":"rod","toy":"8","width":"20","color":"#ff0000ff","bgtoy":"9","tooltip":"eight"})",
};

class BarChartTest : public UiFixture {
 protected:
  // Extra records are added after kData, so they can hang off its elements. A failed mount stops
  // the test and prints the skin's details.
  void mountChart(const std::string& more = "", const std::vector<std::string>& extra = {},
                  const std::string& children = R"("g0","g1")") {
    std::vector<std::string> data = kData;
    data.insert(data.end(), extra.begin(), extra.end());
    loadView({chart(more, children)}, data);
    waitForLayout();
    ASSERT_FALSE(element("bar")->hasFailed()) << skin("bar")->property("details").toString().toStdString();
    // The lambda reads clock on each call, so a test moves time by assigning clock before tick().
    control()->setClock([this] { return clock; });
    // Events from mounting are cleared so each test sees only what its own gestures send.
    backend.events.clear();
  }
  // static_cast assumes "bar" is mounted and its behaviour is a BarChartControl.
  BarChartControl* control() const { return static_cast<BarChartControl*>(element("bar")->behaviour()); }
  QPointF at(double x, double y) const { return rectInWindow("bar").topLeft() + QPointF(x, y); }
  // Events go to the window synchronously. Moves carry no button, a press holds the left button,
  // and a release names the left button with none still held.
  void mouse(QEvent::Type type, QPointF p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, p, p, window.mapToGlobal(p), button, held, Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &e);
  }
  void hover(QPointF p) { mouse(QEvent::MouseMove, p); }
  void click(QPointF p) {
    mouse(QEvent::MouseButtonPress, p);
    mouse(QEvent::MouseButtonRelease, p);
  }
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const auto& e : backend.events) out.push_back(e.name + " " + e.data);
    return out;
  }
  // The indexes are passed as text so that "null" can stand in the same slots as numbers.
  static std::string record(const char* type, const char* group, const char* rod, const char* item) {
    return std::string("chart_event {\"type\":\"") + type + "\",\"group_index\":" + group + ",\"rod_index\":" + rod +
           ",\"stack_item_index\":" + item + "}";
  }

  // Read by the control through setClock; it starts at 0 and changes only when a test assigns it.
  int64_t clock = 0;
};

// bgtoy 9 puts the background rod's top at 200 − 20 × 9 = 20, down to the bottom at 200, and toy 8
// puts the rod's top at 40. At (145, 160) y is 2, inside item s0's 0..4 (red); at (145, 60) y is
// 7, inside s1's 4..10 (blue).
TEST_F(BarChartTest, BgToYAloneDrawsABackgroundRodBehindTheRod) {
  mountChart();
  const auto& rod = control()->geometry().groups[1].rods[0];
  ASSERT_TRUE(rod.background);
  EXPECT_DOUBLE_EQ(rod.background->y, 20);
  EXPECT_DOUBLE_EQ(rod.background->y + rod.background->height, 200);
  EXPECT_DOUBLE_EQ(rod.rect.y, 40);
  const QImage shot = window.grabWindow();
  const auto colorAt = [&](double x, double y) { return QColor(shot.pixel(at(x, y).toPoint())); };
  EXPECT_EQ(colorAt(185, 30), QColor(0xE0, 0xE0, 0xE0)) << "the background rod above the rod";
  EXPECT_EQ(colorAt(185, 100), QColor(0, 0, 255)) << "the rod over it";
  EXPECT_NE(colorAt(115, 30), QColor(0xE0, 0xE0, 0xE0)) << "no background rod without its properties";
  EXPECT_EQ(colorAt(145, 160), QColor(255, 0, 0)) << "the lower stack item";
  EXPECT_EQ(colorAt(145, 60), QColor(0, 0, 255)) << "the upper stack item";
}

// (140, 180) hits r1 and its lower item again, so nothing is sent. The background rod of r2 and r2
// itself give one record, and (185, 10) gives nulls. Each click sends TapDown, PanDown and TapUp.
TEST_F(BarChartTest, TouchesSendTheTouchedRodOnlyWhenTheRecordChanges) {
  mountChart();
  hover(at(50, 100));   // enters away from every rod
  hover(at(145, 160));  // rod r1, lower stack item
  hover(at(140, 180));  // the same: nothing
  hover(at(145, 60));   // upper stack item
  hover(at(185, 30));   // the background rod of r2 counts as r2
  hover(at(185, 100));  // r2 itself: the same record
  hover(at(185, 10));   // above everything
  click(at(115, 150));  // r0
  click(at(50, 100));   // outside every rod: nulls
  EXPECT_EQ(sent(), (std::vector<std::string>{
                        record("PointerEnterEvent", "null", "null", "null"),
                        record("PointerHoverEvent", "0", "1", "0"),
                        record("PointerHoverEvent", "0", "1", "1"),
                        record("PointerHoverEvent", "1", "0", "null"),
                        record("PointerHoverEvent", "null", "null", "null"),
                        record("TapDownEvent", "0", "0", "null"),
                        record("PanDownEvent", "0", "0", "null"),
                        record("TapUpEvent", "0", "0", "null"),
                        record("TapDownEvent", "null", "null", "null"),
                        record("PanDownEvent", "null", "null", "null"),
                        record("TapUpEvent", "null", "null", "null"),
                    }));
}

// (115, 150) is inside r0, whose centre is (105 + 125) / 2 = 115. A rod with no tooltip text shows
// its toY as "5.0", and the tooltip takes the rod's colour.
TEST_F(BarChartTest, TooltipsOfTheTouchedRodOrOfSelectedRodsOnANonInteractiveChart) {
  mountChart();
  EXPECT_TRUE(control()->tooltips().empty());
  hover(at(115, 150));
  auto tips = control()->tooltips();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].text.toStdString(), "5.0") << "no tooltip text: the rod's toY";
  EXPECT_LT(tips[0].box.bottom(), 100) << "above the rod";
  EXPECT_NEAR(tips[0].box.center().x(), 115, 0.5);
  hover(at(185, 100));
  tips = control()->tooltips();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].text.toStdString(), "eight");
  EXPECT_EQ(tips[0].color, QColor(0, 0, 255)) << "no style colour: the rod's colour";
  hover(at(300, 250));  // off the chart
  EXPECT_TRUE(control()->tooltips().empty());

  // Not interactive: the selected rods show their tooltips for good, and touches send nothing.
  update("r0", {{"selected", "true"}});
  update("r2", {{"selected", "true"}});
  update("r1", {{"selected", "true"}, {"showtooltip", "false"}});
  // Once interactive is off, the selected rods keep their tooltips, in rod order, and r1 is left
  // out by showtooltip false.
  update("bar", {{"interactive", "false"}});
  tips = control()->tooltips();
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0].text.toStdString(), "5.0");
  EXPECT_EQ(tips[1].text.toStdString(), "eight");
  backend.events.clear();
  hover(at(115, 150));
  click(at(115, 150));
  EXPECT_TRUE(backend.events.empty());
}

// The axis sits in slot "b" and is listed among the chart's children. Each label is centred on the
// group whose x equals its value; label "5" matches no group and stays hidden.
TEST_F(BarChartTest, LabelControlsStandUnderTheirGroups) {
  mountChart("",
             {R"({"i":"ax","p":"bar","t":"axis","n":"b","c":["l0","l1","l5"]})",
              R"({"i":"l0","p":"ax","t":"axis_label","n":"l","value":"0","c":["t0"]})",
              R"({"i":"t0","p":"l0","t":"text","value":"zero"})",
              R"({"i":"l1","p":"ax","t":"axis_label","n":"l","value":"1","c":["t1"]})",
              R"({"i":"t1","p":"l1","t":"text","value":"one"})",
              R"({"i":"l5","p":"ax","t":"axis_label","n":"l","value":"5","c":["t5"]})",
              R"({"i":"t5","p":"l5","t":"text","value":"five"})"},
             R"("g0","g1","ax")");
  ASSERT_NE(element("t0"), nullptr) << "the axis is a child of the chart";
  const auto& groups = control()->geometry().groups;
  EXPECT_NEAR(rectInWindow("t0").center().x() - rectInWindow("bar").x(), groups[0].centerX(), 0.5);
  EXPECT_NEAR(rectInWindow("t1").center().x() - rectInWindow("bar").x(), groups[1].centerX(), 0.5);
  // The label's top must be below the plot area's height, within half a pixel.
  EXPECT_GT(rectInWindow("t0").top(), rectInWindow("bar").top() + control()->frame().plot.height - 0.5);
  EXPECT_FALSE(host("t5")->isVisible()) << "no group has x 5";
}

// toY moves from 5 to 9: 5 at 0, 7 at 75, halfway, and 9 at 150. The rod's top follows as 200 − 20
// × toY, for instance 200 − 140 = 60 at 75.
TEST_F(BarChartTest, ANewDataSetIsFollowedOverTheAnimation) {
  mountChart();
  update("r0", {{"toy", "9"}});
  struct Frame {
    int64_t at;
    double toY;
  };
  for (const Frame& f : {Frame{0, 5}, Frame{75, 7}, Frame{150, 9}}) {
    clock = f.at;
    // tick() reads the fake clock, so the shown data is set only by the clock value.
    control()->tick();
    EXPECT_DOUBLE_EQ(control()->shown().groups[0].rods[0].toY, f.toY) << f.at;
    EXPECT_DOUBLE_EQ(control()->geometry().groups[0].rods[0].rect.y, 200 - 20 * f.toY) << f.at;
  }
}

// Clearing fromy fails the whole chart with a generic message and the cause in details; putting
// fromy back clears the failure.
TEST_F(BarChartTest, AStackItemWithoutFromYShowsTheErrorBox) {
  mountChart();
  update("s0", {{"fromy", ""}});
  ASSERT_TRUE(element("bar")->hasFailed());
  EXPECT_EQ(skin("bar")->property("message").toString().toStdString(), "Error displaying barchart");
  EXPECT_EQ(skin("bar")->property("details").toString().toStdString(), "A stack item needs \"fromY\".");
  update("s0", {{"fromy", "0"}});  // mended: the chart comes back
  EXPECT_FALSE(element("bar")->hasFailed());
}

}  // namespace
