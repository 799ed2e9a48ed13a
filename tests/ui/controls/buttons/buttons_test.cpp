// The push buttons on real items in a real window: Material 3 geometry per variant, the events
// each sends (click, long press, hover, focus) and when it sends nothing, the keyboard, the
// per-state values of "style", the hand-over of adaptive buttons to the iOS-style skin, icons,
// selection, content children, tooltips and the errors of buttons without content.
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include "ui/controls/buttons/button_control.h"
#include "ui/paint/box_decoration.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Events = std::vector<RecordingBackend::Event>;

// Helpers over UiFixture that read a button's skin by QML property name. An unknown property reads
// as an invalid QVariant, so colour() then gives an invalid QColor and number() gives 0.
class ButtonsTest : public UiFixture {
 protected:
  // Yields null both when the element is missing and when its behaviour is some other control,
  // through dynamic_cast.
  ButtonControl* button(const std::string& id) const {
    return element(id) ? dynamic_cast<ButtonControl*>(element(id)->behaviour()) : nullptr;
  }
  // QTest mouse calls take whole pixels, so the centre in window coordinates is rounded.
  QPoint centreOf(const std::string& id) const { return rectInWindow(id).center().toPoint(); }
  QColor colour(const std::string& id, const char* property) const {
    return skin(id)->property(property).value<QColor>();
  }
  double number(const std::string& id, const char* property) const { return skin(id)->property(property).toDouble(); }
  // findChild searches all descendants of the skin, not just its direct children; it returns null
  // when nothing carries that object name.
  QQuickItem* part(const std::string& id, const char* name) const { return skin(id)->findChild<QQuickItem*>(name); }
  // An item the skin placed elsewhere in the window (a tooltip), by object name.
  static QQuickItem* itemNamed(QQuickItem* under, const QString& name) {
    // Depth first in child order: the first match wins, and the item passed in is never tested
    // itself, only what lies under it.
    for (QQuickItem* child : under->childItems()) {
      if (child->objectName() == name) return child;
      if (QQuickItem* found = itemNamed(child, name)) return found;
    }
    return nullptr;
  }
  // Keeps the order of the recorded events and drops every one whose name equals a or b.
  Events eventsWithout(const char* a, const char* b) const {
    Events out;
    for (const auto& e : backend.events)
      if (e.name != a && e.name != b) out.push_back(e);
    return out;
  }
  // The page with a platform and an adaptive flag, one button in its view.
  void loadAdaptive(const std::string& platform, const std::string& buttonJson) {
    // The page is adaptive and carries the platform, and its view has zero padding. The button
    // JSON must use id "b" and parent "v" to land in that view.
    load({R"({"i":"page","p":"","t":"page","platform":")" + platform + R"(","adaptive":"true","c":["v"]})",
          R"({"i":"v","p":"page","t":"view","padding":"0","c":["b"]})", buttonJson});
  }
  bool isCupertinoSkin(const std::string& id) const {
    // Matches the class name by prefix rather than in full, so any suffix the meta-object adds to
    // a QML type's name does not matter.
    return QString(skin(id)->metaObject()->className()).startsWith("CupertinoButton");
  }
};

// The fixture argument is ignored; the colours come from the element's own theme, which gives the
// defaults the style tests expect.
const ColorScheme& scheme(const UiFixture&, const Element& e) { return e.theme().colorScheme; }

// ---- geometry ------------------------------------------------------------------------------

struct GeometryCase {
  const char* name;
  const char* props;
  QSizeF size;          // an empty dimension: not checked (the label's width decides)
  // The height is always checked exactly, unlike the width.
  double height;
  double labelX;        // where the label (or, without one, the icon) starts; -1: not checked
  // All three are compared exactly against the skin's properties of the same names.
  double radius, elevation, borderWidth;
};

class ButtonGeometry : public ButtonsTest, public ::testing::WithParamInterface<GeometryCase> {};

