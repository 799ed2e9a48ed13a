// "semantics" and "semanticsservice" as assistive technology sees them through QAccessible: the
// node's role, name, description, value, states and actions for a table of annotations; the
// actions send their events; without "container" the texts go to the content's node; and an
// announcement shows a notification or alert node whose name is the message (the events the
// bus carries for it are checked on the real bus, tests/e2e/test_gestures_announce.py).
#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <functional>
#include <tuple>

#include "ui/controls/semantics/announcer.h"
#include "ui/controls/semantics/semantics_control.h"
#include "ui/controls/semantics/semantics_service_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// The content child "t" names itself "Inner text"; the container test relies on that name coming
// back once the annotation takes a node of its own.
const std::string kText = R"({"i":"t","p":"s","t":"text","n":"content","value":"Inner text"})";

class SemanticsTest : public UiFixture {
 protected:
  // `props` is spliced between the type and the child list, so it must be one or more JSON members
  // without braces. The view holds "s" with "t" as its only child. The events are cleared after
  // layout so that each row or action sees only what it caused.
  void mountSemantics(const std::string& props, const std::string& content = kText) {
    loadView({R"({"i":"s","p":"v","t":"semantics",)" + props + R"(,"c":["t"]})"}, {content});
    waitForLayout();
    backend.events.clear();
  }
  // The static_cast assumes the behaviour of "s" is a SemanticsControl. The interface returned is
  // whatever Qt's accessibility layer builds for the item that `node()` hands out.
  QAccessibleInterface* node() const {
    auto* behaviour = static_cast<SemanticsControl*>(element("s")->behaviour());
    return QAccessible::queryAccessibleInterface(behaviour->node());
  }
  // Gives an empty list when the node has no action interface, so rows without actions compare
  // equal to `{}`.
  static QStringList actions(QAccessibleInterface* node) {
    return node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
  }
};

// One annotation and what assistive technology should see for it. `states` is a predicate because
// each row checks only the flags it cares about, and `actions` is compared as an ordered list.
struct NodeRow {
  const char* name;
  std::string props;
  QAccessible::Role role;
  QString label, description, value;
  std::function<bool(const QAccessible::State&)> states;
  QStringList actions;
};

// The last row shows that the action order is fixed by the control, not by the props:
// "onlongpress" comes last in the props but "Long Press" is expected first.
TEST_F(SemanticsTest, PropertiesBecomeTheNodesRoleTextsStatesAndActions) {
  using S = QAccessible::State;
  const std::vector<NodeRow> rows = {
      {"a labelled group", R"("container":"true","label":"Totals","hint":"Sums of the month")",
       QAccessible::StaticText, "Totals", "Sums of the month", "", [](const S& s) { return !s.checkable && !s.disabled; },
       {}},
      {"a button", R"("container":"true","label":"Send","button":"true","onclick":"true","ontaphint":"Sends it")",
       QAccessible::Button, "Send", "", "", [](const S&) { return true; }, {"Press"}},
      {"a slider with value", R"("container":"true","label":"Volume","slider":"true","value":"40%","onincrease":"true","ondecrease":"true")",
       QAccessible::Slider, "Volume", "", "40%", [](const S&) { return true; }, {"Increase", "Decrease"}},
      {"a checked toggle", R"("container":"true","label":"Wi-Fi","toggled":"true")", QAccessible::CheckBox, "Wi-Fi", "",
       "", [](const S& s) { return s.checkable && s.checked; }, {}},
      {"an unchecked box", R"("container":"true","label":"Agree","checked":"false")", QAccessible::CheckBox, "Agree", "",
       "", [](const S& s) { return s.checkable && !s.checked; }, {}},
      {"a header", R"("container":"true","label":"Chapter 1","header":"true","tooltip":"First")", QAccessible::Heading,
       "Chapter 1", "First", "", [](const S&) { return true; }, {}},
      {"a read-only obscured field", R"("container":"true","textfield":"true","readonly":"true","obscured":"true","multiline":"true")",
       QAccessible::EditableText, "", "", "", [](const S& s) { return s.readOnly && s.passwordEdit && s.multiLine; },
       {}},
      {"selected and expanded", R"("container":"true","label":"Row","selected":"true","expanded":"false")",
       QAccessible::StaticText, "Row", "", "", [](const S& s) { return s.selected && s.expandable && !s.expanded; }, {}},
      {"disabled", R"("container":"true","label":"Off","disabled":"true")", QAccessible::StaticText, "Off", "", "",
       [](const S& s) { return s.disabled; }, {}},
      {"scrolling and editing actions",
       R"("container":"true","onscrollup":"true","onscrollleft":"true","oncopy":"true","onpaste":"true","ondismiss":"true","onlongpress":"true")",
       QAccessible::Grouping, "", "", "", [](const S&) { return true; },
       {"Long Press", "Dismiss", "Scroll Left", "Scroll Up", "Copy", "Paste"}},
  };
  // Each row remounts "s" with its own props through `loadView`, so no state carries over from the
  // previous row.
  for (const NodeRow& row : rows) {
    SCOPED_TRACE(row.name);
    mountSemantics(row.props);
    ASSERT_FALSE(element("s")->hasFailed());
    QAccessibleInterface* n = node();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->role(), row.role);
    EXPECT_EQ(n->text(QAccessible::Name), row.label);
    EXPECT_EQ(n->text(QAccessible::Description), row.description);
    // The value is checked only when the row gives one; the other rows leave it unconstrained.
    if (!row.value.isEmpty()) EXPECT_EQ(n->text(QAccessible::Value), row.value);
    EXPECT_TRUE(row.states(n->state()));
    EXPECT_EQ(actions(n), row.actions);
  }
}

