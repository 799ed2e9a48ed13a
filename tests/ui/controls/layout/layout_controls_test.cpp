// Rows, columns, stacks, responsive rows and scrolling through the element tree, with real
// items in a real window: geometry, the "scroll_to" method and "onScroll" events.
#include <QTest>

#include "ui/layout/scroll_layout.h"
#include "ui/controls/navigation/view_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;

namespace {

// Every test loads a page into an 800 by 600 window, so the view under the page spans 800 pixels,
// and the helpers read geometry and scroll state from the element tree that load() builds.
class LayoutControlsTest : public uitest::UiFixture {
 protected:
  // The 800 width is the base of the expected numbers below, for example 800 − 50 − 2 × 10 = 730
  // in the expand case.
  LayoutControlsTest() { windowSize = QSize(800, 600); }

  // A page with one view (padding 0) holding `controls`; those whose parent is "v" are its
  // children, in order.
  void load(const std::vector<std::string>& controls, const std::string& pageProps = "") {
    // This collects the ids of the controls whose parent is "v" as a quoted, comma-separated list,
    // for example "a","b", in the order given; controls under any other parent must list
    // themselves in their own parent's "c".
    std::string ids;
    for (const auto& json : controls) {
      const ControlPtr c = uitest::control(json);
      if (c->parentId == "v") ids += (ids.empty() ? "\"" : ",\"") + c->id + "\"";
    }
    // pageProps is pasted inside the page object after "t", so it must start with a comma, as in
    // ,"rtl":"true".
    std::vector<std::string> all = {R"({"i":"page","p":"","t":"page")" + pageProps + R"(,"c":["v"]})",
                                    R"({"i":"v","p":"page","t":"view","padding":"0","c":[)" + ids + "]}"};
    all.insert(all.end(), controls.begin(), controls.end());
    UiFixture::load(all);
  }
  // The page height stays 600 and only the width changes; layout() runs before any rect is read,
  // so the responsive breakpoints are chosen anew.
  void setPageWidth(double width) {
    store.dispatch(PageSizeChangeAction{PageSize{width, 600}, std::nullopt});
    layout();
  }

  // This maps the host's own bounds into root coordinates, so rects of nested controls compare
  // directly; tests subtract a parent's top left to get positions relative to that parent.
  QRectF rect(const std::string& id) const { return host(id)->mapRectToItem(root, QRectF(QPointF(), host(id)->size())); }
  ScrollViewport* viewport(const std::string& id) const {
    // A view scrolls its scaffold's body.
    ControlHost* h = host(id);
    // For a view, the scrolling host is the scaffold's body and not the view's own host.
    if (auto* view = dynamic_cast<ViewControl*>(element(id)->behaviour())) h = view->scaffold().body();
    auto* layout = dynamic_cast<ScrollLayout*>(h->layoutStrategy());
    // A null result means the host's layout is not a ScrollLayout, which the tests use to check
    // that scrolling is off.
    return layout ? layout->viewport() : nullptr;
  }
  // This keeps the recorded backend events with the given name in the order they were sent.
  std::vector<uitest::RecordingBackend::Event> eventsNamed(const std::string& name) const {
    std::vector<uitest::RecordingBackend::Event> out;
    for (const auto& e : backend.events)
      if (e.name == name) out.push_back(e);
    return out;
  }
};

// A fixed-size leaf child of `parent`.
std::string box(const std::string& id, const std::string& parent, int w, int h, const std::string& more = "") {
  // The width and height are passed as strings, as all props are, and `more` must start with a
  // comma.
  return R"({"i":")" + id + R"(","p":")" + parent + R"(","t":"text","value":"x","width":")" + std::to_string(w) +
         R"(","height":")" + std::to_string(h) + "\"" + more + "}";
}

