// Tabs: a tab bar over a pager sharing one index. Choosing by click and by keys (the pager
// settles once, then "selectedindex" is written back and "change" sent), the server's index,
// indices outside the tabs, the set of tabs changing (the clamped index is kept), the bar alone
// without pages, and what assistive technology reads.
#include "navigation_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

class TabsTest : public NavigationFixture {
 protected:
  // Tabs "t" with tabs t0..t{n-1} ("Tab k"), each with a page p{k} when `pages`.
  void loadTabs(int n, const std::string& props = {}, bool pages = true) {
    std::string ids;
    std::vector<std::string> more;
    for (int k = 0; k < n; ++k) {
      const std::string tab = "t" + std::to_string(k), page = "p" + std::to_string(k);
      ids += (k ? ",\"" : "\"") + tab + "\"";
      more.push_back(R"({"i":")" + tab + R"(","p":"t","t":"tab","text":"Tab )" + std::to_string(k) + "\"" +
                     (pages ? R"(,"c":[")" + page + "\"]" : std::string()) + "}");
      if (pages) more.push_back(R"({"i":")" + page + R"(","p":")" + tab + R"(","n":"content","t":"text","value":"Page )" +
                                std::to_string(k) + "\"}");
    }
    loadView({R"({"i":"t","p":"v","t":"tabs","animationduration":"150")" + std::string(pages ? R"(,"height":"300")" : "") +
              (props.empty() ? "" : "," + props) + ",\"c\":[" + ids + "]}"},
             more);
    ASSERT_FALSE(element("t")->hasFailed());
  }
  std::optional<int> shown() const { return tabs("t")->shownIndex(); }
  bool pageShows(const std::string& page) const { return host(page) && host(page)->parentHost() && !host(page)->parentHost()->isHidden(); }
};

TEST_F(TabsTest, AClickedTabSendsOneChangeOnceThePagerHasSettled) {
  loadTabs(3);
  clickAt(tabButton("t", 2));
  EXPECT_EQ(shown(), 2);
  EXPECT_TRUE(tabs("t")->isAnimating());
  EXPECT_TRUE(backend.log.empty()) << "nothing is sent while the pager moves";
  waitForSettled("t");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update t selectedindex=2", "event t change 2"}));
  EXPECT_DOUBLE_EQ(tabs("t")->pagePosition(), 2);
  EXPECT_TRUE(pageShows("p2"));
  EXPECT_FALSE(pageShows("p0"));
  // A click on the tab already shown sends nothing.
  clickAt(tabButton("t", 2));
  waitForSettled("t");
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(TabsTest, AChoiceDuringASwitchRetargetsItAndOnlyTheLastIsReported) {
  loadTabs(4);
  clickAt(tabButton("t", 3));
  clickAt(tabButton("t", 1));
  waitForSettled("t");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update t selectedindex=1", "event t change 1"}));
}

TEST_F(TabsTest, LeftAndRightStepBetweenTabsAndChooseThem) {
  loadTabs(3);
  focus(tabButton("t", 0));
  key(Qt::Key_Right);
  EXPECT_TRUE(tabButton("t", 1)->hasActiveFocus());
  waitForSettled("t");
  key(Qt::Key_Left);
  waitForSettled("t");
  key(Qt::Key_Left);  // already the first: nothing
  waitForSettled("t");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update t selectedindex=1", "event t change 1",
                                                 "update t selectedindex=0", "event t change 0"}));
  key(Qt::Key_Tab);
  EXPECT_TRUE(tabButton("t", 1)->hasActiveFocus()) << "Tab reaches every tab of the bar";
}

TEST_F(TabsTest, RightToLeftArrowsFollowReadingOrder) {
  loadTabs(3, R"("rtl":"true")");
  focus(tabButton("t", 1));
  key(Qt::Key_Left);
  waitForSettled("t");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update t selectedindex=2", "event t change 2"}));
  EXPECT_GT(tabButton("t", 0)->mapToScene({0, 0}).x(), tabButton("t", 2)->mapToScene({0, 0}).x());
}

TEST_F(TabsTest, TheServersIndexSwitchesAtOnceWithoutAChange) {
  loadTabs(3, R"("selectedindex":"1")");
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(pageShows("p1"));
  update("t", {{"selectedindex", "2"}});
  EXPECT_EQ(shown(), 2);
  EXPECT_FALSE(tabs("t")->isAnimating());
  EXPECT_TRUE(takeLog().empty());
}

struct OutOfRangeCase {
  const char* name;
  std::string index;
};
class TabsOutOfRangeTest : public TabsTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(TabsOutOfRangeTest, ShowsNoSelectionInsteadOfFailing) {
  loadTabs(3, R"("selectedindex":")" + GetParam().index + "\"");
  EXPECT_FALSE(element("t")->hasFailed());
  EXPECT_EQ(shown(), std::nullopt);
  EXPECT_EQ(skin("t")->property("currentIndex").toInt(), -1);
  for (const char* page : {"p0", "p1", "p2"}) EXPECT_FALSE(pageShows(page)) << page;
  // A user's choice selects again, even the tab selected last.
  clickAt(tabButton("t", 0));
  waitForSettled("t");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update t selectedindex=0", "event t change 0"}));
  EXPECT_TRUE(pageShows("p0"));
}

INSTANTIATE_TEST_SUITE_P(Indices, TabsOutOfRangeTest,
                         ::testing::Values(OutOfRangeCase{"BeyondTheLast", "3"}, OutOfRangeCase{"Negative", "-2"},
                                           OutOfRangeCase{"NoNumber", "second"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabsTest, TheTabSetChangingKeepsTheClampedIndex) {
  loadTabs(3, R"("selectedindex":"2")");
  EXPECT_EQ(shown(), 2);
  // Removing the selected last tab keeps the selection on the tab now last, and says so.
  remove({"t2"});
  EXPECT_EQ(shown(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.log.empty(); }, 2000));
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update t selectedindex=1"}));
  // Adding a tab keeps the selection where it is (it is not reset to the first).
  add({R"({"i":"t9","p":"t","t":"tab","text":"New"})"});
  ASSERT_EQ(element("t")->children().size(), 3u);
  EXPECT_EQ(shown(), 1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(TabsTest, WithoutPagesOnlyTheBarShows) {
  loadTabs(3, {}, /*pages=*/false);
  EXPECT_DOUBLE_EQ(host("t")->height(), 48);
  clickAt(tabButton("t", 1));
  EXPECT_FALSE(tabs("t")->isAnimating()) << "no pager: the choice settles at once";
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update t selectedindex=1", "event t change 1"}));
}

TEST_F(TabsTest, TabsArePageTabsInAPageTabListSelectedWhileCurrent) {
  loadTabs(3, R"("selectedindex":"1")");
  QAccessibleInterface* list = node(skin("t"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->role(), QAccessible::PageTabList);
  for (int k = 0; k < 3; ++k) {
    QAccessibleInterface* tab = node(tabButton("t", k));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->text(QAccessible::Name), "Tab " + QString::number(k));
    EXPECT_EQ(bool(tab->state().selected), k == 1) << k;
    // The list holds its tabs.
    bool inList = false;
    for (QAccessibleInterface* up = tab->parent(); up && !inList; up = up->parent()) inList = up == list;
    EXPECT_TRUE(inList) << k;
  }
}

}  // namespace
