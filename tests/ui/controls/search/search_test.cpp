// "searchbar" and "autocomplete" in a real window, driven by real clicks and keys: the view
// opened and closed by a tap, the keys, the back arrow and the server's "method" calls; the
// shared text written back before "change"; the server's echo never undoing newer typing; the
// autocomplete's client-side filter and its keyboard selection.
#include <QQuickItem>
#include <QTest>

#include "ui/controls/search/autocomplete_control.h"
#include "ui/controls/search/search_bar_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Event = RecordingBackend::Event;

// The item named `name` among the visual descendants of `root`.
QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = itemNamed(child, name)) return found;
  }
  return nullptr;
}

class SearchTest : public UiFixture {
 protected:
  SearchTest() { windowSize = QSize(480, 400); }

  // A search bar "sb" with `props` (JSON members) and two suggestions, without a slot name as
  // the kit sends them.
  void loadBar(const std::string& props = "") {
    loadView({R"({"i":"sb","p":"v","t":"searchbar")" + (props.empty() ? "" : "," + props) + R"(,"c":["s1","s2"]})"},
             {R"({"i":"s1","p":"sb","t":"text","value":"First"})", R"({"i":"s2","p":"sb","t":"text","value":"Second"})"});
  }
  SearchBarControl* bar() const { return dynamic_cast<SearchBarControl*>(element("sb")->behaviour()); }
  std::string value(const std::string& id = "sb") const { return store.state().control(id)->attrString("value", ""); }
  std::string method() const { return store.state().control("sb")->attrString("method", ""); }
  void typeText(const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(&window, *c);
  }
  void tapBar() { QTest::mouseClick(&window, Qt::LeftButton, {}, rectInWindow("sb").center().toPoint()); }
  // Sends a "method" call and lets the call run after the frame.
  void call(const std::string& json) {
    update("sb", {{"method", json}});
    QCoreApplication::processEvents();
    layout();
  }
  bool fieldFocused() const { return bar()->field() && bar()->field()->hasActiveFocus(); }
  size_t methodResets() const {
    size_t n = 0;
    for (const auto& line : backend.log) n += line == "update sb method=";
    return n;
  }
};

struct Step {
  std::string action;  // "tap", "focus" (the bar), "type:<text>", "escape", "outside" (a press below the view),
                       // "close", or a "method" call (JSON)
  bool open;           // the view afterwards
  std::string value;   // "value" afterwards
  std::string method = {};  // "method" afterwards
};
struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
  size_t methodResets;  // "method" reset to "" on the server
};

class SearchSequenceTest : public SearchTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SearchSequenceTest, OpensAndClosesTheView) {
  loadBar();
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(step.action);
    if (step.action == "tap") tapBar();
    else if (step.action.rfind("type:", 0) == 0) typeText(step.action.c_str() + 5);
    else if (step.action == "escape") QTest::keyClick(&window, Qt::Key_Escape);
    else if (step.action == "outside") QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, windowSize.height() - 10));
    else if (step.action == "focus") bar()->skinItem()->forceActiveFocus();
    else if (step.action == "close") bar()->closeView(true);
    else call(step.action);
    layout();
    EXPECT_EQ(bar()->isOpen(), step.open);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar()->viewItem()->isVisible() == step.open; }, 2000));
    EXPECT_EQ(value(), step.value);
    EXPECT_EQ(method(), step.method);
    // The field has the focus while the view is open; the bar takes it back when it closes.
    if (step.open) EXPECT_TRUE(QTest::qWaitFor([&] { return fieldFocused(); }, 2000));
    else EXPECT_FALSE(fieldFocused());
  }
  EXPECT_EQ(methodResets(), GetParam().methodResets);
}