// Each case mounts one button "b" in view "v", so the props must not set "i" or "p". The label's
// offset is measured from the skin's left edge.
TEST_P(ButtonGeometry, FollowsMaterial3) {
  const GeometryCase& g = GetParam();
  loadView({std::string(R"({"i":"b","p":"v",)") + g.props + "}"});
  ASSERT_FALSE(element("b")->hasFailed());
  const QRectF r = rectInWindow("b");
  EXPECT_DOUBLE_EQ(r.height(), g.height);
  if (g.size.width() > 0) EXPECT_DOUBLE_EQ(r.width(), g.size.width());
  // With a fixed width this repeats the exact check. Without one, the label decides the width, and
  // 64 is the floor every such case must reach.
  EXPECT_GE(r.width(), g.size.width() > 0 ? g.size.width() : 64);
  if (g.labelX >= 0) {
    QQuickItem* label = part("b", "label");
    // Icon buttons and FABs without text have no visible label, so the icon's left edge is
    // measured instead.
    QQuickItem* item = label && label->isVisible() ? label : part("b", "icon");
    ASSERT_TRUE(item);
    // A tolerance of 0.51 lets half-pixel rounding pass. On failure the message prints the skin's
    // width, its implicit width and the item's width.
    EXPECT_NEAR(item->mapToItem(skin("b"), QPointF()).x(), g.labelX, 0.51)
        << "skin " << skin("b")->width() << " implicit " << skin("b")->implicitWidth() << " item " << item->width();
  }
  EXPECT_EQ(number("b", "radius"), g.radius);
  EXPECT_EQ(number("b", "elevation"), g.elevation);
  EXPECT_EQ(number("b", "borderWidth"), g.borderWidth);
}

