// Sliders on real items, on a hand-driven clock: a drag sends "change_start", local-only updates,
// "change_end", and — once quiet for 10 ms — one update for the server and "change"; key steps
// likewise; the range slider's pair; the label text; a disabled slider sends nothing; and the
// mends: a pending value is sent when the slider goes, "min" above "max" shows the error box,
// "divisions" of 0 or less is continuous, "round" is kept to 0..20, and out-of-range values are
// shown clamped.
#include "toggle_fixture.h"
#include "ui/controls/toggles/range_slider_control.h"
#include "ui/controls/toggles/slider_control.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Log = std::vector<std::string>;

// The slider tests also drive the shared fake clock, `timers`, which fires debounce timers only
// when advanced.
class SliderTest : public ToggleFixture {
 protected:
  // The window point of value fraction `f` of slider `id` (its track runs between 20-wide ends).
  QPoint pointAt(const std::string& id, double f, double inset = 20) {
    const QRectF r = rectInWindow(id);
    // Maps a fraction onto the track between the insets, e.g. a rectangle 300 wide at x 10 with
    // inset 20 gives 10 + 20 + 0.5 × 260 = 160 for f = 0.5.
    return QPoint(int(r.x() + inset + f * (r.width() - 2 * inset)), int(r.center().y()));
  }
  // Presses at the path's first fraction, moves through the rest and releases at the last; the
  // path must not be empty.
  void drag(const std::string& id, std::initializer_list<double> path) {
    auto at = path.begin();
    // The press, each move and the release use the default 20 inset, so this helper suits Material
    // sliders.
    QTest::mousePress(&window, Qt::LeftButton, {}, pointAt(id, *at));
    for (++at; at != path.end(); ++at) {
      QTest::mouseMove(&window, pointAt(id, *at));
      layout();
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, pointAt(id, *(path.end() - 1)));
    layout();
  }
};

TEST_F(SliderTest, ADragSendsStartLocalMovesEndAndOneChangeOnceQuiet) {
  for (const char* type : {"slider", "cupertinoslider"}) {
    SCOPED_TRACE(type);
    // The Cupertino slider's track ends are 16 wide, not 20.
    const double inset = std::string(type) == "slider" ? 20 : 16;
    loadView({std::string(R"({"i":"s","p":"v","t":")") + type + R"(","value":"0.5","divisions":"4"})"});
    QTest::mousePress(&window, Qt::LeftButton, {}, pointAt("s", 0.5, inset));
    QTest::mouseMove(&window, pointAt("s", 0.74, inset));
    QTest::mouseMove(&window, pointAt("s", 0.26, inset));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, pointAt("s", 0.26, inset));
    layout();
    // With 4 divisions the pointer at 0.74 snaps to 0.75 and at 0.26 to 0.25; the moves are local
    // only, and start and end carry the values then.
    EXPECT_EQ(takeLog(), (Log{"event s change_start 0.5", "update s value=0.75 (local)", "update s value=0.25 (local)",
                              "event s change_end 0.25"}));
    // After 9 ms the debounce has not fired; 1 ms more makes 10 ms of quiet.
    timers.advance(9);
    EXPECT_TRUE(takeLog().empty()) << "not before 10 ms of quiet";
    timers.advance(1);
    // Only the final value is written back, once, and then "change" is sent with nothing after it.
    EXPECT_EQ(takeLog(), (Log{"update s value=0.25", "event s change "}));
    EXPECT_DOUBLE_EQ(skin("s")->property("value").toDouble(), 0.25);
  }
}

