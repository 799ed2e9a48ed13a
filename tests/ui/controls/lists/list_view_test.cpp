// "listview" through the element tree in a real window: only the rows near the viewport have
// elements, rows keep them while on screen, the list's geometry in its forms, the shared
// scrolling (scroll_to, autoScroll, throttled onScroll, keys), and the items taken from the
// children again only when they may have changed.
#include <functional>

#include "lists_fixture.h"

using namespace dorvo;

namespace {

class ListViewTest : public uitest::ListsFixture {};

constexpr const char* kTallList = R"("height":"300")";

// The item under `item` that edits text (it has a caret).
QQuickItem* editorIn(QQuickItem* item) {
  if (!item) return nullptr;
  if (item->metaObject()->indexOfProperty("cursorPosition") >= 0) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* editor = editorIn(child)) return editor;
  return nullptr;
}

TEST_F(ListViewTest, MountsOnlyTheRowsInOrNearTheViewport) {
  loadList("listview", kTallList, 10000, R"("height":"30")");
  EXPECT_EQ(items().count(), 10000);
  // 300 pixels in sight and 250 built ahead: rows 0..18.
  EXPECT_EQ(mountedCount(), 19u);
  EXPECT_TRUE(mounted("r0"));
  EXPECT_TRUE(mounted("r18"));
  EXPECT_FALSE(mounted("r19"));
  EXPECT_LT(tree->size(), 30u);
  EXPECT_DOUBLE_EQ(viewport()->maxExtent(), 10000 * 30 - 300);
}

TEST_F(ListViewTest, ScrollingMountsTheRowsComingIntoSightAndUnmountsTheRest) {
  loadList("listview", kTallList, 10000, R"("height":"30")");
  scrollTo(30 * 5000);
  EXPECT_TRUE(mounted("r5000"));
  EXPECT_FALSE(mounted("r0"));
  EXPECT_FALSE(mounted("r18"));
  EXPECT_EQ(rectInList("r5000"), QRectF(0, 0, 400, 30));
  // 250 pixels before and after the viewport: rows 4991..5018.
  EXPECT_EQ(mountedCount(), 28u);
  scrollTo(viewport()->maxExtent());
  EXPECT_TRUE(mounted("r9999"));
  EXPECT_EQ(rectInList("r9999"), QRectF(0, 270, 400, 30));
  scrollTo(0);
  EXPECT_TRUE(mounted("r0"));
  EXPECT_FALSE(mounted("r9999"));
}

