// "textfield", "cupertinotextfield" and "dropdown" in a real window, typed into with real key
// events: what they write back and send, in order; the formatters (also around input-method
// composition); the server's echo; focus requests and window activation; the mends; the
// accessibility tree.
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QTest>

#include "ui/controls/text_input/dropdown_control.h"
#include "ui/controls/text_input/text_field_control.h"
#include "ui/controls/text_input/text_formatters.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Event = RecordingBackend::Event;

// Fixture for one editable field "f" beside a plain field "g". Its helpers read back three things:
// what the editor item shows, what was sent to the recording backend, and what the store holds.
class TextFieldTest : public UiFixture {
 protected:
  // One text field "f" with `props` (JSON members), plus a second plain field "g".
  void loadField(const std::string& props, const std::string& type = "textfield") {
    // Builds the first element's JSON by splicing `type` and `props` in. For example,
    // `"onchange":"true"` gives {"i":"f","p":"v","t":"textfield","onchange":"true"}. An empty
    // `props` adds no comma, so `props` must be bare JSON members without braces.
    loadView({R"({"i":"f","p":"v","t":")" + type + "\"" + (props.empty() ? "" : "," + props) + "}",
              R"({"i":"g","p":"v","t":"textfield"})"});
  }
  // The editor item is the skin that the fixture holds for the element id, so properties such as
  // text, cursorPosition and echoMode are read from it directly.
  QQuickItem* editor(const std::string& id = "f") const { return skin(id); }
  void focusField(const std::string& id = "f") {
    // Clicks the centre of the field's rectangle in window coordinates, the way a person would,
    // rather than forcing focus.
    QTest::mouseClick(&window, Qt::LeftButton, {}, rectInWindow(id).center().toPoint());
    // Focus can arrive after the click returns, so this polls for up to two seconds. ASSERT only
    // ends this helper, not the test that called it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor(id)->hasActiveFocus(); }, 2000));
    // The click itself records focus and blur events and possibly updates. Clearing both here
    // means later expectations see only what the test's own input caused.
    backend.events.clear();
    backend.updates.clear();
  }
  // Types `text` key by key into the window's focus item.
  void typeText(const char* text) {
    // Sends one key click per char until the terminating null, so an empty string sends nothing.
    // Each char is passed to QTest as a key, which is why the typed cases use plain ASCII.
    for (const char* c = text; *c; ++c) QTest::keyClick(&window, *c);
  }
  QString text(const std::string& id = "f") const { return editor(id)->property("text").toString(); }
  // Gathers every "value" property from the recorded updates, in the order they were written back.
  // Updates that carry no value add nothing.
  std::vector<std::string> updatedValues() const {
    std::vector<std::string> values;
    for (const auto& u : backend.updates)
      for (const auto& [key, value] : u.props)
        if (key == "value") values.push_back(value);
    return values;
  }
  // Filters the recorded events by name and keeps their order. Tests use it to ignore focus and
  // blur traffic.
  std::vector<Event> eventsNamed(const std::string& name) const {
    std::vector<Event> out;
    for (const auto& e : backend.events)
      if (e.name == name) out.push_back(e);
    return out;
  }
};

// Typing writes the text back after every keystroke in both cases. A "change" event is sent per
// keystroke only when "onchange" is set, and the store ends with the full text either way.
TEST_F(TextFieldTest, TypingWritesBackEachTextAndSendsChangeOnlyWhenAsked) {
  for (const bool onChange : {false, true}) {
    // SCOPED_TRACE tags each failure with the loop's case, because both passes run the same
    // expectations.
    SCOPED_TRACE(onChange);
    // Reloading the view on each pass starts the second case with a fresh field.
    loadField(onChange ? R"("onchange":"true")" : "");
    focusField();
    typeText("abc");
    EXPECT_EQ(updatedValues(), (std::vector<std::string>{"a", "ab", "abc"}));
    const std::vector<Event> changes = onChange ? std::vector<Event>{{"f", "change", "a"}, {"f", "change", "ab"}, {"f", "change", "abc"}}
                                                : std::vector<Event>{};
    EXPECT_EQ(eventsNamed("change"), changes);
    EXPECT_EQ(store.state().control("f")->attrString("value", ""), "abc");
  }
}

// One Enter-key scenario: the keys are a, then Return with `modifiers`, then b.
struct EnterCase {
  const char* name;
  std::string props;
  Qt::KeyboardModifiers modifiers;
  // The expected value is "ab" when Return submitted and "a\nb" when it broke the line.
  std::string value;  // after a, the key, b
  // The number of "submit" events expected from the single Return press.
  size_t submits;
};