TEST_F(SemanticsTest, ActionsSendTheirEvents) {
  // Each tuple holds the subscription prop, the action name Qt exposes, the event name sent, and
  // the event data. The names are not uniform ("scrollUp" next to "long_press"), and only the
  // cursor-movement action carries data ("false").
  const std::vector<std::tuple<std::string, QString, std::string, std::string>> rows = {
      {"onclick", "Press", "click", ""},
      {"onscrollup", "Scroll Up", "scrollUp", ""},
      {"onscrollright", "Scroll Right", "scrollRight", ""},
      {"onlongpress", "Long Press", "long_press", ""},
      {"oncut", "Cut", "cut", ""},
      {"onmovecursorforwardbycharacter", "Move Cursor Forward By Character", "move_cursor_forward_by_character", "false"},
  };
  for (const auto& [subscription, action, event, data] : rows) {
    SCOPED_TRACE(subscription);
    mountSemantics(R"("container":"true","label":"Target",")" + subscription + R"(":"true")");
    node()->actionInterface()->doAction(action);
    // Exactly one event per action, from "s", with no extra events from mounting since
    // `mountSemantics` cleared them.
    EXPECT_EQ(backend.events, (std::vector<RecordingBackend::Event>{{"s", event, data}}));
  }
  // No subscription: no actions, and an action asked for anyway does nothing.
  mountSemantics(R"("container":"true","label":"Target")");
  EXPECT_TRUE(actions(node()).isEmpty());
  // An action interface still exists without subscriptions, so `doAction` can be called and must
  // send nothing.
  node()->actionInterface()->doAction("Press");
  EXPECT_TRUE(backend.events.empty());
}

TEST_F(SemanticsTest, WithoutContainerTheContentsNodeTakesTheTexts) {
  mountSemantics(R"("container":"false","label":"Greeting","hint":"Says hello","header":"true")");
  // Without "container", "s" has no name of its own; the label, hint and header go to the
  // content's node instead.
  EXPECT_TRUE(node()->text(QAccessible::Name).isEmpty()) << "no node of its own";
  EXPECT_NE(node()->role(), QAccessible::Heading);
  QQuickItem* text = skin("t");
  EXPECT_EQ(accessibleRole(text), QAccessible::Heading);
  EXPECT_EQ(accessibleName(text), "Greeting");
  // A change of the annotation alone reaches the content's node.
  update("s", {{"label", "Welcome"}});
  // Only the annotation changed, and the content's node follows it without a remount.
  EXPECT_EQ(accessibleName(text), "Welcome");
  // With "container" the annotation is the node, and the content keeps its own.
  update("s", {{"container", "true"}});
  EXPECT_EQ(node()->role(), QAccessible::Heading);
  EXPECT_EQ(accessibleName(text), "Inner text");
}