TEST_F(ListViewTest, ScrollingByTheWheelMovesTheWindowBeforeTheFrame) {
  loadList("listview", kTallList, 10000, R"("height":"30")");
  const QPointF at = host("l")->mapToScene(QPointF(200, 150));
  for (int notch = 0; notch < 40; ++notch) {
    QWheelEvent wheel(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    settle();
    // Whatever is in sight is mounted.
    const int firstSeen = int(viewport()->offset() / 30);
    for (int i = firstSeen; i < firstSeen + 10; ++i) ASSERT_TRUE(mounted("r" + std::to_string(i))) << i;
  }
  EXPECT_DOUBLE_EQ(viewport()->offset(), 40 * 50);
}

TEST_F(ListViewTest, ARowKeepsItsElementAndStateWhileOnScreen) {
  loadList("listview", kTallList, 200, R"("height":"50")", "textfield");
  Element* third = element("r3");
  ASSERT_TRUE(third);
  QQuickItem* field = editorIn(host("r3"));
  ASSERT_TRUE(field);
  field->forceActiveFocus();
  ASSERT_TRUE(field->setProperty("cursorPosition", 3));
  scrollTo(60);  // the row moved, the window with it
  EXPECT_EQ(element("r3"), third);
  EXPECT_EQ(editorIn(host("r3")), field);
  EXPECT_EQ(field->property("cursorPosition").toInt(), 3);
  EXPECT_EQ(rectInList("r3").top(), 3 * 50 - 60);
  scrollTo(50 * 100);
  EXPECT_FALSE(mounted("r3"));
}

TEST_F(ListViewTest, Geometry) {
  struct Case {
    const char* name;
    std::string props;
    std::vector<std::string> rowProps;  // rows r0, r1, r2
    QRectF r0, r1;
  };
  const std::vector<Case> cases = {
      {"measured rows", kTallList, {R"("height":"20")", R"("height":"35")", ""}, {0, 0, 400, 20}, {0, 20, 400, 35}},
      {"fixed extent", R"("height":"300","itemextent":"40")", {R"("height":"20")", "", ""}, {0, 0, 400, 40}, {0, 40, 400, 40}},
      {"first item as prototype", R"("height":"300","firstitemprototype":"true")", {R"("height":"50")", R"("height":"20")", ""},
       {0, 0, 400, 50}, {0, 50, 400, 50}},
      {"separated: spacing, extent ignored", R"("height":"300","spacing":"10","itemextent":"99")",
       {R"("height":"30")", R"("height":"30")", ""}, {0, 0, 400, 30}, {0, 40, 400, 30}},
      {"reversed: from the end", R"("height":"300","reverse":"true")", {R"("height":"30")", R"("height":"30")", R"("height":"30")"},
       {0, 270, 400, 30}, {0, 240, 400, 30}},
      {"horizontal", R"("height":"100","horizontal":"true")", {R"("width":"50")", R"("width":"70")", ""}, {0, 0, 50, 100},
       {50, 0, 70, 100}},
      {"padding", R"("height":"300","padding":"8")", {R"("height":"30")", R"("height":"30")", ""}, {8, 8, 384, 30},
       {8, 38, 384, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ids;
    std::vector<std::string> rows;
    for (size_t i = 0; i < c.rowProps.size(); ++i) rows.push_back(row("r" + std::to_string(i), int(i), c.rowProps[i]));
    loadView({R"({"i":"l","p":"v","t":"listview",)" + c.props + R"(,"c":["r0","r1","r2"]})"}, rows);
    settle();
    EXPECT_EQ(rectInList("r0"), c.r0);
    EXPECT_EQ(rectInList("r1"), c.r1);
  }
}

TEST_F(ListViewTest, DividersLieCentredInTheGaps) {
  loadList("listview", R"("height":"300","spacing":"10","dividerthickness":"1")", 3, R"("height":"30")");
  ASSERT_TRUE(dividers());
  EXPECT_EQ(dividers()->lines(), (std::vector<QRectF>{{0, 34.5, 400, 1}, {0, 74.5, 400, 1}}));
  update("l", {{"dividerthickness", "0"}});
  settle();
  EXPECT_TRUE(dividers()->lines().empty());
  EXPECT_EQ(rectInList("r2").top(), 80);  // the gaps stay
}

TEST_F(ListViewTest, AHiddenChildIsNoItem) {
  loadView({R"({"i":"l","p":"v","t":"listview","height":"300","c":["r0","r1","r2"]})"},
           {row("r0", 0, R"("height":"30")"), row("r1", 1, R"("height":"30","visible":"false")"),
            row("r2", 2, R"("height":"30")")});
  settle();
  EXPECT_EQ(items().count(), 2);
  EXPECT_FALSE(mounted("r1"));
  EXPECT_EQ(rectInList("r2").top(), 30);
  update("r1", {{"visible", "true"}});
  settle();
  EXPECT_EQ(items().count(), 3);
  EXPECT_EQ(rectInList("r2").top(), 60);
}

TEST_F(ListViewTest, ShrinkWrapsWhereItsLengthIsUnbounded) {
  // In a column (the view) without a height: as long as its rows.
  loadList("listview", "", 3, R"("height":"30")");
  EXPECT_EQ(host("l")->height(), 90);
  EXPECT_DOUBLE_EQ(viewport()->maxExtent(), 0);
  // In a box of fixed height: scrolls within it.
  loadView({R"({"i":"box","p":"v","t":"container","height":"100","c":["l"]})"},
           {R"({"i":"l","p":"box","t":"listview","n":"content","c":["r0","r1","r2","r3","r4"]})", row("r0", 0, R"("height":"30")"),
            row("r1", 1, R"("height":"30")"), row("r2", 2, R"("height":"30")"), row("r3", 3, R"("height":"30")"),
            row("r4", 4, R"("height":"30")")});
  settle();
  EXPECT_EQ(host("l")->height(), 100);
  EXPECT_DOUBLE_EQ(viewport()->maxExtent(), 50);
}

TEST_F(ListViewTest, ScrollToByOffsetDeltaAndKey) {
  struct Case {
    const char* name;
    std::string call;
    double expected;
  };
  const std::vector<Case> cases = {
      {"offset", R"({"n":"scroll_to","p":{"offset":300}})", 300},
      {"delta", R"({"n":"scroll_to","p":{"delta":100}})", 400},
      {"offset from the end", R"({"n":"scroll_to","p":{"offset":-1}})", 100 * 30 - 300},
      {"back to the start", R"({"n":"scroll_to","p":{"offset":0}})", 0},
      {"key of a mounted row", R"({"n":"scroll_to","p":{"key":"k10"}})", 300},
      {"key of an unmounted row does nothing", R"({"n":"scroll_to","p":{"key":"k90"}})", 300},
  };
  loadList("listview", kTallList, 100, R"("height":"30","key":"k{i}")");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    update("l", {{"method", c.call}});
    settle();
    EXPECT_DOUBLE_EQ(viewport()->offset(), c.expected);
  }
}

// Taking the items again looks up every child: it happens only when they may have changed. A
// "scroll_to" or another property of the list keeps them, and so does a row's new text; a row
// added, hidden, shown (also in the same message as a property of the list) or removed takes
// them again, and the mounted rows follow.
TEST_F(ListViewTest, TheItemsAreTakenAgainOnlyWhenTheChildrenMayHaveChanged) {
  struct Case {
    const char* name;
    std::function<void()> change;
    int listings;  // how often the items are taken again
    int count;     // the items after
    std::vector<std::pair<const char*, bool>> mounted;
  };
  const std::vector<Case> cases = {
      {"scroll_to", [&] { update("l", {{"method", R"({"n":"scroll_to","i":1,"p":{"offset":3000}})"}}); }, 0, 1000,
       {{"r100", true}, {"r0", false}}},
      {"a property of the list", [&] { update("l", {{"spacing", "0"}, {"cacheextent", "100"}}); }, 0, 1000, {}},
      {"a row's text", [&] { update("r105", {{"value", "new"}}); }, 0, 1000, {{"r105", true}}},
      {"a row added", [&] { add({row("r1000", 1000, R"("height":"30")")}); }, 1, 1001, {}},
      {"a row in sight hidden", [&] { update("r105", {{"visible", "false"}}); }, 1, 1000, {{"r105", false}}},
      {"shown again with a property of the list",
       [&] {
         store.dispatch(UpdateControlPropsAction{
             {{PropsUpdate{"l", {{"cacheextent", "200"}}}, PropsUpdate{"r105", {{"visible", "true"}}}}}});
       },
       1, 1001, {{"r105", true}}},
      {"a row in sight removed", [&] { remove({"r106"}); }, 1, 1000, {{"r106", false}, {"r107", true}}},
      {"a row inserted before the window", [&] { add({row("r1001", 1001, R"("height":"30","at":"0")")}); }, 1, 1001,
       {}},
  };
  loadList("listview", kTallList, 1000, R"("height":"30")");
  auto* list = dynamic_cast<LazyViewControl*>(element("l")->behaviour());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = list->itemListings();
    c.change();
    settle();
    EXPECT_EQ(list->itemListings() - before, c.listings);
    EXPECT_EQ(items().count(), c.count);
    for (const auto& [id, shown] : c.mounted) EXPECT_EQ(mounted(id), shown) << id;
  }
  EXPECT_EQ(items().ids().front(), "r1001");
}

// Positions follow every change of a row's length and of the spacing, though they are summed
// again only after such a change.
TEST_F(ListViewTest, RowsAfterARowThatChangesLengthMove) {
  struct Case {
    const char* id;
    std::vector<std::pair<std::string, std::string>> values;
    double r2Top;
  };
  const std::vector<Case> cases = {
      {"r1", {{"height", "60"}}, 90},
      {"l", {{"spacing", "10"}}, 110},
      {"r1", {{"height", "30"}}, 80},
      {"l", {{"spacing", "0"}}, 60},
  };
  loadList("listview", kTallList, 1000, R"("height":"30")");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values.front().first + " " + c.values.front().second);
    update(c.id, c.values);
    settle();
    EXPECT_EQ(rectInList("r2").top(), c.r2Top);
  }
}

