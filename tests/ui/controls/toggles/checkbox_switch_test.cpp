// Checkbox and switch in both designs, on real items: taps on the box, on the label and by the
// Space key; the tristate cycle; what is written back and sent, in that order; nothing from a
// disabled control; where the label stands; the colours by state and the switch's thumb icon.
#include "toggle_fixture.h"
#include "ui/controls/toggles/labelled_toggle.h"
#include "ui/paint/box_decoration.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

struct TapCase {
  const char* name;
  std::string control;             // the control "c" in the view
  std::vector<std::string> gestures;  // "box", "label" or "space"
  std::vector<std::string> log;    // what the server side gets, in order
  const char* shownProperty;       // the skin property showing the value at the end
  QVariant shown;
};

// Each TapCase from the instantiation below runs as its own test.
class TapTest : public ToggleFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, WritesBackThenSendsChange) {
  const TapCase& t = GetParam();
  loadView({t.control});
  ASSERT_FALSE(element("c")->hasFailed());
  // The width turns pixel offsets into the fractions that click() takes.
  const double w = rectInWindow("c").width(), h = rectInWindow("c").height();
  for (const auto& g : t.gestures) {
    // "box" taps 12 px in from the left edge and "label" 6 px in from the right edge, both at
    // mid-height.
    if (g == "box") click("c", {12 / w, 0.5});
    else if (g == "label") click("c", {1 - 6 / w, 0.5});
    else {
      // Giving focus with the Tab reason and pressing Space stand for keyboard use.
      skin("c")->forceActiveFocus(Qt::TabFocusReason);  // a disabled control does not take it
      key(Qt::Key_Space);
    }
  }
  (void)h;
  std::vector<std::string> sent = takeLog();
  // Focus and blur lines come from the "space" gesture's focus change, not from toggling, so they
  // are left out before comparing.
  std::erase_if(sent, [](const std::string& line) { return line.ends_with(" focus ") || line.ends_with(" blur "); });
  EXPECT_EQ(sent, t.log);
  // Compared as ints: a Qt::CheckState for check boxes, and for switches a bool, so false reads as
  // 0.
  EXPECT_EQ(skin("c")->property(t.shownProperty).toInt(), t.shown.toInt());
}

// The change line for the third state ends after "change " with nothing more.
const char* const kThird = "event c change ";  // the third state is sent as ""

// A tristate box runs false, true, third state; from true the next tap goes straight to the third.
// The label, the box and Space all toggle, and Cupertino designs log the same lines.
INSTANTIATE_TEST_SUITE_P(
    Toggles, TapTest,
    ::testing::Values(
        TapCase{"TristateCycleByLabel",
                R"({"i":"c","p":"v","t":"checkbox","tristate":"true","label":"Agree"})",
                {"label", "label", "label"},
                {"update c value=false", "event c change false", "update c value=true", "event c change true",
                 "update c value=", kThird},
                "checkState", int(Qt::PartiallyChecked)},
        TapCase{"TristateFromTrueByBox",
                R"({"i":"c","p":"v","t":"checkbox","tristate":"true","value":"true","label":"Agree"})",
                {"box"}, {"update c value=", kThird}, "checkState", int(Qt::PartiallyChecked)},
        TapCase{"PlainCheckboxBySpace", R"({"i":"c","p":"v","t":"checkbox","value":"true"})",
                {"space", "space"},
                {"update c value=false", "event c change false", "update c value=true", "event c change true"},
                "checkState", int(Qt::Checked)},
        TapCase{"IosCheckboxTristate",
                R"({"i":"c","p":"v","t":"cupertinocheckbox","tristate":"true","label":"Agree"})",
                {"box", "label", "space"},
                {"update c value=false", "event c change false", "update c value=true", "event c change true",
                 "update c value=", kThird},
                "checkState", int(Qt::PartiallyChecked)},
        TapCase{"AdaptiveCheckboxLabelLeft",
                R"({"i":"c","p":"v","t":"checkbox","adaptive":"true","label":"Agree","labelPosition":"LEFT"})",
                {"label"}, {"update c value=true", "event c change true"}, "checkState", int(Qt::Checked)},
        TapCase{"SwitchByLabelAndSpace", R"({"i":"c","p":"v","t":"switch","label":"Wi-Fi"})",
                {"label", "space"},
                {"update c value=true", "event c change true", "update c value=false", "event c change false"},
                "checked", false},
        TapCase{"IosSwitch", R"({"i":"c","p":"v","t":"cupertinoswitch","value":"true","label":"Wi-Fi"})",
                {"box"}, {"update c value=false", "event c change false"}, "checked", false},
        TapCase{"DisabledCheckboxSendsNothing",
                R"({"i":"c","p":"v","t":"checkbox","disabled":"true","label":"Agree"})",
                {"box", "label", "space"}, {}, "checkState", int(Qt::Unchecked)},
        TapCase{"DisabledSwitchSendsNothing",
                R"({"i":"c","p":"v","t":"cupertinoswitch","disabled":"true","label":"Wi-Fi"})",
                {"box", "label", "space"}, {}, "checked", false}),
    [](const auto& info) { return std::string(info.param.name); });

class ToggleTest : public ToggleFixture {};

// The disabled column disables its check box and switch, so neither click writes or sends
// anything.
TEST_F(ToggleTest, ADisabledParentDisablesTheToggles) {
  loadView({R"({"i":"col","p":"v","t":"column","disabled":"true","c":["a","b"]})"},
           {R"({"i":"a","p":"col","t":"checkbox","label":"A"})", R"({"i":"b","p":"col","t":"switch","label":"B"})"});
  click("a");
  click("b");
  EXPECT_TRUE(takeLog().empty());
  EXPECT_FALSE(skin("a")->isEnabled());
}