constexpr double kPill = kStadiumRadius;
// labelX values are sums: the elevated button with an icon expects 16 + 18 + 8 = 42 against 24
// without one. For IconSized the icon starts at 8 and is 32 wide in a 48 square, leaving 48 − 8 −
// 32 = 8 on the right. An extended FAB stays 56 high although "mini" is set, and "shape" replaces
// the FAB's radius of 16 with kPill.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonGeometry,
    ::testing::Values(
        GeometryCase{"Elevated", R"("t":"elevatedbutton","text":"Submit order")", {}, 40, 24, kPill, 1, 0},
        GeometryCase{"ElevatedWithIcon", R"("t":"elevatedbutton","text":"Submit order","icon":"add")", {}, 40,
                     16 + 18 + 8, kPill, 1, 0},
        GeometryCase{"Outlined", R"("t":"outlinedbutton","text":"Submit order")", {}, 40, 24, kPill, 0, 1},
        GeometryCase{"Text", R"("t":"textbutton","text":"Submit order")", {}, 40, 12, kPill, 0, 0},
        GeometryCase{"TextWithIcon", R"("t":"textbutton","text":"Submit order","icon":"add")", {}, 40, 12 + 18 + 8,
                     kPill, 0, 0},
        GeometryCase{"Icon", R"("t":"iconbutton","icon":"add")", {40, 40}, 40, 8, kPill, 0, 0},
        GeometryCase{"IconSized", R"("t":"iconbutton","icon":"add","iconsize":"32")", {48, 48}, 48, 8, kPill, 0, 0},
        GeometryCase{"Fab", R"("t":"floatingactionbutton","icon":"add")", {56, 56}, 56, 16, 16, 6, 0},
        GeometryCase{"FabMini", R"("t":"floatingactionbutton","icon":"add","mini":"true")", {40, 40}, 40, 8, 12, 6, 0},
        GeometryCase{"FabExtended", R"("t":"floatingactionbutton","icon":"add","text":"Compose order","mini":"true")",
                     {}, 56, 16 + 24 + 12, 16, 6, 0},
        GeometryCase{"FabShape", R"("t":"floatingactionbutton","icon":"add","shape":"{\"type\":\"stadium\"}")",
                     {56, 56}, 56, 16, kPill, 6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// "b" only has to reach 44 in both directions, while "f" with minsize 60 must be exactly 60 high.
TEST_F(ButtonsTest, TheIosStyleButtonIsAtLeast44Square) {
  loadView({R"({"i":"b","p":"v","t":"cupertinobutton","text":"Go"})",
            R"({"i":"f","p":"v","t":"cupertinobutton","text":"Go","bgcolor":"systemBlue","minsize":"60"})"});
  EXPECT_GE(rectInWindow("b").height(), 44);
  EXPECT_GE(rectInWindow("b").width(), 44);
  EXPECT_DOUBLE_EQ(rectInWindow("f").height(), 60);
  EXPECT_EQ(number("b", "radius"), 8);
  EXPECT_DOUBLE_EQ(number("b", "pressedOpacity"), 0.4);
}

// The text child goes in slot "content", and showsRow false shows that the skin lays out that
// child instead of its own label row.
TEST_F(ButtonsTest, ContentChildIsAChildElementInsideThePadding) {
  loadView({R"({"i":"b","p":"v","t":"elevatedbutton","c":["t"]})"},
           {R"({"i":"t","p":"b","t":"text","n":"content","value":"Inside"})"});
  ASSERT_TRUE(host("t"));
  EXPECT_EQ(element("b")->children().size(), 1u);
  EXPECT_FALSE(skin("b")->property("showsRow").toBool());
  const QRectF outer = rectInWindow("b"), inner = rectInWindow("t");
  // Equal gaps on the left and right within half a pixel show the child is centred horizontally;
  // the left gap must still reach 24.
  EXPECT_NEAR(inner.left() - outer.left(), outer.right() - inner.right(), 0.51);  // centred
  EXPECT_GE(inner.left() - outer.left(), 24 - 0.01);
  EXPECT_DOUBLE_EQ(outer.height(), 40);
  EXPECT_EQ(accessibleName(skin("b")), "Inside");
  // With an icon the content is left out.
  update("b", {{"icon", "add"}, {"text", "Add"}});
  // Once an icon and text are set, the content child is dropped from the element, not merely
  // hidden.
  EXPECT_EQ(element("b")->children().size(), 0u);
  EXPECT_TRUE(skin("b")->property("showsRow").toBool());
}

// ---- events --------------------------------------------------------------------------------

struct EventCase {
  const char* name;
  const char* props;
  const char* gesture;  // "click", "hold", "hover"
  Events expected;      // focus and blur are left out
};

class ButtonEvents : public ButtonsTest, public ::testing::WithParamInterface<EventCase> {};

// Only the gesture differs between cases: "click", "hold", or anything else, which is treated as
// hover.
TEST_P(ButtonEvents, SendTheRecordedSequence) {
  const EventCase& e = GetParam();
  // The hold interval is set to 300 so that the 700 ms hold below is more than twice as long.
  QGuiApplication::styleHints()->setMousePressAndHoldInterval(300);
  loadView({std::string(R"({"i":"b","p":"v",)") + e.props + "}"});
  ASSERT_FALSE(element("b")->hasFailed());
  const std::string gesture = e.gesture;
  // Every gesture starts with the pointer at (390, 290), the point these tests use away from the
  // buttons, so a hover always begins from outside.
  QTest::mouseMove(&window, QPoint(390, 290));
  if (gesture == "click") {
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("b"));
  } else if (gesture == "hold") {
    QTest::mousePress(&window, Qt::LeftButton, {}, centreOf("b"));
    QTest::qWait(700);  // well past the hold interval
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf("b"));
  } else {
    QTest::mouseMove(&window, centreOf("b"));
    // A disabled button may never report hovered, so the wait also ends once the element is
    // disabled. On timeout qWaitFor returns false without failing, and the event check below
    // decides the case.
    QTest::qWaitFor([&] { return skin("b")->property("hovered").toBool() || element("b")->isDisabled(); }, 1000);
    QTest::mouseMove(&window, QPoint(390, 290));
    QTest::qWaitFor([&] { return !skin("b")->property("hovered").toBool(); }, 1000);
  }
  // Events queued during the gesture are delivered before the recorded list is compared.
  QCoreApplication::processEvents();
  // Focus and blur are dropped because a click may move focus, and that is not what these cases
  // check.
  EXPECT_EQ(eventsWithout("focus", "blur"), e.expected);
}

// Expected records are id, event name and data; hover carries "true" on entry and "false" on
// leaving.
const RecordingBackend::Event kClick{"b", "click", ""}, kLongPress{"b", "long_press", ""};
const RecordingBackend::Event kEnter{"b", "hover", "true"}, kLeave{"b", "hover", "false"};

