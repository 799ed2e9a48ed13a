// "gesturedetector" on real items in a real window: every gesture reports exactly its events,
// with their data, only when subscribed; taps, double taps and long presses do not mix; drags
// follow their axis, report their velocity and are throttled by the fake clock; hover, wheel
// and secondary button; and a clickable box inside a drag region still clicks, while a drag
// that starts on it drags.
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStyleHints>
#include <QTest>
#include <functional>

#include "core/json/json_writer.h"
#include "ui/controls/gestures/gesture_area.h"
#include "ui/controls/gestures/gesture_detector_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Events = std::vector<RecordingBackend::Event>;

// The detector "g" sits below a text, so its local and window coordinates differ.
const std::string kHeading = R"({"i":"h","p":"v","t":"text","value":"Heading"})";
const std::string kBox = R"({"i":"b","p":"g","t":"container","n":"content","width":"200","height":"100","bgcolor":"amber"})";

class GestureDetectorTest : public UiFixture {
 public:  // the gesture table's steps call these
  // Mounts a detector with `props` (JSON members) around `content`.
  void mountDetector(const std::string& props, const std::string& content = kBox) {
    loadView({kHeading, R"({"i":"g","p":"v","t":"gesturedetector",)" + props + R"(,"c":["b"]})"}, {content});
    waitForLayout();
    ASSERT_FALSE(element("g")->hasFailed()) << skin("g")->property("message").toString().toStdString();
    area()->setClock([this] { return clock; });
    backend.events.clear();
  }
  GestureArea* area() const { return static_cast<GestureDetectorControl*>(element("g")->behaviour())->area(); }
  QPointF origin() const { return rectInWindow("g").topLeft(); }
  QPointF at(double lx, double ly) const { return origin() + QPointF(lx, ly); }

  // Pointer events with timestamps of our own (velocities are computed from them).
  void mouse(QEvent::Type type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, scene, scene, window.mapToGlobal(scene), button, buttons, Qt::NoModifier);
    e.setTimestamp(time);
    QGuiApplication::sendEvent(&window, &e);
  }
  void press(QPointF p, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonPress, p, b, b); }
  void moveTo(QPointF p, Qt::MouseButtons held = Qt::LeftButton) { mouse(QEvent::MouseMove, p, Qt::NoButton, held); }
  void release(QPointF p, Qt::MouseButton b = Qt::LeftButton) { mouse(QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
  void click(QPointF p, Qt::MouseButton b = Qt::LeftButton) {
    press(p, b);
    time += 20;
    release(p, b);
  }
  // A drag from `from` by `step` per 10 ms, `steps` times; the clock follows the pointer.
  void drag(QPointF from, QPointF step, int steps) {
    press(from);
    QPointF p = from;
    for (int i = 0; i < steps; ++i) {
      time += 10;
      clock += 10;
      p += step;
      moveTo(p);
    }
    release(p);
  }
  void hover(QPointF p) { moveTo(p, Qt::NoButton); }
  void wheel(QPointF p, QPoint angle) {
    QWheelEvent e(p, window.mapToGlobal(p), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&window, &e);
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : backend.events) out.push_back(e.name);
    return out;
  }
  Events named(const std::string& name) const {
    Events out;
    for (const auto& e : backend.events)
      if (e.name == name) out.push_back(e);
    return out;
  }
  static QJsonObject json(const std::string& data) { return QJsonDocument::fromJson(QByteArray::fromStdString(data)).object(); }
  static std::vector<std::string> keys(const std::string& data) {
    std::vector<std::string> out;
    // The order the keys were written in, as the server reads them.
    const QByteArray text = QByteArray::fromStdString(data);
    for (qsizetype i = text.indexOf('"'); i >= 0; i = text.indexOf('"', i + 1)) {
      const qsizetype end = text.indexOf('"', i + 1);
      if (end > 0 && end + 1 < text.size() && text[end + 1] == ':') out.push_back(text.mid(i + 1, end - i - 1).toStdString());
      i = end;
    }
    return out;
  }
  // A point's data as the detector writes it: {"kind"?, "lx", "ly", "gx", "gy"}.
  std::string pointData(double lx, double ly, bool kind = true) const {
    JsonWriter w;
    w.beginObject();
    if (kind) w.field("kind", "mouse");
    const QPointF g = at(lx, ly);
    w.key("lx").number(lx).key("ly").number(ly).key("gx").number(g.x()).key("gy").number(g.y());
    return w.endObject().take();
  }

  ulong time = 1000;
  int64_t clock = 0;
};