TEST_F(ListViewTest, AutoScrollKeepsTheEndInSightAsRowsAreAdded) {
  loadList("listview", R"("height":"300","autoscroll":"true")", 20, R"("height":"30")");
  ASSERT_TRUE(QTest::qWaitFor([&] { return viewport()->offset() == 20 * 30 - 300; }, 5000));
  std::vector<std::string> more;
  for (int i = 20; i < 40; ++i) more.push_back(row("r" + std::to_string(i), i, R"("height":"30")"));
  add(more);
  settle();
  ASSERT_TRUE(QTest::qWaitFor([&] {
    settle();
    return viewport()->offset() == 40 * 30 - 300;
  }, 5000));
  EXPECT_TRUE(mounted("r39"));
}

TEST_F(ListViewTest, ScrollEventsAreThrottledPerKind) {
  loadList("listview", R"("height":"300","onscroll":"true","onscrollinterval":"3600000")", 100, R"("height":"30")");
  scrollTo(100);
  scrollTo(200);
  std::vector<std::string> kinds;
  for (const auto& e : backend.events)
    if (e.name == "onScroll") kinds.push_back(e.data.substr(0, e.data.find(',')));
  // One of each kind within the hour: the second scroll sends nothing.
  EXPECT_EQ(kinds, (std::vector<std::string>{R"({"t":"start")", R"({"t":"update")", R"({"t":"end")"}));
}