// An unsubscribed hold still yields a click, and an outlined button with an icon sends no hover
// even when subscribed. Every disabled case expects an empty list.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonEvents,
    ::testing::Values(
        EventCase{"ElevatedClick", R"("t":"elevatedbutton","text":"OK")", "click", {kClick}},
        EventCase{"OutlinedClick", R"("t":"outlinedbutton","text":"OK")", "click", {kClick}},
        EventCase{"TextClick", R"("t":"textbutton","text":"OK")", "click", {kClick}},
        EventCase{"IconClick", R"("t":"iconbutton","icon":"add")", "click", {kClick}},
        EventCase{"FabClick", R"("t":"floatingactionbutton","icon":"add")", "click", {kClick}},
        EventCase{"CupertinoClick", R"("t":"cupertinobutton","text":"OK")", "click", {kClick}},
        EventCase{"LongPressSubscribed", R"("t":"elevatedbutton","text":"OK","onlongpress":"true")", "hold",
                  {kLongPress}},
        EventCase{"LongPressUnsubscribedIsAClick", R"("t":"textbutton","text":"OK")", "hold", {kClick}},
        EventCase{"HoverSubscribed", R"("t":"textbutton","text":"OK","onhover":"true")", "hover", {kEnter, kLeave}},
        EventCase{"HoverUnsubscribed", R"("t":"textbutton","text":"OK")", "hover", {}},
        EventCase{"OutlinedWithIconReportsNoHover", R"("t":"outlinedbutton","text":"OK","icon":"add","onhover":"true")",
                  "hover", {}},
        EventCase{"DisabledClick", R"("t":"elevatedbutton","text":"OK","disabled":"true")", "click", {}},
        EventCase{"DisabledHold", R"("t":"elevatedbutton","text":"OK","onlongpress":"true","disabled":"true")", "hold",
                  {}},
        EventCase{"DisabledHover", R"("t":"textbutton","text":"OK","onhover":"true","disabled":"true")", "hover", {}},
        EventCase{"DisabledIcon", R"("t":"iconbutton","icon":"add","disabled":"true")", "click", {}},
        EventCase{"DisabledFab", R"("t":"floatingactionbutton","icon":"add","disabled":"true")", "click", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the parent column carries "disabled", yet the click records nothing and the skin's enabled
// property reads false.
TEST_F(ButtonsTest, ADisabledParentDisablesItsButtons) {
  loadView({R"({"i":"col","p":"v","t":"column","disabled":"true","c":["b"]})"},
           {R"({"i":"b","p":"col","t":"elevatedbutton","text":"OK"})"});
  QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("b"));
  EXPECT_TRUE(backend.events.empty());
  EXPECT_FALSE(skin("b")->property("enabled").toBool());
}

// "_blank" maps to an external launch; the launcher records one call, and the click event is still
// sent.
TEST_F(ButtonsTest, UrlOpensBeforeTheClick) {
  loadView({R"({"i":"b","p":"v","t":"textbutton","text":"Docs","url":"https://example.org/d","urltarget":"_blank"})"});
  QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("b"));
  ASSERT_EQ(ports.urlLauncher.launched.size(), 1u);
  EXPECT_EQ(ports.urlLauncher.launched[0].url, "https://example.org/d");
  EXPECT_TRUE(ports.urlLauncher.launched[0].external);
  EXPECT_EQ(backend.events, Events{kClick});
}

// ---- keyboard and focus --------------------------------------------------------------------

TEST_F(ButtonsTest, TabReachesEveryEnabledButtonAndSpaceOrEnterClicks) {
  // "d" is disabled and must be skipped; the other three take focus in document order.
  loadView({R"({"i":"a","p":"v","t":"elevatedbutton","text":"A"})",
            R"({"i":"d","p":"v","t":"outlinedbutton","text":"D","disabled":"true"})",
            R"({"i":"c","p":"v","t":"iconbutton","icon":"add","tooltip":"Add"})",
            R"({"i":"f","p":"v","t":"floatingactionbutton","icon":"add"})"});
  std::vector<std::string> reached;
  // After each of the four Tabs the skin holding active focus is recorded. The fourth Tab wraps
  // back to "a", giving a, c, f, a.
  for (int tab = 0; tab < 4; ++tab) {
    QTest::keyClick(&window, Qt::Key_Tab);
    for (const char* id : {"a", "d", "c", "f"})
      if (window.activeFocusItem() == skin(id)) reached.push_back(id);
  }
  EXPECT_EQ(reached, (std::vector<std::string>{"a", "c", "f", "a"}));
  EXPECT_TRUE(skin("a")->property("visualFocus").toBool());
  // Clearing first keeps the focus events from tabbing out of the check, so each of Space, Return
  // and Enter must add exactly one click on "a".
  backend.events.clear();
  QTest::keyClick(&window, Qt::Key_Space);
  QTest::keyClick(&window, Qt::Key_Return);
  QTest::keyClick(&window, Qt::Key_Enter);
  EXPECT_EQ(backend.events, (Events{{"a", "click", ""}, {"a", "click", ""}, {"a", "click", ""}}));
}

// Focus is requested only when the "focus" value changes, so resending the same value with other
// props does nothing, while "2" asks again.
TEST_F(ButtonsTest, FocusAndBlurAreSentAndFocusValuesAreActedOnOnce) {
  loadView({R"({"i":"a","p":"v","t":"textbutton","text":"A","focus":"1"})",
            R"({"i":"b","p":"v","t":"textbutton","text":"B"})"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.activeFocusItem() == skin("a"); }, 1000));
  EXPECT_EQ(backend.events, (Events{{"a", "focus", ""}}));
  update("b", {{"focus", "1"}});
  EXPECT_EQ(window.activeFocusItem(), skin("b"));
  update("a", {{"text", "A2"}});  // "focus" still 1: no new request
  EXPECT_EQ(window.activeFocusItem(), skin("b"));
  update("a", {{"focus", "2"}});
  EXPECT_EQ(window.activeFocusItem(), skin("a"));
  // Each move of focus sends blur for the old button before focus for the new one.
  EXPECT_EQ(backend.events, (Events{{"a", "focus", ""}, {"a", "blur", ""}, {"b", "focus", ""}, {"b", "blur", ""},
                                    {"a", "focus", ""}}));
}

// "b" gets focus on mount although "a" comes before it.
TEST_F(ButtonsTest, AutofocusFocusesOnMount) {
  loadView({R"({"i":"a","p":"v","t":"elevatedbutton","text":"A"})",
            R"({"i":"b","p":"v","t":"elevatedbutton","text":"B","autofocus":"true"})"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.activeFocusItem() == skin("b"); }, 1000));
}

