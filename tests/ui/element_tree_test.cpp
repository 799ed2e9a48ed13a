// The element tree on real items: persistent elements updated in place, reconciliation by id,
// updates limited to changed controls and their parents, remounts on type changes, inherited
// flags and theme scopes, keys, and the common decorations with their animations.
#include <QCoreApplication>
#include <QPointer>

#include "ui/element/control_factory.h"
#include "ui/element/decorations.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// Runs the element tree over real items in a window and checks identity through host and skin
// pointers, update counts and QPointers.
class ElementTreeTest : public UiFixture {
 protected:
  // page → v → col → [t1, t2]
  void loadColumn(const std::string& columnProps = "") {
    // `columnProps` is pasted directly after the type and must begin with a comma, as the theme
    // test's argument does.
    loadView({R"({"i":"col","p":"v","t":"column")" + columnProps + R"(,"c":["t1","t2"]})"},
             {R"({"i":"t1","p":"col","t":"text","value":"one"})", R"({"i":"t2","p":"col","t":"text","value":"two"})"});
  }
  // Takes a snapshot of each id's update count. Every id must name an existing element, since the
  // element is dereferenced.
  std::map<std::string, int> counts(std::initializer_list<const char*> ids) {
    std::map<std::string, int> m;
    for (const char* id : ids) m[id] = element(id)->updateCount();
    return m;
  }
  // Runs the pending deferred deletes, so that objects released with deleteLater are actually
  // destroyed and QPointers to them become null.
  void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(ElementTreeTest, PropertyUpdateKeepsHostAndSkin) {
  loadColumn();
  ControlHost* hostBefore = host("t1");
  QQuickItem* skinBefore = skin("t1");
  ASSERT_TRUE(hostBefore && skinBefore);
  update("t1", {{"value", "changed"}, {"color", "red"}});
  EXPECT_EQ(host("t1"), hostBefore);
  EXPECT_EQ(skin("t1"), skinBefore);
  EXPECT_EQ(element("t1")->control().attrString("value"), "changed");
}

TEST_F(ElementTreeTest, SiblingInsertKeepsElementsAndFocus) {
  loadColumn();
  ControlHost* h1 = host("t1");
  ControlHost* h2 = host("t2");
  // A focused item inside t2 stands in for a text field's editor.
  auto* editor = new QQuickItem(skin("t2"));
  editor->setFlag(QQuickItem::ItemIsFocusScope);
  editor->forceActiveFocus();
  ASSERT_TRUE(editor->hasActiveFocus());

  // "at":"0" inserts the new text before t1 instead of appending it.
  add({R"({"i":"t0","p":"col","t":"text","value":"zero","at":"0"})"});
  EXPECT_EQ(host("t1"), h1);
  EXPECT_EQ(host("t2"), h2);
  // The focus survives only if t2's host and skin were kept through the insert.
  EXPECT_TRUE(editor->hasActiveFocus());
  ASSERT_EQ(element("col")->children().size(), 3u);
  EXPECT_EQ(element("col")->children()[0]->id(), "t0");
  // Laid out in the new order: t0 above t1 above t2.
  EXPECT_LT(rectInWindow("t0").top(), rectInWindow("t1").top());
  EXPECT_LT(rectInWindow("t1").top(), rectInWindow("t2").top());
}

// A column neither lists its children again nor reads them when one changes its value.
TEST_F(ElementTreeTest, UpdateReachesOnlyTheControl) {
  loadColumn();
  // Counts are taken before and after for the whole chain from the page down, to show which
  // elements the update reached.
  const auto before = counts({"page", "v", "col", "t1", "t2"});
  update("t1", {{"value", "new"}});
  const auto after = counts({"page", "v", "col", "t1", "t2"});
  // Exactly one update, on the changed control only.
  EXPECT_EQ(after.at("t1"), before.at("t1") + 1);
  EXPECT_EQ(after.at("col"), before.at("col"));
  EXPECT_EQ(after.at("t2"), before.at("t2"));
  EXPECT_EQ(after.at("v"), before.at("v"));
  EXPECT_EQ(after.at("page"), before.at("page"));
}

// Changes of a child that alter what its parent lists reach the parent's child list: hiding and
// showing again, and a property that makes it need another behaviour.
TEST_F(ElementTreeTest, ChildChangesThatAlterTheListingRelistTheParent) {
  loadColumn();
  update("t1", {{"visible", "false"}});
  // A hidden control has no element at all, so the column is left with one child.
  EXPECT_EQ(element("t1"), nullptr);
  ASSERT_EQ(element("col")->children().size(), 1u);
  update("t1", {{"visible", "true"}});
  ASSERT_NE(element("t1"), nullptr);
  // Shown again, t1 returns to its former first place.
  EXPECT_EQ(element("col")->children().front(), element("t1"));
  update("t2", {{"left", "5"}});  // positioned outside a stack: the positioning error instead
  // A positioned text outside a stack becomes a positioning error element, which keeps t2's place
  // at the end of the list.
  EXPECT_EQ(element("t2")->kind(), "error:position");
  EXPECT_EQ(element("col")->children().back(), element("t2"));
}

TEST_F(ElementTreeTest, RemovalDestroysTheSubtree) {
  loadColumn();
  // QPointers record whether the hosts are really destroyed, not just detached.
  QPointer<ControlHost> col = host("col"), t1 = host("t1");
  remove({"col"});
  EXPECT_EQ(element("col"), nullptr);
  EXPECT_EQ(element("t1"), nullptr);
  EXPECT_EQ(element("t2"), nullptr);
  EXPECT_TRUE(element("v")->children().empty());
  // The hosts are destroyed through deferred deletion, so the QPointers are checked only after the
  // flush.
  flushDeletes();
  EXPECT_TRUE(col.isNull());
  EXPECT_TRUE(t1.isNull());
}

TEST_F(ElementTreeTest, TypeChangeRemounts) {
  loadColumn();
  QPointer<ControlHost> before = host("t1");
  // The same id with another type replaces the element instead of updating it.
  add({R"({"i":"t1","p":"col","t":"row"})"});
  ASSERT_NE(element("t1"), nullptr);
  EXPECT_EQ(element("t1")->kind(), "row");
  // The remount gives "t1" a new host, and the old one is destroyed once deferred deletes run.
  EXPECT_NE(host("t1"), before.data());
  flushDeletes();
  EXPECT_TRUE(before.isNull());
}

TEST_F(ElementTreeTest, ErrorTexts) {
  // "left" on a text directly in a view gives a positioning error, and the unknown type "foo"
  // gives an unknown-control error.
  loadView({R"({"i":"pos","p":"v","t":"text","value":"x","left":"10"})", R"({"i":"foo","p":"v","t":"foo"})"});
  ASSERT_TRUE(skin("pos") && skin("foo"));
  EXPECT_EQ(skin("pos")->property("message").toString(), "Error displaying text");
  EXPECT_EQ(skin("pos")->property("details").toString(),
            "Control can be positioned absolutely with \"left\", \"top\", \"right\" and \"bottom\" properties "
            "inside Stack control only.");
  EXPECT_EQ(skin("foo")->property("message").toString(), "Unknown control: foo");
  // An unknown control has no details text.
  EXPECT_EQ(skin("foo")->property("details").toString(), "");
  // Moving the control out of the error repairs it in place of the error.
  update("pos", {{"left", ""}});
  // With "left" cleared, the same element goes back to being a plain text.
  EXPECT_EQ(element("pos")->kind(), "text");
}

TEST_F(ElementTreeTest, WidthForcesATextToExactlyThatWidth) {
  loadView({R"({"i":"t","p":"v","t":"text","value":"a rather long text that would be wider","width":"100"})",
            R"({"i":"s","p":"v","t":"text","value":"x","width":"100"})"});
  // Both texts are exactly 100 wide, whether the text is longer or shorter than that.
  EXPECT_DOUBLE_EQ(host("t")->width(), 100.0);
  EXPECT_DOUBLE_EQ(host("s")->width(), 100.0);
}

TEST_F(ElementTreeTest, ExpandFillsTheRestOfARow) {
  loadView({R"({"i":"r","p":"v","t":"row","spacing":"0","c":["a","b"]})"},
           {R"({"i":"a","p":"r","t":"text","value":"fixed","width":"50"})",
            R"({"i":"b","p":"r","t":"text","value":"x","expand":"1"})"});
  // The row fills the 400-wide window. With spacing 0, the expanding "b" gets 400 − 50 = 350 and
  // starts where "a" ends, at 50.
  EXPECT_DOUBLE_EQ(host("r")->width(), 400.0);
  EXPECT_DOUBLE_EQ(host("a")->width(), 50.0);
  EXPECT_DOUBLE_EQ(host("b")->width(), 350.0);
  EXPECT_DOUBLE_EQ(host("b")->x(), 50.0);
}

TEST(LayoutParamsTest, ExpansionOnlyInViewsRowsAndColumns) {
  // Builds the controls only, with no window or tree, and asks layoutParamsFor directly.
  const ControlPtr child = control(R"({"i":"x","p":"s","t":"text","expand":"2","expandloose":"true"})");
  struct Case {
    const char* parentType;
    std::optional<int> flex;
  } cases[] = {{"row", 2}, {"column", 2}, {"view", 2}, {"stack", std::nullopt}, {"container", std::nullopt}};
  for (const auto& c : cases) {
    const ControlPtr parent = control(std::string(R"({"i":"s","p":"page","t":")") + c.parentType + "\"}");
    const ControlRegistry& specs = builtInControls();
    // Takes the child, the child's spec, the parent and the parent's spec, with each spec looked
    // up by type in the built-in registry.
    const LayoutParams p = layoutParamsFor(*child, specs.find("text"), parent.get(), specs.find(c.parentType));
    EXPECT_EQ(p.flex, c.flex) << c.parentType;
    // The loose flag is set exactly when a flex is.
    EXPECT_EQ(p.flexLoose, c.flex.has_value()) << c.parentType;
  }
}

TEST_F(ElementTreeTest, AnimatedOpacitySendsAnimationEnd) {
  loadView({R"({"i":"t","p":"v","t":"text","value":"fade","animateopacity":"40","onanimationend":"true"})"});
  EXPECT_DOUBLE_EQ(host("t")->opacity(), 1.0);
  update("t", {{"opacity", "0.5"}});
  // The animation must already be running right after the update returns.
  EXPECT_TRUE(element("t")->decorations()->isAnimating());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.events.empty(); }, 3000));
  // The event names the animated aspect in its data: here "opacity".
  EXPECT_EQ(backend.events.front(), (RecordingBackend::Event{"t", "animation_end", "opacity"}));
  EXPECT_DOUBLE_EQ(host("t")->opacity(), 0.5);
  // Without "onAnimationEnd" the animation runs silently.
  update("t", {{"onanimationend", ""}, {"opacity", "1"}});
  QTest::qWaitFor([&] { return !element("t")->decorations()->isAnimating(); }, 3000);
  // The second animation must add no event, so there is still only one.
  EXPECT_EQ(backend.events.size(), 1u);
  EXPECT_DOUBLE_EQ(host("t")->opacity(), 1.0);
}