// Each case reloads row "r" with children a, b and c, and compares each child's rect relative to
// the row as well as the row's width.
TEST_F(LayoutControlsTest, RowsShareSpaceByExpandAndAlignment) {
  struct Case {
    const char* name;
    std::string rowProps;
    std::vector<std::string> children;  // of row "r"
    std::vector<QRectF> rects;          // of a, b, c relative to the row
    double rowWidth;
  };
  const std::string a50 = box("a", "r", 50, 20), b50 = box("b", "r", 50, 20), c50 = box("c", "r", 50, 20);
  // In spaceBetween, 800 − 3 × 50 = 650 is split into two gaps of 325, so b starts at 375 and c at
  // 750, and the spacing of 100 adds nothing; in tight, the row shrinks to 3 × 50 + 2 × 10 = 170,
  // so "end" has no room to shift the children.
  const Case cases[] = {
      // 800 − 50 − 2 × 10 = 730 shared 1:2.
      {"expand 1:2",
       "",
       {R"({"i":"a","p":"r","t":"text","value":"x","height":"20","expand":"1"})", b50,
        R"({"i":"c","p":"r","t":"text","value":"x","height":"20","expand":"2"})"},
       {{0, 0, 730.0 / 3, 20}, {730.0 / 3 + 10, 0, 50, 20}, {730.0 / 3 + 70, 0, 730.0 * 2 / 3, 20}},
       800},
      {"spaceBetween has no spacing gaps", R"(,"alignment":"spaceBetween","spacing":"100")", {a50, b50, c50},
       {{0, 0, 50, 20}, {375, 0, 50, 20}, {750, 0, 50, 20}}, 800},
      {"spacing 0", R"(,"spacing":"0")", {a50, b50, c50}, {{0, 0, 50, 20}, {50, 0, 50, 20}, {100, 0, 50, 20}}, 800},
      {"tight", R"(,"tight":"true","alignment":"end")", {a50, b50, c50},
       {{0, 0, 50, 20}, {60, 0, 50, 20}, {120, 0, 50, 20}}, 170},
  };
  for (const Case& c : cases) {
    std::vector<std::string> controls{R"({"i":"r","p":"v","t":"row","c":["a","b","c"])" + c.rowProps + "}"};
    controls.insert(controls.end(), c.children.begin(), c.children.end());
    load(controls);
    // The row's top left is taken as the origin so that the expected rects stay independent of
    // where the view places the row.
    const QPointF origin = rect("r").topLeft();
    EXPECT_DOUBLE_EQ(rect("r").width(), c.rowWidth) << c.name;
    const char* ids[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rect(ids[i]).translated(-origin), c.rects[i]) << c.name << " " << ids[i];
  }
}

// An expanded column in a row takes the rest of the row's width, and stretches its children
// across it — through a container too.
TEST_F(LayoutControlsTest, AnExpandedColumnInARowStretchesItsChildren) {
  // The row is 800 wide with spacing 0, and "a" takes 100 of it, so the expanded column gets 700;
  // "box" is a container whose content column stretches "u" to the same 700.
  load({R"({"i":"r","p":"v","t":"row","height":"300","spacing":"0","c":["a","col"]})", box("a", "r", 100, 20),
        R"({"i":"col","p":"r","t":"column","expand":"1","horizontalalignment":"stretch","c":["box","t"]})",
        R"({"i":"box","p":"col","t":"container","expand":"1","c":["inner"]})",
        R"({"i":"inner","p":"box","n":"content","t":"column","horizontalalignment":"stretch","c":["u"]})",
        R"({"i":"u","p":"inner","t":"text","value":"wide"})",
        R"({"i":"t","p":"col","t":"text","value":"short"})"});
  // The hosts are checked first so that a missing one fails the test here instead of being
  // dereferenced in rect().
  for (const char* id : {"col", "t", "box", "inner", "u"}) ASSERT_TRUE(host(id)) << id;
  EXPECT_EQ(rect("col").width(), 700);
  EXPECT_EQ(rect("t").width(), 700);
  EXPECT_EQ(rect("box").width(), 700);
  EXPECT_EQ(rect("inner").width(), 700);
  EXPECT_EQ(rect("u").width(), 700);
}