// ---- style per state -----------------------------------------------------------------------

TEST_F(ButtonsTest, StyleValuesFollowTheStates) {
  // bgcolor is blue outside hover and red while hovered; the label turns yellow only while
  // pressed, the overlay is green on hover and the elevation is 5 on press.
  loadView({R"({"i":"b","p":"v","t":"elevatedbutton","text":"OK","style":"{\"bgcolor\":{\"hovered\":\"red\",\"\":\"blue\"},\"color\":{\"pressed\":\"yellow\",\"\":\"white\"},\"overlay_color\":{\"hovered\":\"green\"},\"elevation\":{\"pressed\":5}}"})"});
  // The expected values are the Material palette's shade-500 colours for red, blue, yellow and
  // green.
  const QColor red(0xF4, 0x43, 0x36), blue(0x21, 0x96, 0xF3), yellow(0xFF, 0xEB, 0x3B), green(0x4C, 0xAF, 0x50);
  QTest::mouseMove(&window, QPoint(390, 290));
  EXPECT_EQ(colour("b", "bgColor"), blue);
  EXPECT_EQ(colour("b", "labelColor"), QColor(Qt::white));
  QTest::mouseMove(&window, centreOf("b"));
  // This wait is an assertion, so the colour checks never run on a button that is not yet hovered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return button("b")->states().has(WidgetState::Hovered); }, 1000));
  EXPECT_EQ(colour("b", "bgColor"), red);
  EXPECT_EQ(colour("b", "overlayColor"), green);
  QTest::mousePress(&window, Qt::LeftButton, {}, centreOf("b"));
  EXPECT_EQ(colour("b", "labelColor"), yellow);
  EXPECT_EQ(colour("b", "iconColor"), yellow);
  EXPECT_EQ(number("b", "elevation"), 5);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf("b"));
  EXPECT_EQ(colour("b", "labelColor"), QColor(Qt::white));
  // A pressed-only background gives the caller's default otherwise.
  update("b", {{"style", R"({"bgcolor":{"pressed":"red"}})"}});
  QTest::mouseMove(&window, QPoint(390, 290));
  // With only a pressed entry, the resting background falls back to the scheme's Surface colour.
  EXPECT_EQ(colour("b", "bgColor"), qColorOf(scheme(*this, *element("b")).color(ColorRole::Surface)));
}