// ---- each gesture, with and without its subscription --------------------------------------

struct GestureRow {
  const char* name;
  std::string props;
  std::function<void(GestureDetectorTest&)> act;
  std::vector<std::string> events;  // what the subscribed detector sends, in order
};

TEST_F(GestureDetectorTest, EachGestureSendsItsEventsOnlyWhenSubscribed) {
  const double slop = QGuiApplication::styleHints()->startDragDistance();
  const std::vector<GestureRow> rows = {
      {"tap", R"("ontap":"true","ontapdown":"true","ontapup":"true")", [](auto& t) { t.click(t.at(50, 50)); },
       {"tap_down", "tap_up", "tap"}},
      {"tap alone", R"("ontap":"true")", [](auto& t) { t.click(t.at(50, 50)); }, {"tap"}},
      {"secondary tap", R"("onsecondarytap":"true","onsecondarytapdown":"true","onsecondarytapup":"true")",
       [](auto& t) { t.click(t.at(50, 50), Qt::RightButton); },
       {"secondary_tap_down", "secondary_tap_up", "secondary_tap"}},
      {"horizontal drag", R"("onhorizontaldragstart":"true","onhorizontaldragupdate":"true","onhorizontaldragend":"true")",
       [slop](auto& t) { t.drag(t.at(20, 50), {slop, 1}, 4); },
       {"horizontal_drag_start", "horizontal_drag_update", "horizontal_drag_update", "horizontal_drag_end"}},
      {"vertical drag", R"("onverticaldragstart":"true","onverticaldragupdate":"true","onverticaldragend":"true")",
       [slop](auto& t) { t.drag(t.at(50, 10), {1, slop}, 4); },
       {"vertical_drag_start", "vertical_drag_update", "vertical_drag_update", "vertical_drag_end"}},
      {"pan", R"("onpanstart":"true","onpanupdate":"true","onpanend":"true")",
       [slop](auto& t) { t.drag(t.at(20, 10), {slop, slop}, 3); },
       {"pan_start", "pan_update", "pan_update", "pan_end"}},
      {"hover", R"("onenter":"true","onhover":"true","onexit":"true")",
       [](auto& t) {
         t.hover(t.at(10, 10));
         t.clock += 10;
         t.hover(t.at(20, 15));
         t.hover(t.at(300, 250));
       },
       {"enter", "hover", "exit"}},
      {"scroll", R"("onscroll":"true")", [](auto& t) { t.wheel(t.at(50, 50), {0, -120}); }, {"scroll"}},
  };
  for (const GestureRow& row : rows) {
    SCOPED_TRACE(row.name);
    mountDetector(row.props);
    hover(QPointF(390, 290));  // the pointer starts outside
    backend.events.clear();
    row.act(*this);
    EXPECT_EQ(names(), row.events);
    // The same gestures on a detector that listens for something else send nothing.
    mountDetector(R"("mousecursor":"grab")");
    hover(QPointF(390, 290));
    backend.events.clear();
    row.act(*this);
    EXPECT_EQ(names(), std::vector<std::string>{});
  }
}

