// The navigator: a stack of views with the top one shown, pushes entering with a transition,
// and pops asked of the server ("view_pop" with the view's route or id) by the back button,
// Escape and Alt+Left — the view stays until the server removes it.
#include <functional>

#include "ui/controls/navigation/app_bar_control.h"
#include "ui/controls/navigation/navigator.h"
#include "ui/controls/navigation/page_control.h"
#include "ui/element/design.h"
#include "ui/shell/app_lifecycle.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

class NavigatorTest : public UiFixture {
 protected:
  // Views "a" (route "/") and "b" (route "/b"), each with an app bar and a text.
  void loadTwoViews() {
    load({R"({"i":"page","p":"","t":"page","c":["a","b"]})",
          R"({"i":"a","p":"page","t":"view","route":"/","c":["a-bar","a-t"]})",
          R"({"i":"a-bar","p":"a","t":"appbar","c":["a-title"]})",
          R"({"i":"a-title","p":"a-bar","t":"text","n":"title","value":"Home"})",
          R"({"i":"a-t","p":"a","t":"text","value":"First"})",
          R"({"i":"b","p":"page","t":"view","route":"/b","c":["b-bar","b-t"]})",
          R"({"i":"b-bar","p":"b","t":"appbar","c":["b-title"]})",
          R"({"i":"b-title","p":"b-bar","t":"text","n":"title","value":"Second"})",
          R"({"i":"b-t","p":"b","t":"text","value":"Second view"})"});
  }
  void push(const std::string& id, const std::string& route) {
    const std::string routeProp = route.empty() ? "" : R"(,"route":")" + route + "\"";
    add({R"({"i":")" + id + R"(","p":"page","t":"view")" + routeProp + R"(,"c":[")" + id + R"(-bar"]})",
         R"({"i":")" + id + R"(-bar","p":")" + id + R"(","t":"appbar"})"});
  }
  Navigator& navigator() { return *dynamic_cast<PageControl*>(element("page")->behaviour())->navigator(); }
  std::vector<std::string> pops() const {
    std::vector<std::string> data;
    for (const auto& e : backend.events)
      if (e.id == "page" && e.name == "view_pop") data.push_back(e.data);
    return data;
  }
  QQuickItem* backButton(const std::string& bar) {
    return dynamic_cast<AppBarControl*>(element(bar)->behaviour())->backButton();
  }
  bool shown(const std::string& id) { return !host(id)->isHidden() && host(id)->isVisible(); }
};

TEST_F(NavigatorTest, TheFirstViewsAppearAtOnceAPushedViewEntersAndAPoppedOneLeaves) {
  loadTwoViews();
  EXPECT_FALSE(navigator().isTransitioning());
  EXPECT_TRUE(shown("b"));
  EXPECT_FALSE(shown("a"));
  EXPECT_EQ(rectInWindow("b"), QRectF(0, 0, 400, 300));

  push("c", "/c");
  ASSERT_FALSE(element("c")->hasFailed()) << skin("c")->property("message").toString().toStdString() << " " << skin("c")->property("details").toString().toStdString();
  ASSERT_TRUE(navigator().isTransitioning());
  // The view below stays visible under the entering one until the transition ends.
  EXPECT_TRUE(shown("b"));
  EXPECT_TRUE(shown("c"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !navigator().isTransitioning(); }, 2000));
  layout();
  EXPECT_FALSE(shown("b"));
  EXPECT_TRUE(shown("c"));
  EXPECT_EQ(rectInWindow("c"), QRectF(0, 0, 400, 300));
  EXPECT_EQ(host("c")->opacity(), 1.0);

  // The server's removal of the top view shows the one below in place, while a picture of the
  // removed view leaves over it (the entrance backwards) and then goes.
  remove({"c"});
  EXPECT_EQ(element("c"), nullptr);
  EXPECT_FALSE(navigator().isTransitioning());
  EXPECT_TRUE(shown("b"));
  EXPECT_EQ(rectInWindow("b"), QRectF(0, 0, 400, 300));
  ASSERT_TRUE(navigator().isPopping());
  auto leaving = [&] { return host("page")->findChild<SnapshotItem*>(); };
  ASSERT_NE(leaving(), nullptr);
  EXPECT_GT(leaving()->z(), host("b")->z());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !navigator().isPopping(); }, 2000));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(leaving(), nullptr);
  // A top view replaced by a new one (nothing below is revealed) takes no leave.
  remove({"b"});
  ASSERT_TRUE(navigator().isPopping());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !navigator().isPopping(); }, 2000));
  load({R"({"i":"page","p":"","t":"page","c":["a","d"]})", R"({"i":"a","p":"page","t":"view"})",
        R"({"i":"d","p":"page","t":"view"})"});
  load({R"({"i":"page","p":"","t":"page","c":["a","e"]})", R"({"i":"a","p":"page","t":"view"})",
        R"({"i":"e","p":"page","t":"view"})"});
  EXPECT_FALSE(navigator().isPopping());
}