// A page's "rtl" reaches every row below it: the first child sits at the right end.
TEST_F(LayoutControlsTest, RowsFollowTheDirectionTheyInherit) {
  load({R"({"i":"r","p":"v","t":"row","c":["a","b"]})", box("a", "r", 50, 20), box("b", "r", 50, 20)},
       R"(,"rtl":"true")");
  // With the default spacing of 10, the first child ends at the right edge, 800 − 50 = 750, and b
  // sits at 750 − 10 − 50 = 690.
  EXPECT_EQ(rect("a").translated(-rect("r").topLeft()), QRectF(750, 0, 50, 20));
  EXPECT_EQ(rect("b").translated(-rect("r").topLeft()), QRectF(690, 0, 50, 20));
}

TEST_F(LayoutControlsTest, StackPlacesPositionedAndAlignedChildren) {
  struct Case {
    const char* name;
    std::string stackProps, pageProps;
    QRectF small;  // the 40x20 child in the 200x150 stack
  };
  const Case cases[] = {
      {"top left by default", "", "", {0, 0, 40, 20}},
      {"top right in rtl", "", R"(,"rtl":"true")", {160, 0, 40, 20}},
      {"fit expand", R"(,"fit":"expand")", "", {0, 0, 200, 150}},
  };
  // The stack's size is fixed by its width and height props, and "big", 100 by 60, sets neither.
  const QRectF stack(0, 0, 200, 150);
  for (const Case& c : cases) {
    // The tree is reset before each case so that the rtl page of one case does not carry into the
    // next.
    tree.reset();
    load({R"({"i":"s","p":"v","t":"stack","width":"200","height":"150","c":["big","small","l","lr"])" + c.stackProps + "}",
          R"({"i":"big","p":"s","t":"text","value":"x","width":"100","height":"60"})", box("small", "s", 40, 20),
          box("l", "s", 30, 10, R"(,"left":"10","top":"5")"),
          R"({"i":"lr","p":"s","t":"text","value":"x","height":"10","left":"10","right":"20","bottom":"0"})"},
         c.pageProps);
    const QPointF origin = rect("s").topLeft();
    EXPECT_EQ(rect("s").size(), stack.size()) << c.name;
    EXPECT_EQ(rect("small").translated(-origin), c.small) << c.name;
    EXPECT_EQ(rect("l").translated(-origin), QRectF(10, 5, 30, 10)) << c.name;
    // With left 10, right 20 and bottom 0, "lr" is 200 − 30 = 170 wide and its top is 150 − 10 =
    // 140.
    EXPECT_EQ(rect("lr").translated(-origin),
              QRectF(10, stack.height() - 10, stack.width() - 30, 10)) << c.name;
    EXPECT_TRUE(host("s")->clip()) << c.name;
  }
}

// The same three children are laid out at two page widths, then under a failing and a recovering
// runspacing.
TEST_F(LayoutControlsTest, ResponsiveRowChoosesBreakpointsByThePageWidth) {
  load({R"({"i":"rr","p":"v","t":"responsiverow","c":["a","b","c"]})",
        R"({"i":"a","p":"rr","t":"text","value":"x","height":"20","col":"{\"md\":4}"})",
        R"({"i":"b","p":"rr","t":"text","value":"x","height":"20","col":"{\"md\":4}"})",
        R"({"i":"c","p":"rr","t":"text","value":"x","height":"20","col":"{\"md\":4}"})"});
  setPageWidth(800);  // md: three spans of 4 in one run
  // At md, three spans of 4 share 800 less two gaps of 10: w = 780 / 3 = 260.
  const double w = (800 - 2 * 10) / 3.0;
  EXPECT_EQ(rect("a"), QRectF(0, 0, w, 20));
  EXPECT_EQ(rect("b"), QRectF(w + 10, 0, w, 20));
  EXPECT_EQ(rect("c"), QRectF(2 * w + 20, 0, w, 20));
  // Below md, each run holds one child 800 wide, and runs are 20 high plus the default run spacing
  // of 10, giving tops of 0, 30 and 60.
  setPageWidth(700);  // below md: each spans 12 and they wrap one per run
  EXPECT_EQ(rect("a"), QRectF(0, 0, 800, 20));
  EXPECT_EQ(rect("b"), QRectF(0, 30, 800, 20));
  EXPECT_EQ(rect("c"), QRectF(0, 60, 800, 20));
  // An object is not a valid runspacing, so the whole row is replaced by an error box and its
  // children lose their elements.
  update("rr", {{"runspacing", R"({"huge":5})"}});
  const QQuickItem* error = host("rr")->content();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->property("message").toString(), "Error displaying ResponsiveRow");
  EXPECT_EQ(element("a"), nullptr);  // the error box stands in place of the whole row
  // A valid value brings the children back, with b's top at 20 + 4 = 24.
  update("rr", {{"runspacing", "4"}});
  ASSERT_NE(host("a"), nullptr);
  EXPECT_TRUE(host("a")->isVisible());
  EXPECT_EQ(rect("b"), QRectF(0, 24, 800, 20));
}