// An annotation with no "container" prop marks the element as failed; adding the prop later clears
// the failure without reloading the view.
TEST_F(SemanticsTest, AMissingContainerFailsTheBuild) {
  mountSemantics(R"("label":"Nothing")");
  EXPECT_TRUE(element("s")->hasFailed());
  update("s", {{"container", "true"}});
  EXPECT_FALSE(element("s")->hasFailed());
}

// ---- the announcement service ------------------------------------------------------------

class AnnouncementTest : public UiFixture {
 protected:
  // The service element "svc" is mounted before every test, which registers its method handler
  // under "svc" in the backend.
  void SetUp() override {
    UiFixture::SetUp();
    loadView({R"({"i":"svc","p":"v","t":"semanticsservice"})"});
  }
  Announcer* announcer() const { return static_cast<SemanticsServiceControl*>(element("svc")->behaviour())->announcer(); }
  // Calls the registered handler directly. "unanswered" tells a callback that never ran apart from
  // a null answer. The result is captured by reference, so the handler must answer before
  // returning for the value to be seen. The callback's second argument is ignored here.
  std::optional<std::string> call(const std::string& method, StringPairs arguments) {
    std::optional<std::string> result = "unanswered";
    backend.methods.at("svc")(method, arguments, [&](std::optional<std::string> r, std::optional<std::string>) { result = r; });
    return result;
  }
};

TEST_F(AnnouncementTest, AnnouncementsShowAsNotificationsOrAlerts) {
  struct Row {
    std::string method;
    StringPairs arguments;
    QAccessible::Role role;
    QString name;
  };
  // The expected name for an "rtl" message is the text wrapped between these two code points.
  const QString rtl = QChar(0x2067) + QString("שלום") + QChar(0x2069);
  // The rows show the parsing rules. "ASSERTIVE" gives an alert, so assertiveness ignores case,
  // and an unknown value like "loud" falls back to a notification. "rtl" must be exactly "true":
  // "True" leaves the text unwrapped. A missing message is shown as "null", and tooltips are
  // announced the same way.
  const std::vector<Row> rows = {
      {"announce_message", {{"message", "Saved"}}, QAccessible::Notification, "Saved"},
      {"announce_message", {{"message", "Lost"}, {"assertiveness", "ASSERTIVE"}}, QAccessible::AlertMessage, "Lost"},
      {"announce_message", {{"message", "Soft"}, {"assertiveness", "loud"}}, QAccessible::Notification, "Soft"},
      {"announce_message", {{"message", "שלום"}, {"rtl", "true"}}, QAccessible::Notification, rtl},
      {"announce_message", {{"message", "Left"}, {"rtl", "True"}}, QAccessible::Notification, "Left"},
      {"announce_message", {}, QAccessible::Notification, "null"},
      {"announce_tooltip", {{"message", "Tip"}}, QAccessible::Notification, "Tip"},
  };
  EXPECT_FALSE(announcer()->isVisible()) << "nothing to say yet";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name.toStdString());
    // Every announcement method answers with no value, which the handler reports as
    // `std::nullopt`.
    EXPECT_EQ(call(row.method, row.arguments), std::nullopt);  // answered "null"
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(announcer());
    EXPECT_EQ(node->role(), row.role);
    EXPECT_EQ(node->text(QAccessible::Name), row.name);
    // Each announcement leaves the announcer visible, after the check before the loop confirmed it
    // starts hidden.
    EXPECT_FALSE(node->state().invisible);
  }
  // Other methods are ignored, and still answered.
  const int count = announcer()->count();
  EXPECT_EQ(call("vibrate", {}), std::nullopt);
  EXPECT_EQ(announcer()->count(), count);
}

TEST_F(AnnouncementTest, TheHandlerOutlivesItsElementSafely) {
  // The handler is copied out of the backend before the element goes, so it can still be invoked
  // after `remove`.
  MethodHandler handler = backend.methods.at("svc");
  remove({"svc"});
  bool answered = false;
  // A late call after removal must still reach its callback rather than leave the caller
  // unanswered.
  handler("announce_message", {{"message", "late"}}, [&](auto, auto) { answered = true; });
  EXPECT_TRUE(answered);
}

}  // namespace