TEST_F(ListViewTest, KeysScrollTheFocusedList) {
  struct Case {
    Qt::Key key;
    double expected;
  };
  const std::vector<Case> cases = {{Qt::Key_Down, 50}, {Qt::Key_PageDown, 50 + 240}, {Qt::Key_Up, 240},
                                   {Qt::Key_End, 100 * 30 - 300}, {Qt::Key_PageUp, 100 * 30 - 300 - 240},
                                   {Qt::Key_Home, 0}};
  loadList("listview", kTallList, 100, R"("height":"30")");
  QTest::keyClick(&window, Qt::Key_Tab);
  ASSERT_EQ(window.activeFocusItem(), viewport());
  EXPECT_EQ(accessibleRole(viewport()), QAccessible::List);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    QTest::keyClick(&window, c.key);
    settle();
    EXPECT_DOUBLE_EQ(viewport()->offset(), c.expected);
  }
}

TEST_F(ListViewTest, ReversedListsScrollFromTheEnd) {
  loadList("listview", R"("height":"300","reverse":"true")", 1000, R"("height":"30")");
  EXPECT_TRUE(mounted("r0"));
  EXPECT_EQ(rectInList("r0"), QRectF(0, 270, 400, 30));
  scrollTo(300);  // ten rows further from the start, which lies below
  EXPECT_EQ(rectInList("r10"), QRectF(0, 270, 400, 30));
  EXPECT_FALSE(mounted("r0"));
}

}  // namespace