class EnterTest : public TextFieldTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, SubmitsOrBreaksTheLine) {
  loadField(GetParam().props);
  focusField();
  QTest::keyClick(&window, Qt::Key_A);
  QTest::keyClick(&window, Qt::Key_Return, GetParam().modifiers);
  QTest::keyClick(&window, Qt::Key_B);
  EXPECT_EQ(store.state().control("f")->attrString("value", ""), GetParam().value);
  EXPECT_EQ(eventsNamed("submit").size(), GetParam().submits);
  // Every submit comes from "f" and carries empty data; the text travels in the value write-back
  // instead.
  for (const auto& e : eventsNamed("submit")) EXPECT_EQ(e, (Event{"f", "submit", ""}));
}

// With "shiftenter", plain Return submits and Shift+Return breaks the line. "password" keeps the
// field on one line even with "multiline" set. The last lambda turns each case's name into the
// test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnterTest,
    ::testing::Values(EnterCase{"SingleLine", "", Qt::NoModifier, "ab", 1},
                      EnterCase{"Multiline", R"("multiline":"true")", Qt::NoModifier, "a\nb", 0},
                      EnterCase{"ShiftEnterSubmitsOnEnter", R"("shiftenter":"true")", Qt::NoModifier, "ab", 1},
                      EnterCase{"ShiftEnterBreaksOnShiftEnter", R"("shiftenter":"true")", Qt::ShiftModifier, "a\nb", 0},
                      EnterCase{"PasswordIsOneLine", R"("password":"true","multiline":"true")", Qt::NoModifier, "ab", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One formatter scenario: field props, the chars typed, and the text expected afterwards.
struct FormatCase {
  const char* name;
  std::string props;
  const char* typed;
  std::string value;
};

class FormatTest : public TextFieldTest, public ::testing::WithParamInterface<FormatCase> {};

// Checks the editor's shown text and the stored value separately, so a format that reaches only
// one side fails.
TEST_P(FormatTest, FormatsEachEdit) {
  loadField(GetParam().props);
  focusField();
  typeText(GetParam().typed);
  EXPECT_EQ(text().toStdString(), GetParam().value);
  EXPECT_EQ(store.state().control("f")->attrString("value", ""), GetParam().value);
}

// Reading the expectations: an allow filter keeps matching chars, so "a1b2" becomes "12". A deny
// filter swaps each match for the replacement, so "aca" becomes "bcb". A "null" filter or an empty
// pattern keeps everything. Words collapses the run of spaces, and maxlength 3 drops the fourth
// key.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTest,
    ::testing::Values(
        FormatCase{"AllowDigits", R"("inputfilter":"{\"regex_string\":\"[0-9]\"}")", "a1b2", "12"},
        FormatCase{"DenyReplaces", R"("inputfilter":"{\"allow\":false,\"regex_string\":\"a\",\"replacement_string\":\"b\"}")", "aca", "bcb"},
        FormatCase{"NullFilterKeepsAll", R"("inputfilter":"null")", "ab", "ab"},
        FormatCase{"EmptyPatternKeepsAll", R"("inputfilter":"{\"regex_string\":\"\"}")", "ab", "ab"},
        FormatCase{"Words", R"("capitalization":"words")", "hello   world", "Hello World"},
        FormatCase{"Sentences", R"("capitalization":"sentences")", "hi. there", "Hi. There"},
        FormatCase{"Characters", R"("capitalization":"characters")", "ab", "AB"},
        FormatCase{"MaxLength", R"("maxlength":"3")", "abcd", "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

// Composition text is neither formatted nor written back. Only the committed string passes through
// the filter and capitalization, as a single update.
TEST_F(TextFieldTest, CompositionIsNotFormattedAndTheCommittedTextIs) {
  loadField(R"("capitalization":"characters","inputfilter":"{\"regex_string\":\"[a-z]\"}")");
  focusField();
  // A pre-edit of "a1" with no attributes; the digit would be filtered out if formatting applied
  // to composition.
  QInputMethodEvent preedit(QStringLiteral("a1"), {});
  QCoreApplication::sendEvent(editor(), &preedit);
  EXPECT_TRUE(updatedValues().empty()) << "composition was written back";
  EXPECT_EQ(editor()->property("preeditText").toString(), QStringLiteral("a1"));
  // An empty pre-edit together with a commit string ends the composition. The commit "a1b" then
  // loses the digit to the [a-z] filter and is upper-cased to "AB".
  QInputMethodEvent commit(QString(), {});
  commit.setCommitString(QStringLiteral("a1b"));
  QCoreApplication::sendEvent(editor(), &commit);
  EXPECT_EQ(text(), QStringLiteral("AB"));
  EXPECT_EQ(updatedValues(), std::vector<std::string>{"AB"});
}

// After "abcd" the caret is at 4. Left moves it to 3, and Shift+Left selects back to 2, so the
// selection is "c" and the caret is at 2. An echo of the same value must keep both, while a
// different value replaces the text.
TEST_F(TextFieldTest, TheServersEchoKeepsCaretAndSelectionANewValueReplacesTheText) {
  loadField("");
  focusField();
  typeText("abcd");
  QTest::keyClick(&window, Qt::Key_Left);
  QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier);
  update("f", {{"value", "abcd"}});
  EXPECT_EQ(editor()->property("cursorPosition").toInt(), 2);
  EXPECT_EQ(editor()->property("selectedText").toString(), QStringLiteral("c"));
  update("f", {{"value", "xyz"}});
  EXPECT_EQ(text(), QStringLiteral("xyz"));
}

// Runs for both field types. Clicking the eye switches echoMode from 2 to 0 and changes the icon's
// glyph.
TEST_F(TextFieldTest, PasswordRevealToggles) {
  for (const char* type : {"textfield", "cupertinotextfield"}) {
    SCOPED_TRACE(type);
    loadField(R"("password":"true","canrevealpassword":"true","value":"secret")", type);
    layout();
    EXPECT_EQ(editor()->property("echoMode").toInt(), 2);  // Password
    QQuickItem* eye = editor()->findChild<QQuickItem*>("suffixIcon");
    ASSERT_TRUE(eye && eye->isVisible());
    const QString masked = eye->property("glyph").toString();
    // Clicks the eye's centre after mapping it from item to scene coordinates, which for this
    // window are also window coordinates.
    QTest::mouseClick(&window, Qt::LeftButton, {}, eye->mapToScene(QPointF(eye->width() / 2, eye->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor()->property("echoMode").toInt() == 0; }, 2000));
    EXPECT_NE(eye->property("glyph").toString(), masked);
  }
  // With "suffixicon" set, the reveal toggle is expected to be off in the decoration map.
  loadField(R"("password":"true","canrevealpassword":"true","suffixicon":"search")");
  EXPECT_FALSE(editor()->property("decoration").toMap().value("revealToggle").toBool()) << "a suffix icon hides the toggle";
}

// "focus" works as a request token. Autofocus takes focus on load, each new token value takes it
// once, and repeating the same token does not take it again, even when another property changes in
// the same update.
TEST_F(TextFieldTest, FocusIsRequestedOncePerValueAndByAutofocus) {
  loadField(R"("autofocus":"true")");
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor("f")->hasActiveFocus(); }, 2000));
  focusField("g");
  update("f", {{"focus", "1"}});
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor("f")->hasActiveFocus(); }, 2000));
  focusField("g");
  update("f", {{"focus", "1"}, {"label", "again"}});
  // A short wait gives a wrongful refocus time to happen before checking that "g" still has focus.
  QTest::qWait(50);
  EXPECT_TRUE(editor("g")->hasActiveFocus()) << "the same request again took the focus";
  update("f", {{"focus", "2"}});
  EXPECT_TRUE(QTest::qWaitFor([&] { return editor("f")->hasActiveFocus(); }, 2000));
}

// Moving focus between fields sends blur on the old field before focus on the new one. Losing and
// regaining window activation moves no field focus, so it must send nothing.
TEST_F(TextFieldTest, FocusAndBlurFollowFocusMovesNotWindowActivation) {
  loadField("");
  focusField("g");
  QTest::mouseClick(&window, Qt::LeftButton, {}, rectInWindow("f").center().toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor("f")->hasActiveFocus(); }, 2000));
  EXPECT_EQ(backend.events, (std::vector<Event>{{"g", "blur", ""}, {"f", "focus", ""}}));
  backend.events.clear();
  // A second window exists only to take activation away from the test window and give it back.
  QQuickWindow other;
  other.resize(100, 100);
  other.show();
  other.requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window.requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor("f")->hasActiveFocus(); }, 2000));
  EXPECT_TRUE(backend.events.empty()) << backend.events.size() << " events, first " << backend.events.front().name;
}