TEST_F(NavigatorTest, PopsAreAskedOfTheServerAndTheViewStaysUntilRemoved) {
  loadTwoViews();
  push("c", "");  // a view without a route is popped by its id
  navigator().finishTransition();
  layout();
  struct Gesture {
    const char* what;
    std::function<void()> act;
  } gestures[] = {
      {"back button", [&] { QTest::mouseClick(&window, Qt::LeftButton, {}, backButton("c-bar")->mapToScene(QPointF(24, 24)).toPoint()); }},
      {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
      {"Alt+Left", [&] { QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier); }},
  };
  std::vector<std::string> expected;
  for (const auto& g : gestures) {
    SCOPED_TRACE(g.what);
    g.act();
    expected.push_back("c");
    EXPECT_EQ(pops(), expected);
    ASSERT_NE(element("c"), nullptr);
    EXPECT_TRUE(shown("c"));
  }
  remove({"c"});
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(pops().back(), "/b");
  // The first view cannot be popped: its app bar has no back button and Escape says nothing.
  remove({"b"});
  const size_t before = pops().size();
  QTest::keyClick(&window, Qt::Key_Escape);
  QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(pops().size(), before);
  EXPECT_FALSE(backButton("a-bar")->isVisible());
}

TEST_F(NavigatorTest, TheBackButtonIsAPushButtonNamedBack) {
  loadTwoViews();
  QQuickItem* back = backButton("b-bar");
  ASSERT_TRUE(back && back->isVisible());
  EXPECT_EQ(accessibleRole(back), QAccessible::Button);
  EXPECT_EQ(accessibleName(back), "Back");
  // Reached with Tab and pressed with Space.
  for (int i = 0; i < 5 && !back->hasActiveFocus(); ++i) QTest::keyClick(&window, Qt::Key_Tab);
  ASSERT_TRUE(back->hasActiveFocus());
  QTest::keyClick(&window, Qt::Key_Space);
  EXPECT_EQ(pops(), std::vector<std::string>{"/b"});
  // A leading child, or "automaticallyImplyLeading" false, takes its place.
  update("b-bar", {{"automaticallyimplyleading", "false"}});
  EXPECT_FALSE(back->isVisible());
}

TEST(AppLifecycle, WindowChangesAreReportedAsTheTransitionsPassed) {
  using S = LifecycleState;
  using V = std::vector<std::string>;
  struct Case {
    S from, to;
    V transitions;
  } cases[] = {
      {S::Resumed, S::Inactive, V{"inactive"}}, {S::Inactive, S::Resumed, V{"resume"}},
      {S::Resumed, S::Hidden, V{"inactive", "hide"}}, {S::Inactive, S::Hidden, V{"hide"}},
      {S::Hidden, S::Inactive, V{"show"}},         {S::Hidden, S::Resumed, V{"show", "resume"}},
      {S::Resumed, S::Resumed, V{}},
  };
  for (const auto& c : cases) EXPECT_EQ(lifecycleTransitions(c.from, c.to), c.transitions);
}

}  // namespace

namespace {

// An app bar's title reads in the bar's title style; texts elsewhere keep the body style, and a
// title's own size still wins.
TEST_F(NavigatorTest, AnAppBarTitleTakesTheBarsTitleStyle) {
  loadTwoViews();
  auto pixelSize = [&](const std::string& id) { return skin(id)->property("font").value<QFont>().pixelSize(); };
  EXPECT_EQ(pixelSize("b-title"), 22);
  EXPECT_EQ(pixelSize("b-t"), 14);
  // The iOS-styled bar's title (an adaptive bar on this desktop): 17 px semibold.
  update("b-bar", {{"adaptive", "true"}});
  ASSERT_EQ(designOf(*element("b-bar")), Design::Cupertino);
  EXPECT_EQ(pixelSize("b-title"), 17);
  EXPECT_EQ(skin("b-title")->property("font").value<QFont>().weight(), QFont::DemiBold);
  update("b-title", {{"size", "30"}});
  EXPECT_EQ(pixelSize("b-title"), 30);
}

}  // namespace