// Disabled buttons use OnSurface at 38% opacity for the label and 12% for the background and
// outline, with elevation 0. A "disabled" entry in the style's "color" still wins, as "s" shows in
// red.
TEST_F(ButtonsTest, DisabledColoursComeFromTheScheme) {
  loadView({R"({"i":"e","p":"v","t":"elevatedbutton","text":"OK","disabled":"true"})",
            R"({"i":"o","p":"v","t":"outlinedbutton","text":"OK","disabled":"true"})",
            R"({"i":"s","p":"v","t":"textbutton","text":"OK","disabled":"true","style":"{\"color\":{\"disabled\":\"red\"}}"})"});
  const Color onSurface = scheme(*this, *element("e")).color(ColorRole::OnSurface);
  EXPECT_EQ(colour("e", "labelColor"), qColorOf(onSurface.withOpacity(0.38)));
  EXPECT_EQ(colour("e", "bgColor"), qColorOf(onSurface.withOpacity(0.12)));
  EXPECT_EQ(number("e", "elevation"), 0);
  EXPECT_EQ(colour("o", "borderColor"), qColorOf(onSurface.withOpacity(0.12)));
  EXPECT_EQ(colour("s", "labelColor"), QColor(0xF4, 0x43, 0x36));
}

// "[1]" is valid JSON but not an object, and it fails the element; setting "{}" clears the failure
// in place.
TEST_F(ButtonsTest, ABadStyleShowsTheErrorBox) {
  loadView({R"({"i":"b","p":"v","t":"elevatedbutton","text":"OK","style":"[1]"})"});
  EXPECT_TRUE(element("b")->hasFailed());
  update("b", {{"style", "{}"}});
  EXPECT_FALSE(element("b")->hasFailed());
}

// ---- icons, selection, tooltips, errors ------------------------------------------------------

TEST_F(ButtonsTest, IconButtonShowsItsSelectedIconWhileSelected) {
  // The plain glyph is read first and must not be empty, so the not-equal check below is
  // meaningful.
  loadView({R"({"i":"b","p":"v","t":"iconbutton","icon":"favorite_border","selectedicon":"favorite","selectediconcolor":"red","iconcolor":"blue"})"});
  const QString plain = skin("b")->property("iconGlyph").toString();
  EXPECT_FALSE(plain.isEmpty());
  EXPECT_EQ(colour("b", "iconColor"), QColor(0x21, 0x96, 0xF3));
  // Selecting swaps both the glyph and the colour, from "iconcolor" blue to "selectediconcolor"
  // red.
  update("b", {{"selected", "true"}});
  EXPECT_NE(skin("b")->property("iconGlyph").toString(), plain);
  EXPECT_EQ(colour("b", "iconColor"), QColor(0xF4, 0x43, 0x36));
}

// The tooltip text also serves as the accessible name. The tooltip item is looked up by name
// anywhere under the window's content item, not under the skin.
TEST_F(ButtonsTest, IconAndFloatingButtonsShowTheirOwnTooltip) {
  loadView({R"({"i":"b","p":"v","t":"iconbutton","icon":"add","tooltip":"Add one"})"});
  EXPECT_EQ(accessibleName(skin("b")), "Add one");
  QTest::mouseMove(&window, centreOf("b"));
  QQuickItem* tip = nullptr;
  // The assignment inside the lambda keeps the found item in tip for the checks below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return (tip = itemNamed(window.contentItem(), "tooltip")); }, 3000));
  EXPECT_EQ(tip->property("text").toString(), "Add one");
  // The tooltip's top must be at or below the button's bottom edge.
  EXPECT_GE(tip->mapToScene(QPointF()).y(), rectInWindow("b").bottom());
  QTest::mouseMove(&window, QPoint(390, 290));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !itemNamed(window.contentItem(), "tooltip"); }, 3000));
}