// The pattern "[a-" does not compile. The element is expected to fail, and its skin shows a
// message that names inputFilter.
TEST_F(TextFieldTest, AnInvalidPatternShowsTheErrorBox) {
  loadView({R"({"i":"f","p":"v","t":"textfield","inputfilter":"{\"regex_string\":\"[a-\"}"})"});
  ASSERT_TRUE(element("f")->hasFailed());
  EXPECT_NE(skin("f")->property("message").toString().indexOf("inputFilter"), -1);
}

// On a macOS page an adaptive field keeps the TextFieldControl behaviour but gets the iOS-style
// skin, where the label becomes a placeholder. Turning adaptive off brings back a decoration with
// a "label" entry.
TEST_F(TextFieldTest, TheAdaptiveFieldOnMacOSIsTheIOSStyledSkinOfTheSameBehaviour) {
  load({R"({"i":"page","p":"","t":"page","platform":"macos","c":["v"]})",
        R"({"i":"v","p":"page","t":"view","padding":"0","c":["f"]})",
        R"({"i":"f","p":"v","t":"textfield","adaptive":"true","label":"Name"})"});
  ASSERT_NE(dynamic_cast<TextFieldControl*>(element("f")->behaviour()), nullptr);
  EXPECT_EQ(editor()->property("decoration").toMap().value("placeholder").toString(), QStringLiteral("Name"));
  update("f", {{"adaptive", "false"}});
  EXPECT_TRUE(editor()->property("decoration").toMap().contains("label")) << "the Material skin again";
}

TEST_F(TextFieldTest, AccessibleAsEditableTextNamedByItsLabel) {
  loadField(R"("label":"Name","value":"Ada")");
  focusField();
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(editor());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::EditableText);
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Name"));
  EXPECT_EQ(node->text(QAccessible::Value), QStringLiteral("Ada"));
  EXPECT_TRUE(node->state().focused);
}

