// Radio groups on real items: the group's value selects a radio; a tap writes the radio's value
// into the group and sends "change" with the group's id; a toggleable radio clears the group; the
// arrow keys move within the group; radios outside a group and groups without content show their
// error boxes.
#include "toggle_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

class RadioTest : public ToggleFixture {
 protected:
  // A group "g" with value `value` holding a column of radios "a", "b", "c" of `type`.
  void loadGroup(const std::string& value, const std::string& type = "radio", const std::string& extra = "") {
    loadView({R"({"i":"g","p":"v","t":"radiogroup","value":")" + value + R"(","c":["col"]})"},
             {R"({"i":"col","p":"g","n":"content","t":"column","c":["a","b","c"]})",
              R"({"i":"a","p":"col","t":")" + type + R"(","value":"a","label":"Apple")" + extra + "}",
              R"({"i":"b","p":"col","t":")" + type + R"(","value":"b","label":"Banana")" + extra + "}",
              R"({"i":"c","p":"col","t":")" + type + R"(","value":"c","label":"Cherry","disabled":"true")" + extra + "}"});
  }
  std::string selected() {
    std::string out;
    for (const char* id : {"a", "b", "c"})
      if (skin(id)->property("checked").toBool()) out += id;
    return out;
  }
};

TEST_F(RadioTest, TheGroupsValueSelectsARadioAndATapChoosesAnother) {
  for (const char* type : {"radio", "cupertinoradio"}) {
    SCOPED_TRACE(type);
    loadGroup("b", type);
    EXPECT_EQ(selected(), "b");
    click("a", {0.9, 0.5});  // on the label
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"update g value=a", "event g change a"}));
    EXPECT_EQ(selected(), "a");
    click("a");  // the selected radio again: nothing changes
    click("c");  // disabled
    EXPECT_TRUE(takeLog().empty());
    update("g", {{"value", "c"}});
    EXPECT_EQ(selected(), "c");
  }
}

TEST_F(RadioTest, AToggleableRadioClearsTheGroup) {
  loadGroup("a", "radio", R"(,"toggleable":"true")");
  click("a");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update g value=", "event g change "}));
  EXPECT_EQ(selected(), "");
  focus("b");
  takeLog();
  key(Qt::Key_Space);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update g value=b", "event g change b"}));
}

TEST_F(RadioTest, ArrowKeysMoveWithinTheGroupSkippingDisabledRadios) {
  struct Step {
    Qt::Key key;
    const char* focused;
    const char* value;
  };
  loadGroup("a");
  focus("a");
  takeLog();
  for (const Step& s : {Step{Qt::Key_Down, "b", "b"}, Step{Qt::Key_Down, "a", "a"}, Step{Qt::Key_Up, "b", "b"},
                        Step{Qt::Key_Left, "a", "a"}, Step{Qt::Key_Right, "b", "b"}}) {
    key(s.key);
    EXPECT_TRUE(skin(s.focused)->hasActiveFocus()) << s.focused;
    EXPECT_EQ(selected(), s.value);
  }
  const auto log = takeLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "event g change b"), 3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "event g change a"), 2);
}

TEST_F(RadioTest, MisplacedRadiosAndEmptyGroupsShowTheirErrors) {
  struct Case {
    std::vector<std::string> controls;
    const char* id;
    const char* message;
  };
  const Case cases[] = {
      {{R"({"i":"r","p":"v","t":"radio","value":"a"})"}, "r", "Radio control must be enclosed with RadioGroup."},
      {{R"({"i":"r","p":"v","t":"cupertinoradio","value":"a"})"}, "r",
       "CupertinoRadio control must be enclosed with RadioGroup."},
      {{R"({"i":"g","p":"v","t":"radiogroup"})"}, "g", "RadioGroup control does not have any content."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    loadView(c.controls);
    ASSERT_TRUE(element(c.id)->hasFailed());
    EXPECT_EQ(skin(c.id)->property("message").toString().toStdString(), c.message);
  }
}

}  // namespace
