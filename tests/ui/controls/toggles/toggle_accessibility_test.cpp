// What assistive technology reads of every toggle and slider type, through QAccessible: the
// role, the name (the label, with the control and its label one node), the checked and mixed
// states, and a slider's value and range.
#include <QAccessibleValueInterface>

#include "toggle_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// One parameterised case: `name` becomes the test's suffix through the naming lambda at the
// suite's end, `controls` holds the JSON of the controls to load, and the remaining fields are the
// expected accessible role, name and state.
struct NodeCase {
  const char* name;
  std::vector<std::string> controls;  // in the view; the node read is "x"
  QAccessible::Role role;
  QString accessibleName;
  bool checked, mixed;
  // These keep their zero defaults in the toggle cases, where they are never read; the test checks
  // them only when `role` is Slider.
  double value = 0, minimum = 0, maximum = 0;  // sliders
};

class ToggleAccessibilityTest : public ToggleFixture, public ::testing::WithParamInterface<NodeCase> {};

TEST_P(ToggleAccessibilityTest, ShowsRoleNameAndState) {
  const NodeCase& c = GetParam();
  // The first entry is passed as the view's own content and the rest as further controls, so
  // `controls` must hold at least one entry. In the Radio case, for example, the group `kGroup`
  // goes first and the radio "x" inside it goes into `more`.
  std::vector<std::string> more(c.controls.begin() + 1, c.controls.end());
  loadView({c.controls.front()}, more);
  // Stops the case early if "x" failed to build, so the checks below never read a failed element's
  // node.
  ASSERT_FALSE(element("x")->hasFailed());
  QAccessibleInterface* n = node(skin("x"));
  ASSERT_TRUE(n);
  EXPECT_EQ(n->role(), c.role);
  EXPECT_EQ(n->text(QAccessible::Name), c.accessibleName);
  // The state flags are bitfields, so they are converted to bool before being compared with the
  // expected values.
  EXPECT_EQ(bool(n->state().checked), c.checked);
  EXPECT_EQ(bool(n->state().checkStateMixed), c.mixed);
  // Only sliders are expected to offer a value interface. For the range slider the current value
  // is its start, 2, while its name joins both ends as "2 – 4".
  if (c.role == QAccessible::Slider) {
    QAccessibleValueInterface* value = n->valueInterface();
    ASSERT_TRUE(value);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.minimum);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.maximum);
  } else {
    // A toggle must report itself as checkable even while it is unchecked, as in IosSwitch.
    EXPECT_TRUE(n->state().checkable);
    // The label is no node of its own: it belongs to the control's.
    for (int i = 0; i < n->childCount(); ++i) EXPECT_NE(n->child(i)->text(QAccessible::Name), c.accessibleName);
  }
}

// The group's value is "a", so the radio whose value is "a" is expected checked (Radio) and the
// one with "b" unchecked (IosRadio).
const char* const kGroup = R"({"i":"g","p":"v","t":"radiogroup","value":"a","c":["x"]})";

INSTANTIATE_TEST_SUITE_P(
    Toggles, ToggleAccessibilityTest,
    ::testing::Values(
        NodeCase{"Checkbox", {R"({"i":"x","p":"v","t":"checkbox","value":"true","label":"Agree"})"},
                 QAccessible::CheckBox, "Agree", true, false},
        NodeCase{"CheckboxThirdState", {R"({"i":"x","p":"v","t":"checkbox","tristate":"true","label":"Agree"})"},
                 QAccessible::CheckBox, "Agree", false, true},
        NodeCase{"IosCheckbox", {R"({"i":"x","p":"v","t":"cupertinocheckbox","label":"Agree","semanticslabel":"I agree"})"},
                 QAccessible::CheckBox, "I agree", false, false},
        NodeCase{"Switch", {R"({"i":"x","p":"v","t":"switch","value":"true","label":"Wi-Fi"})"},
                 QAccessible::CheckBox, "Wi-Fi", true, false},
        NodeCase{"IosSwitch", {R"({"i":"x","p":"v","t":"cupertinoswitch","label":"Wi-Fi"})"},
                 QAccessible::CheckBox, "Wi-Fi", false, false},
        NodeCase{"Radio", {kGroup, R"({"i":"x","p":"g","n":"content","t":"radio","value":"a","label":"Apple"})"},
                 QAccessible::RadioButton, "Apple", true, false},
        NodeCase{"IosRadio", {kGroup, R"({"i":"x","p":"g","n":"content","t":"cupertinoradio","value":"b","label":"Pear"})"},
                 QAccessible::RadioButton, "Pear", false, false},
        NodeCase{"Slider", {R"({"i":"x","p":"v","t":"slider","value":"3","min":"1","max":"5","label":"{value} dB"})"},
                 QAccessible::Slider, "3 dB", false, false, 3, 1, 5},
        NodeCase{"IosSlider", {R"({"i":"x","p":"v","t":"cupertinoslider","value":"0.25","semanticslabel":"Volume"})"},
                 QAccessible::Slider, "Volume", false, false, 0.25, 0, 1},
        NodeCase{"RangeSlider",
                 {R"({"i":"x","p":"v","t":"rangeslider","startvalue":"2","endvalue":"4","max":"10","label":"{value}"})"},
                 QAccessible::Slider, "2 – 4", false, false, 2, 0, 10}),
    [](const auto& info) { return std::string(info.param.name); });

using ToggleNodeTest = ToggleFixture;
// The checkbox has no "value", so it starts unchecked; one click at its centre must turn the
// node's checked flag on. The node is queried only after `click` has run its layout pass.
TEST_F(ToggleNodeTest, TheCheckedStateFollowsTaps) {
  loadView({R"({"i":"x","p":"v","t":"checkbox","label":"Agree"})"});
  click("x");
  EXPECT_TRUE(node(skin("x"))->state().checked);
}

}  // namespace