TEST_F(ElementTreeTest, AnimatedTransformsAndPositionReportTheirAspect) {
  loadView({R"({"i":"t","p":"v","t":"text","value":"x","onanimationend":"true","animaterotation":"20",)"
            R"("animatescale":"20","animateoffset":"20","animateposition":"20"})"});
  update("t", {{"rotate", "1.0"}, {"scale", "2"}, {"offset", "[0.5, 0]"}, {"left", "30"}});
  // Waits for four events, one per animated aspect.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.events.size() >= 4; }, 3000));
  std::set<std::string> aspects;
  // Collected into a set, so the order in which the animations end does not matter.
  for (const auto& e : backend.events) aspects.insert(e.data);
  EXPECT_EQ(aspects, (std::set<std::string>{"rotation", "scale", "offset", "position"}));
  // After the animations, the target "left" of 30 is held in the layout params.
  EXPECT_EQ(host("t")->layoutParams().left, 30.0);
}

TEST_F(ElementTreeTest, OffsetMovesThePaintNotTheLayout) {
  loadView({R"({"i":"t","p":"v","t":"text","value":"x","width":"100","height":"20","offset":"[0.5, 1]"})"});
  EXPECT_EQ(host("t")->position(), QPointF(0, 0));
  // The offset is in fractions of the control's size, so [0.5, 1] of 100 × 20 moves the drawing by
  // (50, 20) while the host's position stays at (0, 0).
  EXPECT_EQ(rectInWindow("t").topLeft(), QPointF(50, 20));
  update("t", {{"offset", ""}, {"rotate", "3.141592653589793"}});  // half a turn about the centre
  const QPointF corner = host("t")->mapToScene(QPointF(0, 0));
  // Turning half a turn about the centre (50, 10) carries the top-left corner (0, 0) to (100, 20).
  EXPECT_NEAR(corner.x(), 100, 1e-3);
  EXPECT_NEAR(corner.y(), 20, 1e-3);
}