// Two 300-wide boxes and one gap of 20 take 620 of the 800, and a third would need 940, so five
// boxes make three runs starting at 0, 45 and 90.
TEST_F(LayoutControlsTest, WrappingRowFlowsIntoRunsAndScrollsVertically) {
  std::vector<std::string> controls{
      R"({"i":"r","p":"v","t":"row","wrap":"true","spacing":"20","runspacing":"5","scroll":"auto","height":"100",)"
      R"("c":["a","b","c","d","e"]})"};
  for (const char* id : {"a", "b", "c", "d", "e"}) controls.push_back(box(id, "r", 300, 40));
  load(controls);
  EXPECT_EQ(rect("a"), QRectF(0, 0, 300, 40));
  EXPECT_EQ(rect("b"), QRectF(320, 0, 300, 40));
  EXPECT_EQ(rect("c"), QRectF(0, 45, 300, 40));
  EXPECT_EQ(rect("e"), QRectF(0, 90, 300, 40));
  ASSERT_TRUE(viewport("r"));
  EXPECT_EQ(viewport("r")->axis(), Axis::Vertical);
  // The last run ends at 90 + 40 = 130, so the scroll range is 130 − 100 = 30.
  EXPECT_DOUBLE_EQ(viewport("r")->maxExtent(), 130 - 100);  // three runs in a 100 high window
  EXPECT_TRUE(host("e")->isVisible());                      // 90..130: partly inside
}

// A scrolling column 100 high with ten 40-high children 10 apart: content 490, end at 390.
std::vector<std::string> scrollingColumn(const std::string& props) {
  // Content is 10 × 40 + 9 × 10 = 490, so the largest offset is 490 − 100 = 390, and child k
  // reaches its top at offset 50 × k.
  std::vector<std::string> controls{R"({"i":"col","p":"v","t":"column","scroll":"auto","height":"100",)"
                                    R"("c":["k0","k1","k2","k3","k4","k5","k6","k7","k8","k9"])" + props + "}"};
  for (int i = 0; i < 10; ++i) {
    const std::string id = "k" + std::to_string(i);
    controls.push_back(box(id, "col", 50, 40, R"(,"key":")" + id + "\""));
  }
  return controls;
}

// The three calls trace as follows: offset −1 goes to the end, 390; delta −100 gives 290; key k2
// goes to 2 × 50 = 100.
TEST_F(LayoutControlsTest, ScrollToOffsetFromTheEndDeltaAndKey) {
  load(scrollingColumn(R"(,"onscroll":"true")"));
  ScrollViewport* vp = viewport("col");
  ASSERT_TRUE(vp);
  EXPECT_DOUBLE_EQ(vp->maxExtent(), 390);
  EXPECT_FALSE(host("k3")->isVisible());  // 150..190 lies below the window

  const std::string toEnd = R"({"n":"scroll_to","p":{"offset":-1},"i":1})";
  update("col", {{"method", toEnd}});
  EXPECT_DOUBLE_EQ(vp->offset(), 390);
  EXPECT_TRUE(host("k9")->isVisible());
  EXPECT_FALSE(host("k0")->isVisible());
  ASSERT_FALSE(backend.updates.empty());
  EXPECT_EQ(backend.updates.back().id, "col");
  // Each executed method is answered with an update that clears "method" in the backend as well as
  // in the local store.
  EXPECT_EQ(backend.updates.back().props, (StringPairs{{"method", ""}}));
  EXPECT_FALSE(store.state().control("col")->attrString("method"));  // cleared locally

  update("col", {{"method", R"({"n":"scroll_to","p":{"delta":-100}})"}});
  EXPECT_DOUBLE_EQ(vp->offset(), 290);
  update("col", {{"method", R"({"n":"scroll_to","p":{"key":"k2"}})"}});
  EXPECT_DOUBLE_EQ(vp->offset(), 100);
  update("col", {{"method", toEnd}});  // a new text: executed again
  EXPECT_DOUBLE_EQ(vp->offset(), 390);
  update("col", {{"method", toEnd}});  // the same as the last executed: ignored
  EXPECT_DOUBLE_EQ(vp->offset(), 390);
  // There are four updates, one per executed call; the repeated text that was ignored sent none.
  EXPECT_EQ(backend.updates.size(), 4u);

  const auto events = eventsNamed("onScroll");
  ASSERT_GE(events.size(), 3u);
  // The first event reports the start at offset 0 with the range 0..390 and the 100-high viewport.
  EXPECT_EQ(events[0].data, R"({"t":"start","p":0.0,"minse":0.0,"maxse":390.0,"vd":100.0})");
  EXPECT_EQ(events[1].data, R"({"t":"update","p":390.0,"minse":0.0,"maxse":390.0,"vd":100.0,"sd":390.0})");
}