TEST_F(GestureDetectorTest, PointEventsCarryTheirDataInOrder) {
  mountDetector(R"("ontapdown":"true","ontapup":"true","onsecondarytap":"true","onscroll":"true")");
  click(at(30, 40));
  click(at(60, 20), Qt::RightButton);
  wheel(at(10, 10), {0, -120});
  ASSERT_EQ(names(), (std::vector<std::string>{"tap_down", "tap_up", "secondary_tap", "scroll"}));
  EXPECT_EQ(backend.events[0].data, pointData(30, 40));
  EXPECT_EQ(backend.events[1].data, pointData(30, 40));
  EXPECT_EQ(backend.events[2].data, "");  // a secondary tap says nothing more
  EXPECT_EQ(keys(backend.events[3].data), (std::vector<std::string>{"gx", "gy", "lx", "ly", "dx", "dy"}));
  EXPECT_EQ(json(backend.events[3].data)["dy"].toDouble(), 50.0);  // one notch down
  EXPECT_EQ(json(backend.events[3].data)["lx"].toDouble(), 10.0);
}

// ---- taps, double taps and long presses ------------------------------------------------------

TEST_F(GestureDetectorTest, TapDoubleTapAndLongPressDoNotMix) {
  mountDetector(R"("ontap":"true","ontapdown":"true","ontapup":"true","ondoubletap":"true","ondoubletapdown":"true",)"
                R"("onlongpressstart":"true","onlongpressend":"true")");
  // Two quick taps: the second press makes it a double tap; the first tap never completes.
  click(at(50, 50));
  click(at(52, 50));
  EXPECT_EQ(names(), (std::vector<std::string>{"tap_down", "double_tap_down", "double_tap"}));
  EXPECT_EQ(named("double_tap_down")[0].data, pointData(52, 50));

  // One tap: it completes once no second press came in time.
  backend.events.clear();
  click(at(50, 50));
  EXPECT_EQ(names(), std::vector<std::string>{"tap_down"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return names().size() >= 3; }, 2000));
  EXPECT_EQ(names(), (std::vector<std::string>{"tap_down", "tap_up", "tap"}));

  // Held: a long press instead of a tap.
  backend.events.clear();
  press(at(40, 30));
  ASSERT_TRUE(QTest::qWaitFor([&] { return names().size() >= 2; }, 2000));
  release(at(40, 30));
  EXPECT_EQ(names(), (std::vector<std::string>{"tap_down", "long_press_start", "long_press_end"}));
  EXPECT_EQ(named("long_press_start")[0].data, pointData(40, 30, false));
  EXPECT_EQ(keys(named("long_press_end")[0].data), (std::vector<std::string>{"lx", "ly", "gx", "gy", "vx", "vy"}));
  QTest::qWait(GestureArea::kDoubleTapMs + 50);
  EXPECT_EQ(names().size(), 3u) << "a long press is no tap";
}

TEST_F(GestureDetectorTest, SecondaryLongPressAndAPressThatMovesAway) {
  mountDetector(R"("ontap":"true","onsecondarylongpressstart":"true","onsecondarylongpressend":"true")");
  press(at(40, 30), Qt::RightButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return names().size() >= 1; }, 2000));
  release(at(40, 30), Qt::RightButton);
  EXPECT_EQ(names(), (std::vector<std::string>{"secondary_long_press_start", "secondary_long_press_end"}));
  // A press that travels past the drag distance is no tap.
  backend.events.clear();
  press(at(20, 20));
  moveTo(at(80, 20));
  release(at(80, 20));
  EXPECT_EQ(names(), std::vector<std::string>{});
}

// ---- drags -------------------------------------------------------------------------------