const std::string kOpen = R"({"n":"openView","p":{}})";
const std::string kCloseWithText = R"({"n":"closeView","p":{"text":"abc"}})";
const std::string kClose = R"({"n":"closeView","p":{}})";
const std::string kOther = R"({"n":"nothing","p":{}})";

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchSequenceTest,
    ::testing::Values(
        SequenceCase{"TapOpensEscapeCloses", {{"tap", true, ""}, {"escape", false, ""}, {"tap", true, ""}}, 0},
        SequenceCase{"APressOutsideCloses", {{"tap", true, ""}, {"outside", false, ""}}, 0},
        SequenceCase{"TypingOnTheBarOpensAndTypes", {{"focus", false, ""}, {"type:ab", true, "ab"}, {"close", false, "ab"}}, 0},
        SequenceCase{"OpenViewOnceThenAgain",
                     {{kOpen, true, ""}, {"escape", false, ""}, {kOpen, true, ""}, {kOpen, true, ""}}, 3},
        SequenceCase{"CloseViewWithText", {{"tap", true, ""}, {kCloseWithText, false, "abc"}}, 1},
        SequenceCase{"CloseViewKeepsTheText", {{"tap", true, ""}, {"type:xy", true, "xy"}, {kClose, false, "xy"}}, 1},
        SequenceCase{"CloseViewWhileClosedOnlyResets", {{kCloseWithText, false, ""}}, 1},
        SequenceCase{"OtherMethodsAreIgnoredAndKept", {{kOther, false, "", kOther}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTest, TheViewShowsTheSuggestionsAndClosesOnTheBackArrow) {
  loadBar();
  tapBar();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bar()->viewItem()->isVisible(); }, 2000));
  waitForLayout();
  QQuickItem* view = bar()->viewItem();
  for (const char* id : {"s1", "s2"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(view->isAncestorOf(host(id))) << "a suggestion outside the view";
    EXPECT_GT(host(id)->height(), 0);
  }
  EXPECT_LT(rectInWindow("s1").bottom(), rectInWindow("s2").top() + 1);
  // The back arrow (the view's first button) closes the view and gives the bar the focus.
  QQuickItem* back = itemNamed(view, "back");
  ASSERT_TRUE(back);
  QTest::mouseClick(&window, Qt::LeftButton, {}, back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
  EXPECT_FALSE(bar()->isOpen());
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar()->skinItem()->hasActiveFocus(); }, 2000));
}

// Docked, the view starts at the bar and is as wide; full screen, it covers the window.
TEST_F(SearchTest, TheViewIsDockedAtTheBarOrCoversTheWindow) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    loadBar(full ? R"("fullscreen":"true")" : "");
    tapBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar()->viewItem()->isVisible(); }, 2000));
    waitForLayout();
    QQuickItem* view = bar()->viewItem();
    const QRectF seen = view->mapRectToScene(QRectF(QPointF(), view->size()));
    const QRectF barRect = rectInWindow("sb");
    if (full) {
      EXPECT_EQ(seen, QRectF(QPointF(), QSizeF(windowSize)));
    } else {
      EXPECT_EQ(seen.topLeft(), barRect.topLeft());
      EXPECT_EQ(seen.width(), barRect.width());
      EXPECT_GT(seen.height(), 56 + 2 * 20);  // the header and two suggestions
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(bar()->isOpen());
  }
}

TEST_F(SearchTest, TypingWritesTheValueBackThenSendsChangeAndEnterSubmits) {
  loadBar(R"("onchange":"true","onsubmit":"true","ontap":"true")");
  tapBar();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fieldFocused(); }, 2000));
  typeText("ab");
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(backend.log, (std::vector<std::string>{"event sb tap ", "update sb value=a", "event sb change a",
                                                    "update sb value=ab", "event sb change ab", "event sb submit ab"}));
}

// The server answers "a" with its echo, and the user goes on typing before the next frame: the
// field keeps "ab" (a synchronisation that compared the echo with the field's text after the
// frame would put "a" back). A value the field never sent replaces the text.
TEST_F(SearchTest, AStaleEchoNeverUndoesNewerTyping) {
  loadBar();
  tapBar();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fieldFocused(); }, 2000));
  typeText("a");
  store.dispatch(UpdateControlPropsAction{{{PropsUpdate{"sb", {{"value", "a"}}}}}});
  typeText("b");
  QCoreApplication::processEvents();
  layout();
  EXPECT_EQ(bar()->field()->property("text").toString(), QStringLiteral("ab"));
  EXPECT_EQ(value(), "ab");
  update("sb", {{"value", "xyz"}});
  EXPECT_EQ(bar()->field()->property("text").toString(), QStringLiteral("xyz"));
}

// ---- autocomplete -------------------------------------------------------------------------