TEST_F(LayoutControlsTest, ScrollToAnimatesWithADuration) {
  load(scrollingColumn(""));
  ScrollViewport* vp = viewport("col");
  update("col", {{"method", R"({"n":"scroll_to","p":{"offset":200,"duration":300,"curve":"easeInOut"}})"}});
  EXPECT_TRUE(vp->isAnimating());
  // The animation lasts 300 ms; the 3000 ms limit only bounds the wait.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !vp->isAnimating(); }, 3000));
  EXPECT_DOUBLE_EQ(vp->offset(), 200);
}

TEST_F(LayoutControlsTest, AutoScrollKeepsToTheEndAndIgnoresMethod) {
  // Autoscroll takes precedence, so the method asking for offset 0 is neither run nor cleared, and
  // the column animates to its end instead.
  load(scrollingColumn(R"(,"autoscroll":"true","method":"{\"n\":\"scroll_to\",\"p\":{\"offset\":0}}")"));
  ScrollViewport* vp = viewport("col");
  EXPECT_TRUE(vp->isAnimating());
  EXPECT_TRUE(backend.updates.empty());  // the method was not looked at
  EXPECT_TRUE(QTest::qWaitFor([&] { return !vp->isAnimating(); }, 3000));
  EXPECT_DOUBLE_EQ(vp->offset(), 390);
}

TEST_F(LayoutControlsTest, ViewsScrollLikeColumns) {
  std::vector<std::string> controls;
  for (int i = 0; i < 20; ++i) controls.push_back(box("t" + std::to_string(i), "v", 50, 40));
  load(controls);
  EXPECT_FALSE(viewport("v"));
  // Turning scrolling on makes the view's body a scroll layout, and padding 20 insets the viewport
  // on every side.
  update("v", {{"scroll", "always"}, {"padding", "20"}});
  ASSERT_TRUE(viewport("v"));
  // 20 × 40 + 19 × 10 = 990 of content in a 600 − 40 high window inside the padding.
  EXPECT_EQ(viewport("v")->mapRectToItem(root, QRectF(QPointF(), viewport("v")->size())), QRectF(20, 20, 760, 560));
  EXPECT_DOUBLE_EQ(viewport("v")->maxExtent(), 990 - 560);
  // t1 sits below t0 at 20 + 40 + 10 = 70.
  EXPECT_EQ(rect("t1"), QRectF(20, 70, 50, 40));
  viewport("v")->jumpTo(990 - 560);
  EXPECT_FALSE(host("t1")->isVisible());  // scrolled out of sight
  // With scrolling off, the layout returns to unscrolled positions, and children beyond the
  // 600-high window are hidden instead.
  update("v", {{"scroll", ""}});
  EXPECT_FALSE(viewport("v"));
  EXPECT_EQ(rect("t1"), QRectF(20, 70, 50, 40));
  EXPECT_TRUE(host("t1")->isVisible());
  EXPECT_FALSE(host("t19")->isVisible());  // below the window
}

}  // namespace