TEST_F(SliderTest, KeysStepByDivisionsAndPagesAndJumpToTheEnds) {
  struct Step {
    Qt::Key key;
    const char* before;
    const char* after;
  };
  // 10 divisions over 0 to 10 give a step of 1.
  loadView({R"({"i":"s","p":"v","t":"slider","min":"0","max":"10","divisions":"10","value":"5"})"});
  focus("s");
  takeLog();
  // Arrow keys move one step, Page Up and Page Down two, Down moves down like Left, and End and
  // Home jump to the ends.
  for (const Step& s : {Step{Qt::Key_Right, "5.0", "6.0"}, Step{Qt::Key_PageUp, "6.0", "8.0"},
                        Step{Qt::Key_Down, "8.0", "7.0"}, Step{Qt::Key_PageDown, "7.0", "5.0"},
                        Step{Qt::Key_End, "5.0", "10.0"}, Step{Qt::Key_Home, "10.0", "0.0"}}) {
    key(s.key);
    EXPECT_EQ(takeLog(), (Log{std::string("event s change_start ") + s.before,
                              std::string("update s value=") + s.after + " (local)",
                              std::string("event s change_end ") + s.after}));
  }
  key(Qt::Key_Home);  // at the end already: no movement
  // A key that moves nothing still sends start and end, but no local update.
  EXPECT_EQ(takeLog(), (Log{"event s change_start 0.0", "event s change_end 0.0"}));
  timers.advance(10);
  // Seven key presses go to the server as one update of the last value.
  EXPECT_EQ(takeLog(), (Log{"update s value=0.0", "event s change "})) << "only the last value goes to the server";
}