// Prefix and suffix controls stand beside the editor, centred on its line, and make room for
// themselves; each design shows them when it says.
struct AffixCase {
  // Case name, used as the test name.
  const char* name;
  // Element type under test: textfield, cupertinotextfield or dropdown.
  std::string type;
  std::string props;
  bool shownUnfocused;  // before the field takes the focus (a Material label not yet floating hides them)
};

class AffixTest : public TextFieldTest, public ::testing::WithParamInterface<AffixCase> {};

// Children named "prefix" and "suffix" get a host beside the editor. "x" is a second prefix, so it
// gets no host while "pre" is visible.
TEST_P(AffixTest, StandBesideTheEditorAndMakeRoom) {
  const AffixCase& param = GetParam();
  load({R"({"i":"page","p":"","t":"page","platform":"macos","c":["v"]})",
        R"({"i":"v","p":"page","t":"view","padding":"0","c":["f"]})",
        R"({"i":"f","p":"v","t":")" + param.type + R"(","c":["pre","suf","x"],)" + param.props + "}",
        R"({"i":"pre","p":"f","t":"icon","n":"prefix","name":"search","size":"32"})",
        R"({"i":"suf","p":"f","t":"text","n":"suffix","value":"kg"})",
        R"({"i":"x","p":"f","t":"text","n":"prefix","value":"a second prefix is ignored"})"});
  ASSERT_NE(host("pre"), nullptr);
  ASSERT_NE(host("suf"), nullptr);
  EXPECT_EQ(host("x"), nullptr);
  EXPECT_EQ(host("pre")->isVisible(), param.shownUnfocused);
  // A dropdown is focused with a Tab reason rather than a click, because a click on a dropdown
  // opens its list.
  if (param.type == "dropdown") {
    skin("f")->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return skin("f")->hasActiveFocus(); }, 2000));
  } else {
    focusField();
  }
  waitForLayout();
  ASSERT_TRUE(host("pre")->isVisible());
  ASSERT_TRUE(host("suf")->isVisible());
  const QRectF field = rectInWindow("f"), prefix = rectInWindow("pre"), suffix = rectInWindow("suf");
  QQuickItem* editorItem = skin("f");
  // The text area's left and right edges are the field's edges minus the editor's paddings. The
  // prefix must sit between the field's left edge and the text, and the suffix between the text
  // and the field's right edge.
  const double textLeft = field.left() + editorItem->property("leftPadding").toDouble();
  const double textRight = field.right() - editorItem->property("rightPadding").toDouble();
  EXPECT_GE(prefix.left(), field.left());
  EXPECT_LE(prefix.right(), textLeft);
  EXPECT_GE(suffix.left(), textRight);
  EXPECT_LE(suffix.right(), field.right());
  // The line centre is the top padding plus half the space left between the paddings. For example,
  // top 0, height 56, paddings 16 and 8 give 16 + (56 − 24) / 2 = 32. Both affixes must be within
  // 2 pixels of it.
  const double lineCentre = field.top() + editorItem->property("topPadding").toDouble()
                            + (field.height() - editorItem->property("topPadding").toDouble()
                               - editorItem->property("bottomPadding").toDouble()) / 2;
  EXPECT_NEAR(prefix.center().y(), lineCentre, 2.0);
  EXPECT_NEAR(suffix.center().y(), lineCentre, 2.0);
  EXPECT_GE(prefix.height(), 32);
  EXPECT_GE(field.height(), prefix.height()) << "the 32-pixel icon fits in the field";
  // The next visible prefix takes a hidden one's place; without any the editor takes the room back.
  const double withIcon = editorItem->property("leftPadding").toDouble();
  // Hiding "pre" removes its host and lets "x" take the prefix slot. The padding grows, since the
  // text "x" is wider than the icon.
  update("pre", {{"visible", "false"}});
  waitForLayout();
  EXPECT_EQ(host("pre"), nullptr);
  ASSERT_NE(host("x"), nullptr);
  EXPECT_GT(editorItem->property("leftPadding").toDouble(), withIcon + 20) << "the text is wider than the icon";
  EXPECT_LE(rectInWindow("x").right(), field.left() + editorItem->property("leftPadding").toDouble());
  // With no visible prefix left, the padding must drop below the icon-era padding minus the icon's
  // width.
  update("x", {{"visible", "false"}});
  waitForLayout();
  EXPECT_LT(editorItem->property("leftPadding").toDouble(), withIcon - prefix.width());
}