class AutocompleteTest : public SearchTest {
 protected:
  void loadAutocomplete(const std::string& suggestions) {
    std::string quoted;
    for (char ch : suggestions) quoted += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    loadView({R"({"i":"ac","p":"v","t":"autocomplete","suggestions":")" + quoted + "\"}"});
    QTest::mouseClick(&window, Qt::LeftButton, {}, rectInWindow("ac").center().toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return skin("ac")->hasActiveFocus(); }, 2000));
    backend.log.clear();
    backend.events.clear();
  }
  AutoCompleteControl* autocomplete() const { return dynamic_cast<AutoCompleteControl*>(element("ac")->behaviour()); }
  std::vector<std::string> offered() const {
    std::vector<std::string> out;
    for (const auto& s : autocomplete()->offered()) out.push_back(s.key + "=" + s.value);
    return out;
  }
};

struct FilterCase {
  const char* name;
  std::string suggestions;  // JSON
  const char* typed;        // then Backspace this many times:
  int erased;
  std::vector<std::string> offered;  // "key=value"
};

class AutocompleteFilterTest : public AutocompleteTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(AutocompleteFilterTest, OffersTheSuggestionsWhoseKeyHoldsTheText) {
  loadAutocomplete(GetParam().suggestions);
  typeText(GetParam().typed);
  for (int i = 0; i < GetParam().erased; ++i) QTest::keyClick(&window, Qt::Key_Backspace);
  EXPECT_EQ(offered(), GetParam().offered);
  EXPECT_EQ(autocomplete()->isListOpen(), !GetParam().offered.empty());
}

const std::string kFruit = R"([{"key":"apple","value":"Apple"},{"key":"grape","value":"Grape"},{"key":"plum","value":"Plum"}])";

INSTANTIATE_TEST_SUITE_P(
    Cases, AutocompleteFilterTest,
    ::testing::Values(
        FilterCase{"ContainsInAnyCase", kFruit, "Ap", 0, {"apple=Apple", "grape=Grape"}},
        FilterCase{"EmptyTextOffersNothing", kFruit, "a", 1, {}},
        FilterCase{"NoMatch", kFruit, "x", 0, {}},
        FilterCase{"MissingKeyTakesTheValue", R"([{"value":"x"}])", "x", 0, {"x=x"}},
        FilterCase{"MissingValueTakesTheKey", R"([{"key":"xy"}])", "x", 0, {"xy=xy"}},
        FilterCase{"EmptyEntriesAreDropped", R"([{"key":""},{},{"key":"xa","value":""},"x"])", "x", 0, {"xa=xa"}},
        FilterCase{"NumbersBecomeText", R"([{"key":12,"value":3}])", "1", 0, {"12=3"}},
        FilterCase{"NotAnArrayOffersNothing", R"({"key":"x"})", "x", 0, {}},
        FilterCase{"NotJsonOffersNothing", "x", "x", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutocompleteTest, KeysMoveTheHighlightAndEnterChoosesOnce) {
  loadAutocomplete(kFruit);
  typeText("p");
  ASSERT_EQ(offered(), (std::vector<std::string>{"apple=Apple", "grape=Grape", "plum=Plum"}));
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) QTest::keyClick(&window, key);
  EXPECT_EQ(autocomplete()->highlighted(), 1);
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update ac value=p", "update ac value=Grape",
                                                    R"(event ac select {"key":"grape","value":"Grape"})"}));
  EXPECT_EQ(skin("ac")->property("text").toString(), QStringLiteral("Grape"));
  EXPECT_FALSE(autocomplete()->isListOpen());
  // Escape closes the list without a choice.
  backend.log.clear();
  QTest::keyClick(&window, Qt::Key_Backspace);
  ASSERT_TRUE(autocomplete()->isListOpen());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(autocomplete()->isListOpen());
  EXPECT_EQ(backend.log, std::vector<std::string>{"update ac value=Grap"});
  // A click on a row chooses it too.
  for (int i = 0; i < 3; ++i) QTest::keyClick(&window, Qt::Key_Backspace);
  ASSERT_EQ(offered(), std::vector<std::string>{"grape=Grape"});
  ASSERT_TRUE(autocomplete()->isListOpen());
  waitForLayout();
  QTest::qWait(50);
  backend.log.clear();
  const QRectF field = rectInWindow("ac");
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(int(field.left()) + 20, int(field.bottom()) + 8 + 24));
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update ac value=Grape",
                                                    R"(event ac select {"key":"grape","value":"Grape"})"}));
}

}  // namespace