// A server update sets the shown state directly: "" gives the partial state on a tristate box and
// "false" unchecks it.
TEST_F(ToggleTest, TheServersValueWinsOnEveryUpdate) {
  loadView({R"({"i":"c","p":"v","t":"checkbox","tristate":"true","value":"true"})"});
  EXPECT_EQ(skin("c")->property("checkState").toInt(), int(Qt::Checked));
  update("c", {{"value", ""}});
  EXPECT_EQ(skin("c")->property("checkState").toInt(), int(Qt::PartiallyChecked));
  update("c", {{"value", "false"}});
  EXPECT_EQ(skin("c")->property("checkState").toInt(), int(Qt::Unchecked));
}

TEST_F(ToggleTest, TheLabelStandsAfterTheControlOrBeforeIt) {
  // Two switches, one with its label after the control, one with "labelposition" set to left.
  loadView({R"({"i":"r","p":"v","t":"switch","label":"Right"})",
            R"({"i":"l","p":"v","t":"switch","label":"Left","labelposition":"left"})"});
  for (const char* id : {"r", "l"}) {
    SCOPED_TRACE(id);
    // The skin's indicator is the box or track, and its content item the label.
    auto* indicator = skin(id)->property("indicator").value<QQuickItem*>();
    auto* label = skin(id)->property("contentItem").value<QQuickItem*>();
    const bool left = std::string(id) == "l";
    const QRectF box = indicator->mapRectToScene(indicator->boundingRect());
    const QRectF text = label->mapRectToScene(label->boundingRect());
    // A left label must end, minus its right padding, no more than 1 px past the box's left edge;
    // otherwise it starts at or after the box.
    if (left) EXPECT_LE(text.right() - label->property("rightPadding").toDouble(), box.left() + 1);
    else EXPECT_GE(text.left() + 1, box.left());
    // The control is wider than its indicator by over 20, so the label lies inside the control and
    // a tap on it counts.
    EXPECT_GT(skin(id)->width(), indicator->width() + 20) << "the label belongs to the control's box";
  }
}

TEST_F(ToggleTest, ColoursFollowTheStatesAndTheControlsProperties) {
  // "trackcolor" and "thumbicon" are maps keyed by state; the switch starts on, so the "selected"
  // entries apply.
  loadView({R"({"i":"c","p":"v","t":"switch","value":"true","trackcolor":"{\"selected\":\"#ff0000\",\"\":\"#0000ff\"}","thumbicon":"{\"selected\":\"check\"}"})"});
  EXPECT_EQ(skin("c")->property("trackColor").value<QColor>(), QColor("#ff0000"));
  EXPECT_FALSE(skin("c")->property("iconGlyph").toString().isEmpty()) << "the icon of the selected state";
  click("c");
  // After the click the switch is off, and the track takes the map's other entry.
  EXPECT_EQ(skin("c")->property("trackColor").value<QColor>(), QColor("#0000ff"));
  // The thumb icon map has only a "selected" entry, so no glyph is left when off.
  EXPECT_TRUE(skin("c")->property("iconGlyph").toString().isEmpty()) << "no icon for the other states";
}

TEST_F(ToggleTest, MaterialColoursComeFromTheThemeAndFollowBrightness) {
  loadView({R"({"i":"c","p":"v","t":"checkbox","value":"true"})", R"({"i":"i","p":"v","t":"cupertinoswitch","value":"false"})"});
  const Theme& theme = element("c")->theme();
  // The check box's fill and check mark come from the theme's Primary and OnPrimary roles.
  EXPECT_EQ(skin("c")->property("fillColor").value<QColor>(), qColorOf(theme.colorScheme.color(ColorRole::Primary)));
  EXPECT_EQ(skin("c")->property("checkColor").value<QColor>(), qColorOf(theme.colorScheme.color(ColorRole::OnPrimary)));
  const QColor lightTrack = skin("i")->property("trackColor").value<QColor>();
  EXPECT_EQ(lightTrack, QColor::fromRgba(0x28787880)) << "the secondary system fill, light";
  // Switching the page's "thememode" to dark changes the Cupertino switch's track colour.
  update("page", {{"thememode", "dark"}});
  EXPECT_EQ(skin("i")->property("trackColor").value<QColor>(), QColor::fromRgba(0x51787880)) << "and dark";
}

TEST_F(ToggleTest, AnAdaptiveToggleChangesItsSkinWithItsAdaptiveFlag) {
  loadView({R"({"i":"c","p":"v","t":"switch","value":"true"})"});
  // dynamic_cast checks that switches use the LabelledToggle behaviour before its design is read.
  auto* toggle = dynamic_cast<LabelledToggle*>(element("c")->behaviour());
  ASSERT_TRUE(toggle);
  EXPECT_EQ(toggle->design(), Design::Material);
  // The flag alone changes the skin; the test's host is made to report macOS, so Cupertino is
  // chosen.
  update("c", {{"adaptive", "true"}});  // the host reports macOS
  EXPECT_EQ(toggle->design(), Design::Cupertino);
  // The value survives the skin change, and the next click writes back and reports as before.
  EXPECT_TRUE(skin("c")->property("checked").toBool());
  click("c");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update c value=false", "event c change false"}));
}

TEST_F(ToggleTest, FocusAndBlurAreSent) {
  loadView({R"({"i":"a","p":"v","t":"checkbox"})", R"({"i":"b","p":"v","t":"cupertinoswitch"})"});
  focus("a");
  focus("b");
  // Moving focus from a to b sends a's blur between the two focus events.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"event a focus ", "event a blur ", "event b focus "}));
}

}  // namespace
