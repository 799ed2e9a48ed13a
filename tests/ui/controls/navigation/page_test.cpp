// The page and its views: focus scopes, Tab through the controls in tree order, and the page's
// keyboard events.
#include <QJsonDocument>
#include <QJsonObject>

#include "ui/controls/navigation/keyboard_events.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

class PageTest : public UiFixture {};

// Loads a clickable container "a" holding a text, then a row of two fixed-size clickable
// containers "b" and "c"; the text takes no focus, so the Tab chain holds just the three
// containers in tree order.
TEST_F(PageTest, PageAndViewsAreFocusScopesAndTabFollowsTheTree) {
  loadView({R"({"i":"a","p":"v","t":"container","onclick":"true","c":["at"]})",
            R"({"i":"r","p":"v","t":"row","c":["b","c"]})"},
           {R"({"i":"at","p":"a","t":"text","n":"content","value":"First"})",
            R"({"i":"b","p":"r","t":"container","onclick":"true","width":"40","height":"20"})",
            R"({"i":"c","p":"r","t":"container","onclick":"true","width":"40","height":"20"})"});
  EXPECT_TRUE(host("page")->flags() & QQuickItem::ItemIsFocusScope);
  EXPECT_TRUE(host("v")->flags() & QQuickItem::ItemIsFocusScope);
  std::vector<std::string> visited;
  // Each Tab press records whichever of the three containers holds focus. If a press landed on any
  // other item, nothing would be recorded and the list would come out shorter than four.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(&window, Qt::Key_Tab);
    for (const char* id : {"a", "b", "c"})
      if (skin(id)->hasActiveFocus()) visited.push_back(id);
  }
  // The fourth Tab wraps from "c" back to "a": focus cycles inside the page's scope and does not
  // leave the window.
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "b", "c", "a"}));
  // From "a", Shift+Tab goes backwards and wraps round to "c", the last control in tree order.
  QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(skin("c")->hasActiveFocus());
  // A container that can no longer be clicked leaves the Tab order.
  update("b", {{"onclick", ""}});
  // With "b" gone, Tab from "c" wraps to "a", and the next Tab skips straight to "c".
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(skin("a")->hasActiveFocus());
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_TRUE(skin("c")->hasActiveFocus());
}

TEST_F(PageTest, KeyboardEventsOnceSwitchedOnStayOn) {
  loadView({R"({"i":"t","p":"v","t":"text","value":"keys"})"});
  // Collects the page's "keyboard_event" payloads, in arrival order, from everything the backend
  // recorded.
  auto keyEvents = [&] {
    std::vector<std::string> data;
    for (const auto& e : backend.events)
      if (e.id == "page" && e.name == "keyboard_event") data.push_back(e.data);
    return data;
  };
  // "onkeyboardevent" is not set yet, so this press sends nothing.
  QTest::keyClick(&window, Qt::Key_A);
  EXPECT_TRUE(keyEvents().empty());
  update("page", {{"onkeyboardevent", "true"}});
  QTest::keyClick(&window, Qt::Key_Shift);  // a modifier alone says nothing
  QTest::keyClick(&window, Qt::Key_A, Qt::ShiftModifier);
  QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
  // Setting the property back to false does not stop the events: the F5 pressed after it still
  // arrives.
  update("page", {{"onkeyboardevent", "false"}});
  QTest::keyClick(&window, Qt::Key_F5);
  // The lone Shift and the first A are missing; only Shift+A, Ctrl+Alt+Left and F5 remain. Each
  // payload carries all four modifier flags.
  EXPECT_EQ(keyEvents(), (std::vector<std::string>{
                             R"({"key":"A","shift":true,"ctrl":false,"alt":false,"meta":false})",
                             R"({"key":"Arrow Left","shift":false,"ctrl":true,"alt":true,"meta":false})",
                             R"({"key":"F5","shift":false,"ctrl":false,"alt":false,"meta":false})"}));
}

// A letter's label is its text upper-cased (ä gives Ä), and a named key is spelled out (Return
// gives "Enter"). Space keeps " ", and a modifier key on its own gives an empty label.
TEST(KeyLabels, NamesAndCharacters) {
  struct Case {
    int key;
    QString text;
    QString label;
  } cases[] = {
      {Qt::Key_A, "a", "A"},           {Qt::Key_5, "5", "5"},          {Qt::Key_Comma, ",", ","},
      {Qt::Key_Return, "\r", "Enter"}, {Qt::Key_Escape, "", "Escape"}, {Qt::Key_Space, " ", " "},
      {Qt::Key_PageDown, "", "Page Down"}, {Qt::Key_F12, "", "F12"}, {Qt::Key_Control, "", ""},
      {Qt::Key_Meta, "", ""},          {Qt::Key_Adiaeresis, "ä", "Ä"},
  };
  // Streaming the key code names the failing case.
  for (const auto& c : cases) EXPECT_EQ(keyLabel(c.key, c.text), c.label) << c.key;
}

}  // namespace