struct ErrorCase {
  const char* props;
  const char* message;
};

// Each case reloads the view with a fresh "b". An elevated button with only an icon fails, while
// an outlined button with only an icon, checked after the loop, does not.
TEST_F(ButtonsTest, ButtonsWithoutContentShowTheirError) {
  const ErrorCase cases[] = {
      {R"("t":"elevatedbutton","icon":"add")", "Error displaying ElevatedButton"},
      {R"("t":"iconbutton")", "Icon button does not have an icon neither content specified."},
      {R"("t":"floatingactionbutton")", "FAB doesn't have a text, nor icon, nor content."},
      {R"("t":"cupertinobutton")", "CupertinoButton has no content control. Please specify one."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.props);
    loadView({std::string(R"({"i":"b","p":"v",)") + c.props + "}"});
    ASSERT_TRUE(element("b")->hasFailed());
    EXPECT_EQ(skin("b")->property("message").toString().toStdString(), c.message);
  }
  loadView({R"({"i":"b","p":"v","t":"outlinedbutton","icon":"add"})"});  // the icon alone
  EXPECT_FALSE(element("b")->hasFailed());
}

// ---- the iOS-style hand-over -----------------------------------------------------------------

TEST_F(ButtonsTest, AdaptiveButtonsUseTheIosSkinOnMacosAndIos) {
  // For each type, "linux" keeps the Material design and skin, and "macos" hands the button to the
  // iOS-style skin, which must still send a click.
  const char* types[] = {"elevatedbutton", "outlinedbutton", "textbutton", "iconbutton", "floatingactionbutton"};
  for (const char* type : types) {
    SCOPED_TRACE(type);
    const std::string json = std::string(R"({"i":"b","p":"v","t":")") + type + R"(","text":"Go","icon":"add"})";
    loadAdaptive("linux", json);
    EXPECT_EQ(button("b")->design(), Design::Material);
    EXPECT_FALSE(isCupertinoSkin("b"));
    loadAdaptive("macos", json);
    EXPECT_EQ(button("b")->design(), Design::Cupertino);
    EXPECT_TRUE(isCupertinoSkin("b"));
    backend.events.clear();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("b"));
    EXPECT_EQ(backend.events, (Events{kClick}));
  }
  // The platform changes under a mounted button: the skin is swapped.
  loadAdaptive("ios", R"({"i":"b","p":"v","t":"elevatedbutton","text":"Go"})");
  EXPECT_TRUE(isCupertinoSkin("b"));
  // Changing the page's platform swaps the skin of the mounted button back, and the accessible
  // role stays Button.
  update("page", {{"platform", "windows"}});
  EXPECT_FALSE(isCupertinoSkin("b"));
  EXPECT_EQ(accessibleRole(skin("b")), QAccessible::Button);
}

// The iOS skin takes "color" for the label, "bgcolor" for the background, "selectediconcolor" for
// the icon while selected, and "padding" as the left padding. Its spacing is 8.
TEST_F(ButtonsTest, TheIosButtonTakesColoursPaddingAndSelection) {
  loadView({R"({"i":"b","p":"v","t":"cupertinobutton","text":"Go","icon":"add","color":"red","bgcolor":"blue","padding":"5","selected":"true","selectedicon":"remove","selectediconcolor":"green"})"});
  EXPECT_EQ(colour("b", "labelColor"), QColor(0xF4, 0x43, 0x36));
  EXPECT_EQ(colour("b", "bgColor"), QColor(0x21, 0x96, 0xF3));
  EXPECT_EQ(colour("b", "iconColor"), QColor(0x4C, 0xAF, 0x50));
  EXPECT_EQ(number("b", "leftPadding"), 5);
  EXPECT_EQ(number("b", "spacing"), 8);
  update("b", {{"disabled", "true"}});
  // The disabled background is only checked to differ from the enabled blue.
  EXPECT_NE(colour("b", "bgColor"), QColor(0x21, 0x96, 0xF3));
}

}  // namespace