// A Material label that is not yet floating, or Cupertino's "editing" visibility mode, hides the
// affixes until the field has focus. Fields without a label, and multiline areas, show them from
// the start.
INSTANTIATE_TEST_SUITE_P(
    Fields, AffixTest,
    ::testing::Values(AffixCase{"Material", "textfield", R"("label":"Weight")", false},
                      AffixCase{"MaterialWithoutLabel", "textfield", R"("hinttext":"Weight")", true},
                      AffixCase{"MaterialArea", "textfield", R"("multiline":"true")", true},
                      AffixCase{"Cupertino", "cupertinotextfield", R"("prefixvisibilitymode":"editing")", false},
                      AffixCase{"CupertinoArea", "cupertinotextfield", R"("multiline":"true")", true},
                      AffixCase{"Dropdown", "dropdown", R"("label":"Weight")", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- dropdown ---------------------------------------------------------------------------------

class DropdownTest : public TextFieldTest {
 protected:
  // Four options, passed as a second list: "de" is disabled, and "fr" appears twice, the second
  // time as "France again".
  void loadDropdown(const std::string& props = {}) {
    loadView({R"({"i":"d","p":"v","t":"dropdown","label":"Country","c":["o1","o2","o3","o4"])" +
                  (props.empty() ? "" : "," + props) + "}"},
             {R"({"i":"o1","p":"d","t":"option","key":"fr","text":"France"})",
              R"({"i":"o2","p":"d","t":"option","key":"de","text":"Germany","disabled":"true"})",
              R"({"i":"o3","p":"d","t":"option","key":"it","text":"Italy","leadingicon":"flag"})",
              R"({"i":"o4","p":"d","t":"option","key":"fr","text":"France again"})"});
  }
  // Returns null if the element's behaviour is not a DropdownControl.
  DropdownControl* dropdown() const { return dynamic_cast<DropdownControl*>(element("d")->behaviour()); }
};

// The duplicate "fr" is dropped, leaving fr, de and it at indexes 0 to 2, so "it" selects index 2
// and an unknown key selects −1.
TEST_F(DropdownTest, OptionsDuplicateKeysAndTheSelectedValue) {
  loadDropdown(R"("value":"it")");
  ASSERT_EQ(dropdown()->options().size(), 3u) << "the first option of a key wins";
  EXPECT_EQ(dropdown()->options()[0].text, "France");
  EXPECT_FALSE(dropdown()->options()[1].enabled);
  EXPECT_EQ(dropdown()->selectedIndex(), 2);
  update("d", {{"value", "xx"}});
  EXPECT_EQ(dropdown()->selectedIndex(), -1);
}

// Space opens the list. Down skips the disabled Germany to reach Italy, and Return records a click
// on the dropdown followed by a change to "it".
TEST_F(DropdownTest, KeysOpenStepOverDisabledOptionsAndPick) {
  loadDropdown();
  skin("d")->forceActiveFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return skin("d")->hasActiveFocus(); }, 2000));
  backend.events.clear();
  QTest::keyClick(&window, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dropdown()->isOpen(); }, 2000));
  QTest::keyClick(&window, Qt::Key_Down);  // over Germany (disabled) to Italy
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(backend.events, (std::vector<Event>{{"d", "click", ""}, {"d", "change", "it"}}));
  EXPECT_EQ(store.state().control("d")->attrString("value", ""), "it");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dropdown()->isOpen(); }, 2000));
  // Closed: the arrows choose the next enabled option directly; Escape closes an open list.
  backend.events.clear();
  // Closed, Up from Italy skips Germany as well and picks France straight away.
  QTest::keyClick(&window, Qt::Key_Up);
  EXPECT_EQ(backend.events, (std::vector<Event>{{"d", "change", "fr"}}));
  QTest::keyClick(&window, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dropdown()->isOpen(); }, 2000));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dropdown()->isOpen(); }, 2000));
}

