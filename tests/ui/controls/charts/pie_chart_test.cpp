// "piechart" on a real window: badges are real controls placed along their sections, an empty
// title draws nothing, touches send "chart_event" with the touched section only when the record
// changes, and a new data set is followed over the animation on a fake clock.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "ui/controls/charts/pie_chart_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// A 200 × 200 pie: two halves (0°..180° downwards, 180°..360° upwards) on a ring from 30 to 70.
const std::string kChart =
    R"({"i":"pie","p":"v","t":"piechart","width":"200","height":"200","centerspaceradius":"30","sectionsspace":"0",)"
    R"("onchartevent":"true","c":["a","b"]})";
const std::string kA = R"({"i":"a","p":"pie","t":"section","value":"1","radius":"40","title":"","badgeposition":"1","c":["ba"]})";
const std::string kB = R"({"i":"b","p":"pie","t":"section","value":"1","radius":"40","title":"B"})";
const std::string kBadge = R"({"i":"ba","p":"a","t":"container","n":"badge","width":"20","height":"10"})";

class PieChartTest : public UiFixture {
 protected:
  void mountChart(const std::string& a = kA) {
    loadView({kChart}, {a, kB, kBadge});
    waitForLayout();
    ASSERT_FALSE(element("pie")->hasFailed()) << skin("pie")->property("message").toString().toStdString();
    control()->setClock([this] { return clock; });
    backend.events.clear();
  }
  PieChartControl* control() const { return static_cast<PieChartControl*>(element("pie")->behaviour()); }
  QPointF at(double x, double y) const { return rectInWindow("pie").topLeft() + QPointF(x, y); }
  // The badge's centre, relative to the chart.
  QPointF badgeCenter() const { return rectInWindow("ba").center() - rectInWindow("pie").topLeft(); }

  void mouse(QEvent::Type type, QPointF p, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, p, window.mapToGlobal(p), button, held, Qt::NoModifier);
    QGuiApplication::sendEvent(&window, &e);
  }
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const auto& e : backend.events) out.push_back(e.id + " " + e.name + " " + e.data);
    return out;
  }

  int64_t clock = 0;
};

TEST_F(PieChartTest, BadgesArePlacedAlongTheirSectionAndFollowTheData) {
  mountChart();
  // Section "a" spans 0°..180°: its middle points straight down; badge position 1 is the outer edge.
  EXPECT_EQ(rectInWindow("ba").size(), QSizeF(20, 10));
  EXPECT_NEAR(badgeCenter().x(), 100, 0.5);
  EXPECT_NEAR(badgeCenter().y(), 100 + 70, 0.5);
  // Its section goes: so does the badge; it comes back with it.
  update("a", {{"visible", "false"}});
  EXPECT_EQ(element("ba"), nullptr);
  update("a", {{"visible", "true"}});
  ASSERT_NE(element("ba"), nullptr);
  // A third of the turn for "a" once "b" doubles: the badge moves with the animation.
  update("b", {{"value", "2"}});
  clock += 150;
  control()->tick();
  EXPECT_NEAR(badgeCenter().x(), 100 + 70 * std::cos(M_PI / 3), 0.5);
  EXPECT_NEAR(badgeCenter().y(), 100 + 70 * std::sin(M_PI / 3), 0.5);
}

TEST_F(PieChartTest, AnEmptyTitleDrawsNothing) {
  mountChart();
  const auto titles = control()->titles();
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].section, 1);
  EXPECT_EQ(titles[0].text.toStdString(), "B");
  // Section "b" spans 180°..360°: its title sits halfway along it, straight up.
  EXPECT_NEAR(titles[0].rect.center().x(), 100, 0.5);
  EXPECT_NEAR(titles[0].rect.center().y(), 100 - 50, 0.5);
}

TEST_F(PieChartTest, TouchesSendTheTouchedSectionOnlyWhenTheRecordChanges) {
  mountChart();
  const QPointF lowerHalf = at(100, 150), lowerHalfToo = at(110, 150), upperHalf = at(100, 50),
                hole = at(100, 100), outside = at(195, 5);
  struct Step {
    QEvent::Type type;
    QPointF point;
    Qt::MouseButtons held;
  };
  const std::vector<Step> steps = {
      {QEvent::MouseMove, outside, Qt::NoButton},       // enters the chart away from any section
      {QEvent::MouseMove, lowerHalf, Qt::NoButton},
      {QEvent::MouseMove, lowerHalfToo, Qt::NoButton},  // the same record: nothing
      {QEvent::MouseMove, hole, Qt::NoButton},
      {QEvent::MouseMove, upperHalf, Qt::NoButton},
      {QEvent::MouseButtonPress, upperHalf, Qt::LeftButton},
      {QEvent::MouseButtonRelease, upperHalf, Qt::NoButton},
      {QEvent::MouseMove, at(300, 250), Qt::NoButton},  // off the chart
  };
  for (const Step& s : steps) mouse(s.type, s.point, s.held);
  const std::string e = "pie chart_event ";
  EXPECT_EQ(sent(), (std::vector<std::string>{
                        e + R"({"type":"PointerEnterEvent","section_index":null})",
                        e + R"({"type":"PointerHoverEvent","section_index":0})",
                        e + R"({"type":"PointerHoverEvent","section_index":null})",
                        e + R"({"type":"PointerHoverEvent","section_index":1})",
                        e + R"({"type":"TapDownEvent","section_index":1})",
                        e + R"({"type":"PanDownEvent","section_index":1})",
                        e + R"({"type":"TapUpEvent","section_index":1})",
                        e + R"({"type":"PointerExitEvent","section_index":null})",
                    }));
  // Without "onChartEvent" nothing is sent.
  update("pie", {{"onchartevent", "false"}});
  backend.events.clear();
  mouse(QEvent::MouseMove, lowerHalf, Qt::NoButton);
  EXPECT_TRUE(backend.events.empty());
}

TEST_F(PieChartTest, ANewDataSetIsFollowedOverTheAnimation) {
  mountChart();
  ASSERT_EQ(control()->shown().sections[0].value, 1);
  update("a", {{"value", "3"}, {"radius", "60"}});
  struct Frame {
    int64_t at;
    double value, radius;
  };
  for (const Frame& f : {Frame{0, 1, 40}, Frame{75, 2, 50}, Frame{150, 3, 60}, Frame{300, 3, 60}}) {
    clock = f.at;
    control()->tick();
    EXPECT_DOUBLE_EQ(control()->shown().sections[0].value, f.value) << f.at;
    EXPECT_DOUBLE_EQ(control()->shown().sections[0].radius, f.radius) << f.at;
  }
  // "animate" 0 shows the next data at once.
  update("pie", {{"animate", "0"}});
  update("a", {{"value", "1"}});
  EXPECT_DOUBLE_EQ(control()->shown().sections[0].value, 1);
}

TEST_F(PieChartTest, IsAtMost300HighInAnUnboundedColumn) {
  loadView({R"({"i":"col","p":"v","t":"column","scroll":"auto","c":["pie"]})"},
           {R"({"i":"pie","p":"col","t":"piechart","c":["a"]})", kA});
  waitForLayout();
  EXPECT_EQ(rectInWindow("pie").height(), 300);
}

}  // namespace