TEST_F(GestureDetectorTest, DragsFollowTheirAxisAndReportVelocity) {
  struct Row {
    const char* name;
    std::string props;
    QPointF step;
    const char* end;
    bool horizontal, vertical;
  };
  const std::vector<Row> rows = {
      {"horizontal", R"("onhorizontaldragupdate":"true","onhorizontaldragend":"true")", {10, 2}, "horizontal_drag_end",
       true, false},
      {"vertical", R"("onverticaldragupdate":"true","onverticaldragend":"true")", {2, 10}, "vertical_drag_end", false,
       true},
      {"pan", R"("onpanupdate":"true","onpanend":"true")", {10, 5}, "pan_end", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    mountDetector(row.props);
    drag(at(10, 10), row.step, 6);  // 10 ms apart: 100 px/s per pixel of step
    const Events ends = named(row.end);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(keys(ends[0].data), (std::vector<std::string>{"pv", "vx", "vy"}));
    const QJsonObject end = json(ends[0].data);
    EXPECT_NEAR(end["vx"].toDouble(), row.horizontal ? row.step.x() * 100 : 0, 1e-6);
    EXPECT_NEAR(end["vy"].toDouble(), row.vertical ? row.step.y() * 100 : 0, 1e-6);
    if (row.horizontal && row.vertical) EXPECT_TRUE(end["pv"].isNull());
    else EXPECT_NEAR(end["pv"].toDouble(), row.horizontal ? end["vx"].toDouble() : end["vy"].toDouble(), 1e-6);
    // The updates, each with the movement since the last one sent, add up to the whole drag
    // from where it began.
    double dx = 0, dy = 0;
    for (const auto& e : backend.events) {
      if (e.name == row.end) continue;
      EXPECT_EQ(keys(e.data), (std::vector<std::string>{"dx", "dy", "pd", "lx", "ly", "gx", "gy", "ts"}));
      const QJsonObject u = json(e.data);
      dx += u["dx"].toDouble(), dy += u["dy"].toDouble();
      if (row.horizontal && row.vertical) EXPECT_TRUE(u["pd"].isNull());
      else EXPECT_EQ(u["pd"].toDouble(), row.horizontal ? row.step.x() : row.step.y());
    }
    const QJsonObject last = json(backend.events[backend.events.size() - 2].data);
    const QJsonObject first = json(backend.events[0].data);
    EXPECT_EQ(last["lx"].toDouble() - (first["lx"].toDouble() - first["dx"].toDouble()), dx);
    EXPECT_EQ(last["ly"].toDouble() - (first["ly"].toDouble() - first["dy"].toDouble()), dy);
  }
}

// Without "onPanStart" the first update still counts from the point where the drag began.
TEST_F(GestureDetectorTest, TheFirstUpdateCountsFromTheDragStart) {
  mountDetector(R"("onpanstart":"true","onpanupdate":"true")");
  drag(at(10, 10), {12, 0}, 3);
  ASSERT_EQ(names(), (std::vector<std::string>{"pan_start", "pan_update", "pan_update"}));
  const QJsonObject start = json(backend.events[0].data);
  EXPECT_EQ(keys(backend.events[0].data), (std::vector<std::string>{"kind", "lx", "ly", "gx", "gy", "ts"}));
  EXPECT_EQ(start["lx"].toDouble(), 22.0);
  EXPECT_EQ(json(backend.events[1].data)["dx"].toDouble(), 12.0);

  mountDetector(R"("onpanupdate":"true")");
  drag(at(10, 10), {12, 0}, 3);
  ASSERT_EQ(names(), (std::vector<std::string>{"pan_update", "pan_update"}));
  EXPECT_EQ(json(backend.events[0].data)["dx"].toDouble(), 12.0);
  EXPECT_EQ(json(backend.events[0].data)["lx"].toDouble(), 34.0);
}

TEST_F(GestureDetectorTest, DragIntervalThrottlesUpdatesOnTheClock) {
  mountDetector(R"("onpanupdate":"true","draginterval":"100")");
  drag(at(10, 10), {1, 1}, 100);  // one second, a move every 10 ms
  const Events updates = named("pan_update");
  EXPECT_LE(updates.size(), 10u);
  EXPECT_GE(updates.size(), 9u);
  // Each update reports the whole movement since the one sent before it.
  double dx = 0;
  for (const auto& e : updates) dx += json(e.data)["dx"].toDouble();
  const QJsonObject first = json(updates.front().data), last = json(updates.back().data);
  EXPECT_EQ(dx, last["lx"].toDouble() - (first["lx"].toDouble() - first["dx"].toDouble()));
  EXPECT_GE(last["lx"].toDouble(), 110.0 - 10) << "the last update is at most 100 ms old";

  // With no interval, one update per millisecond at most: a second one in the same
  // millisecond is dropped.
  mountDetector(R"("onpanupdate":"true")");
  clock = 5;
  area()->setClock([this] { return clock; });
  press(at(10, 10));
  clock += 1;
  moveTo(at(40, 10));  // begins the drag
  moveTo(at(45, 10));
  moveTo(at(50, 10));  // same millisecond: dropped
  clock += 1;
  moveTo(at(55, 10));
  release(at(55, 10));
  ASSERT_EQ(named("pan_update").size(), 2u);
  EXPECT_EQ(json(named("pan_update")[1].data)["dx"].toDouble(), 10.0);
}

TEST_F(GestureDetectorTest, HoverReportsFromTheEntryPointAndIsThrottled) {
  mountDetector(R"("onhover":"true","onexit":"true","hoverinterval":"50")");
  hover(QPointF(390, 290));
  backend.events.clear();
  hover(at(10, 10));  // enter: nothing sent, the position is kept
  clock += 60;
  hover(at(15, 12));
  clock += 10;
  hover(at(20, 14));  // within 50 ms: dropped
  clock += 60;
  hover(at(30, 20));
  hover(QPointF(390, 290));
  ASSERT_EQ(names(), (std::vector<std::string>{"hover", "hover", "exit"}));
  EXPECT_EQ(keys(backend.events[0].data), (std::vector<std::string>{"ts", "kind", "gx", "gy", "lx", "ly", "dx", "dy"}));
  EXPECT_EQ(json(backend.events[0].data)["dx"].toDouble(), 5.0);
  EXPECT_EQ(json(backend.events[1].data)["dx"].toDouble(), 15.0);
  EXPECT_EQ(json(backend.events[1].data)["dy"].toDouble(), 8.0);
  EXPECT_EQ(json(backend.events[0].data)["kind"].toString(), "mouse");
}

// ---- a clickable box inside a drag region ------------------------------------------------------

TEST_F(GestureDetectorTest, AClickableBoxInsideStillClicksAndADragOnItDrags) {
  const std::string clickable =
      R"({"i":"b","p":"g","t":"container","n":"content","width":"200","height":"100","bgcolor":"amber","onclick":"true"})";
  mountDetector(R"("ontap":"true","onpanstart":"true","onpanupdate":"true","onpanend":"true")", clickable);
  click(at(50, 50));
  EXPECT_EQ(backend.events, (Events{{"b", "click", ""}})) << "the box wins its own tap";

  backend.events.clear();
  drag(at(50, 50), {15, 0}, 4);
  ASSERT_FALSE(backend.events.empty());
  EXPECT_EQ(names().front(), "pan_start");
  EXPECT_EQ(names().back(), "pan_end");
  EXPECT_TRUE(named("click").empty()) << "a drag that starts on the box does not click it";

  // The box still clicks after a drag.
  backend.events.clear();
  click(at(50, 50));
  EXPECT_EQ(backend.events, (Events{{"b", "click", ""}}));
}

// ---- several fingers ------------------------------------------------------------------------

TEST_F(GestureDetectorTest, SeveralFingersMakeMultiTapsLongPressesAndScale) {
  QPointingDevice* touch = QTest::createTouchDevice();
  mountDetector(R"("onmultitap":"true","multitaptouches":"2","onmultilongpress":"true")");
  QTest::touchEvent(&window, touch).press(0, at(40, 40).toPoint()).press(1, at(80, 40).toPoint());
  QTest::touchEvent(&window, touch).release(0, at(40, 40).toPoint()).move(1, at(80, 40).toPoint());
  QTest::touchEvent(&window, touch).release(1, at(80, 40).toPoint());
  EXPECT_EQ(backend.events, (Events{{"g", "multi_tap", "true"}, {"g", "multi_tap", "false"}, {"g", "multi_tap", "false"}}))
      << "lifted early: no long press";
  backend.events.clear();
  QTest::touchEvent(&window, touch).press(0, at(40, 40).toPoint()).press(1, at(80, 40).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return names().size() >= 2; }, 3000));
  EXPECT_EQ(names(), (std::vector<std::string>{"multi_tap", "multi_long_press"}));
  QTest::touchEvent(&window, touch).release(0, at(40, 40).toPoint()).release(1, at(80, 40).toPoint());

  mountDetector(R"("onscalestart":"true","onscaleupdate":"true","onscaleend":"true")");
  QTest::touchEvent(&window, touch).press(0, at(50, 50).toPoint()).press(1, at(70, 50).toPoint());
  QTest::touchEvent(&window, touch).move(0, at(50, 50).toPoint()).move(1, at(90, 50).toPoint());
  QTest::touchEvent(&window, touch).release(0, at(50, 50).toPoint()).release(1, at(90, 50).toPoint());
  ASSERT_EQ(names(), (std::vector<std::string>{"scale_start", "scale_update", "scale_end"}));
  const QJsonObject start = json(backend.events[0].data), update = json(backend.events[1].data);
  EXPECT_EQ(keys(backend.events[0].data), (std::vector<std::string>{"fpx", "fpy", "lfpx", "lfpy", "pc"}));
  EXPECT_EQ(start["lfpx"].toDouble(), 60.0);
  EXPECT_EQ(start["pc"].toInt(), 2);
  EXPECT_EQ(keys(backend.events[1].data),
            (std::vector<std::string>{"fpx", "fpy", "fpdx", "fpdy", "lfpx", "lfpy", "pc", "hs", "vs", "s", "r"}));
  EXPECT_DOUBLE_EQ(update["s"].toDouble(), 2.0);
  EXPECT_DOUBLE_EQ(update["hs"].toDouble(), 2.0);
  EXPECT_EQ(update["fpdx"].toDouble(), 10.0);
  EXPECT_EQ(update["r"].toDouble(), 0.0);
  EXPECT_EQ(keys(backend.events[2].data), (std::vector<std::string>{"pc", "vx", "vy"}));
}