TEST_F(DropdownTest, MousePicksAnEnabledOptionAndIgnoresADisabledOne) {
  loadDropdown();
  QTest::mouseClick(&window, Qt::LeftButton, {}, rectInWindow("d").center().toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return dropdown()->isOpen(); }, 2000));
  // The list is located by its type among the skin's descendants; the loop keeps the last one
  // found.
  QQuickItem* list = nullptr;
  for (QQuickItem* item : skin("d")->findChildren<QQuickItem*>())
    if (item->inherits("QQuickListView")) list = item;
  ASSERT_NE(list, nullptr);
  // A height above 100 shows the list has grown during opening before the rows are clicked.
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->height() > 100; }, 2000));
  // Clicks reach the rows once the popup has finished opening and stands where it is drawn.
  QObject* popup = skin("d")->findChild<QObject*>("dropdownList");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 2000));
  backend.events.clear();
  const QPointF origin = list->mapToScene(QPointF(20, 0));
  // The test takes rows to be 48 pixels tall, so a y offset of 48 + 24 hits the middle of the
  // second row, Germany, which is disabled and must record nothing.
  QTest::mouseClick(&window, Qt::LeftButton, {}, (origin + QPointF(0, 48 + 24)).toPoint());  // Germany
  EXPECT_TRUE(backend.events.empty());
  // The list handles a click over more than one turn of the event loop; a person's second click
  // always comes after those turns, a synthetic one straight after the first could come before.
  QTest::qWait(50);
  // 2 × 48 + 24 is the middle of the third row, Italy. The click is reported from the option "o3"
  // first, then as a change on "d".
  QTest::mouseClick(&window, Qt::LeftButton, {}, (origin + QPointF(0, 2 * 48 + 24)).toPoint());  // Italy
  EXPECT_EQ(backend.events, (std::vector<Event>{{"o3", "click", ""}, {"d", "change", "it"}}));
}

// The skin is exposed to accessibility as a combo box whose name is the "label" property.
TEST_F(DropdownTest, AccessibleAsComboBoxNamedByItsLabel) {
  loadDropdown(R"("value":"fr")");
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(skin("d"));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::ComboBox);
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Country"));
}

// ---- formatters on their own ------------------------------------------------------------------

TEST(TextFormattersTest, MaxLengthRefusesAnEditOfAFullField) {
  // Called as format(new text, cursor, previous text); the result carries the text and the caret.
  TextFormatters f;
  f.maxLength = 3;
  // The field is already full at 3, so the inserted "X" is refused and the old text stays.
  EXPECT_EQ(f.format("abXc", 3, "abc").text, QStringLiteral("abc"));
  // Growing from "ab" to "abcd" is cut to the first 3 chars.
  EXPECT_EQ(f.format("abcd", 4, "ab").text, QStringLiteral("abc"));
  f.maxLength = 0;
  f.capitalization = TextCapitalization::Words;
  // Words capitalization turns "a   b" into "A B". The caret at 5 would then be past the end, so
  // it becomes 3, the new length.
  const FormattedEdit words = f.format("a   b", 5, "a   ");
  EXPECT_EQ(words.text, QStringLiteral("A B"));
  EXPECT_EQ(words.cursor, 3) << "the caret stays inside the shorter text";
}

}  // namespace