TEST_F(ElementTreeTest, AnimatePositionWithoutEdgesStartsAtTheTopLeft) {
  loadView({R"({"i":"t","p":"v","t":"text","value":"x","animateposition":"100"})"});
  // Unlike "left" in a view, "animateposition" alone causes no positioning error.
  EXPECT_EQ(element("t")->kind(), "text");  // no parent check
  EXPECT_EQ(host("t")->layoutParams().left, 0.0);
  EXPECT_EQ(host("t")->layoutParams().top, 0.0);
}

TEST_F(ElementTreeTest, Keys) {
  loadView({R"({"i":"a","p":"v","t":"text","value":"x","key":"test:login"})",
            R"({"i":"b","p":"v","t":"text","value":"y","key":"row-7"})"});
  // The key "test:login" yields the value key "login", yet neither form can be looked up; the
  // plain key "row-7" can.
  EXPECT_EQ(element("a")->valueKey(), "login");
  EXPECT_EQ(tree->elementForKey("test:login"), nullptr);
  EXPECT_EQ(tree->elementForKey("login"), nullptr);
  EXPECT_EQ(tree->elementForKey("row-7"), element("b"));
  // A key change moves the lookup to the new key and drops the old one.
  update("b", {{"key", "row-8"}});
  EXPECT_EQ(tree->elementForKey("row-7"), nullptr);
  EXPECT_EQ(tree->elementForKey("row-8"), element("b"));
  remove({"b"});
  // Removing the element also removes its key from the lookup.
  EXPECT_EQ(tree->elementForKey("row-8"), nullptr);
}