// ---- what the detector is ----------------------------------------------------------------------

TEST_F(GestureDetectorTest, NoSubscriptionShowsTheErrorAndACursorAloneShowsTheContent) {
  loadView({R"({"i":"g","p":"v","t":"gesturedetector","c":["b"]})"}, {kBox});
  ASSERT_TRUE(element("g")->hasFailed());
  EXPECT_EQ(skin("g")->property("message").toString(), "GestureDetector should have at least one event handler defined.");

  update("g", {{"mousecursor", "grab"}});
  ASSERT_FALSE(element("g")->hasFailed());
  EXPECT_EQ(area()->cursor().shape(), Qt::OpenHandCursor);
  EXPECT_EQ(area()->acceptedMouseButtons().toInt(), 0) << "a cursor takes no pointer";
  EXPECT_FALSE(area()->filtersChildMouseEvents());
  EXPECT_NE(element("b"), nullptr);
  EXPECT_EQ(host("g")->size(), QSizeF(200, 100));
}

TEST_F(GestureDetectorTest, ADisabledDetectorStillSendsAndItsThrottleSurvivesChanges) {
  mountDetector(R"("ontap":"true","disabled":"true","onpanupdate":"true","draginterval":"100")");
  EXPECT_TRUE(element("b")->isDisabled());
  click(at(50, 50));
  EXPECT_EQ(names(), std::vector<std::string>{"tap"});
  // A change of properties keeps the area and its throttle times.
  GestureArea* before = area();
  clock = 50;
  update("g", {{"ontapdown", "true"}});
  EXPECT_EQ(area(), before);
  backend.events.clear();
  press(at(10, 10));
  moveTo(at(40, 10));
  moveTo(at(50, 10));
  release(at(50, 10));
  EXPECT_TRUE(named("pan_update").empty()) << "within 100 ms of the detector's start";
}

}  // namespace