TEST_F(SliderTest, EachMovementRestartsTheQuietTime) {
  loadView({R"({"i":"s","p":"v","t":"slider","value":"0","divisions":"10"})"});
  focus("s");
  key(Qt::Key_Right);
  timers.advance(5);
  // The second press 5 ms in restarts the wait, so 9 ms later nothing has fired yet.
  key(Qt::Key_Right);
  timers.advance(9);
  // Drops the local lines so only what the timer sends is compared.
  takeLog();
  timers.advance(1);
  // Two steps of 0.1 from 0 give 0.2.
  EXPECT_EQ(takeLog(), (Log{"update s value=0.2", "event s change "}));
  // No timer is left waiting after the change is sent.
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(SliderTest, APendingValueIsSentWhenTheSliderGoes) {
  loadView({R"({"i":"s","p":"v","t":"slider","value":"0","divisions":"4"})"});
  focus("s");
  key(Qt::Key_End);
  takeLog();
  // Removing the slider sends its pending value at once instead of waiting out the quiet time.
  remove({"s"});
  EXPECT_EQ(takeLog(), (Log{"update s value=1.0", "event s change "}));
  timers.advance(20);
  // The debounce timer is gone too: advancing the clock sends nothing a second time.
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(SliderTest, DisabledSlidersSendNothing) {
  loadView({R"({"i":"s","p":"v","t":"slider","value":"0.5","disabled":"true"})",
            R"({"i":"r","p":"v","t":"rangeslider","startvalue":"0.2","endvalue":"0.8","disabled":"true"})"});
  drag("s", {0.5, 0.9});
  drag("r", {0.8, 0.9});
  // Focus is forced without a reason, and a disabled slider still ignores End.
  skin("s")->forceActiveFocus();
  key(Qt::Key_End);
  timers.advance(20);
  EXPECT_TRUE(takeLog().empty());
}

struct ShownCase {
  const char* name;
  std::string props;
  double value;   // the value shown
  QString label;  // the bubble's text
  // The skin's step size: 0 for a continuous slider, otherwise the range divided by "divisions".
  double stepSize;
};

class SliderShownTest : public SliderTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(SliderShownTest, ShowsTheValueAndLabel) {
  loadView({R"({"i":"s","p":"v","t":"slider",)" + GetParam().props + "}"});
  ASSERT_FALSE(element("s")->hasFailed());
  EXPECT_DOUBLE_EQ(skin("s")->property("value").toDouble(), GetParam().value);
  EXPECT_EQ(skin("s")->property("label").toString(), GetParam().label);
  // A continuous slider shows a step size of 0.
  EXPECT_DOUBLE_EQ(skin("s")->property("stepSize").toDouble(), GetParam().stepSize);
}

// A label's "{value}" is replaced each time it appears; "round" gives the number of decimals, is 0
// when absent or negative, and is capped at 20; with no "label" the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Sliders, SliderShownTest,
    ::testing::Values(ShownCase{"AboveMaxShowsMax", R"("value":"5","max":"1","label":"{value}")", 1, "1", 0},
                      ShownCase{"BelowMinShowsMin", R"("value":"-5","min":"-2","max":"2")", -2, "", 0},
                      ShownCase{"RoundOne", R"("value":"0.26","round":"1","label":"{value}%")", 0.26, "0.3%", 0},
                      ShownCase{"RoundZero", R"("value":"0.26","label":"{value}%")", 0.26, "0%", 0},
                      ShownCase{"RoundKeptTo20", R"("value":"0.5","round":"50","label":"{value}")", 0.5,
                                "0.50000000000000000000", 0},
                      ShownCase{"NegativeRoundIsZero", R"("value":"0.5","round":"-3","label":"{value} and {value}")",
                                0.5, "0 and 0", 0},
                      ShownCase{"ZeroDivisionsIsContinuous", R"("value":"0.37","divisions":"0")", 0.37, "", 0},
                      ShownCase{"NegativeDivisionsIsContinuous", R"("value":"0.37","divisions":"-3")", 0.37, "", 0},
                      ShownCase{"Divisions", R"("value":"0.5","divisions":"4")", 0.5, "", 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the three slider types shows the error box when "min" is above "max".
TEST_F(SliderTest, MinAboveMaxShowsTheErrorBox) {
  for (const char* type : {"slider", "cupertinoslider", "rangeslider"}) {
    SCOPED_TRACE(type);
    loadView({std::string(R"({"i":"s","p":"v","t":")") + type + R"(","min":"2","max":"1"})"});
    ASSERT_TRUE(element("s")->hasFailed());
    EXPECT_TRUE(skin("s")->property("message").toString().contains("\"min\""));
    update("s", {{"min", "0"}});
    // Lowering "min" to 0 clears the error and the control renders again.
    EXPECT_FALSE(element("s")->hasFailed()) << "fixed, it renders";
  }
}

TEST_F(SliderTest, TheRangeSliderSendsItsPairAndShowsItClamped) {
  // 4 divisions over 0 to 1 give steps of 0.25; the labels round to 0 decimals.
  loadView({R"({"i":"r","p":"v","t":"rangeslider","startvalue":"0.25","endvalue":"0.75","divisions":"4","label":"{value}"})"});
  // Drags the end thumb from 0.75 to 1.0; the start thumb stays at 0.25.
  drag("r", {0.75, 1.0});
  // Start and end events carry nothing after the event name; each update names both values.
  EXPECT_EQ(takeLog(), (Log{"event r change_start ", "update r startvalue=0.25 endvalue=1.0 (local)", "event r change_end "}));
  timers.advance(10);
  EXPECT_EQ(takeLog(), (Log{"update r startvalue=0.25 endvalue=1.0", "event r change "}));
  focus("r");
  takeLog();
  key(Qt::Key_Right);  // the keys move the thumb last dragged: the end, at the end already
  key(Qt::Key_Left);
  // Right at 1.0 moves nothing and logs nothing; Left moves the end back one step to 0.75, as a
  // local update.
  EXPECT_EQ(takeLog(), (Log{"update r startvalue=0.25 endvalue=0.75 (local)"}));
  // The end label still shows 1.0 at 0 decimals as "1".
  EXPECT_EQ(skin("r")->property("endLabel").toString(), "1");  // round 0

  struct Clamp {
    const char* start;
    const char* end;
    double shownStart, shownEnd;
  };
  // Each value is held to min..max and the start is capped at the end: -1, 2 show 0, 1; 0.8, 0.2
  // show 0.2, 0.2; 5, -5 show 0, 0.
  for (const Clamp& c : {Clamp{"-1", "2", 0, 1}, Clamp{"0.8", "0.2", 0.2, 0.2}, Clamp{"5", "-5", 0, 0}}) {
    update("r", {{"startvalue", c.start}, {"endvalue", c.end}});
    EXPECT_DOUBLE_EQ(skin("r")->property("startValue").toDouble(), c.shownStart) << c.start << " " << c.end;
    EXPECT_DOUBLE_EQ(skin("r")->property("endValue").toDouble(), c.shownEnd) << c.start << " " << c.end;
  }
}

}  // namespace