TEST_F(ElementTreeTest, DisabledAndRightToLeftReachTheSubtree) {
  loadColumn();
  EXPECT_FALSE(element("t1")->isDisabled());
  EXPECT_FALSE(element("t1")->rightToLeft());
  // Both flags are set on the column only, and its texts inherit them.
  update("col", {{"disabled", "true"}, {"rtl", "true"}});
  EXPECT_TRUE(element("t1")->isDisabled());
  EXPECT_TRUE(element("t2")->rightToLeft());
  // Setting "false" or clearing the value turns the inherited flags off again.
  update("col", {{"disabled", "false"}, {"rtl", ""}});
  EXPECT_FALSE(element("t2")->isDisabled());
  EXPECT_FALSE(element("t1")->rightToLeft());
}

TEST_F(ElementTreeTest, ThemeScopesFollowModeAndPlatformBrightness) {
  loadColumn(R"(,"theme":"{\"color_scheme_seed\":\"green\"}","thememode":"dark")");
  EXPECT_EQ(element("col")->theme().brightness, Brightness::Dark);
  // Children share the scope's theme object itself, as the address comparison shows, not a copy.
  EXPECT_EQ(&element("t1")->theme(), &element("col")->theme());
  // The view outside the scope keeps the light theme.
  EXPECT_EQ(element("v")->theme().brightness, Brightness::Light);

  // A theme change restyles the subtree.
  const int before = element("t2")->updateCount();
  update("col", {{"thememode", "light"}});
  EXPECT_EQ(element("t2")->theme().brightness, Brightness::Light);
  // t2 itself was not changed, yet it is updated because the theme it inherits changed, unlike the
  // single-control update tested earlier.
  EXPECT_GT(element("t2")->updateCount(), before);

  // "system" follows the platform brightness.
  update("col", {{"thememode", "system"}});
  // The platform brightness starts out light, so "system" gives Light until the dispatch below.
  EXPECT_EQ(element("col")->theme().brightness, Brightness::Light);
  store.dispatch(PageBrightnessChangeAction{Brightness::Dark});
  EXPECT_EQ(element("col")->theme().brightness, Brightness::Dark);
  EXPECT_EQ(element("t1")->theme().brightness, Brightness::Dark);

  // Without a mode the scope is merged over the inherited theme, which the page's dark theme is now.
  update("col", {{"thememode", ""}});
  // The inherited theme is now dark, because the dispatch above made the page's brightness dark.
  EXPECT_EQ(element("col")->theme().brightness, element("v")->theme().brightness);
}

TEST_F(ElementTreeTest, TooltipShowsAfterHoveringAndGoesWithTheProperty) {
  // A clickable container in a scrolling view takes hover events itself; its tooltip still shows.
  load({R"({"i":"page","p":"","t":"page","c":["v"]})",
        R"({"i":"v","p":"page","t":"view","scroll":"auto","bgcolor":"#ffffff","c":["r"]})",
        R"({"i":"r","p":"v","t":"row","wrap":"true","c":["t"]})",
        R"({"i":"t","p":"r","t":"container","onclick":"true","onhover":"true","tooltip":"Hint","c":["x"]})",
        R"({"i":"x","p":"t","t":"text","n":"content","value":"hover me"})"});
  // The watcher hangs on the control's host without covering what is inside it.
  QObject* area = nullptr;
  // The hover watcher is found as the host child that carries a "hovered" property.
  for (QObject* child : host("t")->children())
    if (child->property("hovered").isValid()) area = child;
  ASSERT_NE(area, nullptr);
  // The pointer first rests in the window's far corner, away from "t", so the following move
  // enters the control.
  QTest::mouseMove(&window, QPoint(390, 290));
  QTest::qWait(20);
  QTest::mouseMove(&window, rectInWindow("t").center().toPoint());
  EXPECT_TRUE(QTest::qWaitFor([&] { return area->property("hovered").toBool(); }, 1000));
  // After the hover delay the box shows the message under the control.
  auto shownTooltip = [&]() -> QQuickItem* {
    // Shown tooltips are looked up among the window content item's children by their object name.
    for (QQuickItem* item : window.contentItem()->childItems())
      if (item->objectName() == "tooltip" && item->isVisible()) return item;
    return nullptr;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownTooltip() != nullptr; }, 2000));
  EXPECT_EQ(shownTooltip()->property("text").toString(), "Hint");
  EXPECT_GT(shownTooltip()->width(), 10);
  // The tooltip must lie at or below the bottom edge of the control.
  EXPECT_GE(shownTooltip()->y(), rectInWindow("t").bottom());
  // Removing the tooltip removes the watcher.
  update("t", {{"tooltip", ""}});
  // The watcher is released through deferred deletion, so the pending deletes are run before the
  // children are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QObject* child : host("t")->children()) EXPECT_FALSE(child->property("hovered").isValid());
}

}  // namespace
