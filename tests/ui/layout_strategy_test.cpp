// The layout strategies on real hosts with fixed-size leaf contents (no store): stack, wrap,
// responsive grid widths and the scrolling viewport with culling; the "onScroll" data and
// throttle.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "ui/layout/control_host.h"
#include "ui/layout/leaf_layout.h"
#include "ui/layout/responsive_row_layout.h"
#include "ui/layout/scroll_layout.h"
#include "ui/layout/stack_layout.h"
#include "ui/layout/wrap_layout.h"

using namespace dorvo;

namespace {

// A parent host with leaf children of fixed natural sizes.
struct Hosts {
  // The layout goes straight to the parent; the children added later all share it, and the
  // scrolling fixture swaps it out after construction.
  explicit Hosts(std::unique_ptr<LayoutStrategy> layout) {
    parent->setLayoutStrategy(std::move(layout));
  }
  ~Hosts() { delete parent; }
  // Each child is a host around a plain item whose implicit size is the natural size. The whole
  // list is handed to the parent again after every add, so the parent sees the children in
  // insertion order and rect(i) indexes that same order.
  ControlHost* add(QSizeF natural, LayoutParams params = {}) {
    auto* host = new ControlHost(parent);
    auto* content = new QQuickItem;
    content->setImplicitWidth(natural.width());
    content->setImplicitHeight(natural.height());
    host->setContent(content);
    host->setLayoutParams(params);
    children.push_back(host);
    parent->setChildHosts(children);
    return host;
  }
  // Arranges at the origin with exactly the measured size, so the returned size is also the box
  // the children were placed in.
  QSizeF layOut(const BoxConstraints& c) {
    const QSizeF size = parent->measure(c);
    parent->arrange(QRectF(QPointF(), size));
    return size;
  }
  // The child's box in the coordinates its position is kept in; for the scrolling column that is
  // the content, not the viewport (rect(9) sits at y 450).
  QRectF rect(size_t i) const { return QRectF(children[i]->position(), children[i]->size()); }

  ControlHost* parent = new ControlHost;
  std::vector<ControlHost*> children;
};

// Loose constraints let a layout pick any size up to 300x200, so most cases below size themselves
// to their children.
const BoxConstraints kLoose300x200 = BoxConstraints::loose(QSizeF(300, 200));

// Hosts are deleted later and in any order: the one deleted first leaves no pointer behind.
TEST(LayoutHosts, DeletionInEitherOrderLeavesNoLinkBehind) {
  Hosts first(std::make_unique<LeafLayout>());
  ControlHost* child = first.add({10, 10});
  ControlHost* kept = first.add({10, 10});
  // Deleting a child while its parent lives drops it from the parent's list and keeps the sibling.
  delete child;
  EXPECT_EQ(first.parent->childHosts(), std::vector<ControlHost*>{kept});

  auto* parent = new ControlHost;
  auto* orphan = new ControlHost;
  parent->setChildHosts({orphan});
  // Deleting the parent first clears the orphan's link to it, so the later delete of the orphan
  // finds no freed parent.
  delete parent;
  EXPECT_EQ(orphan->parentHost(), nullptr);
  delete orphan;
}

// ---- stack --------------------------------------------------------------------------------

TEST(LayoutStack, NonPositionedChildrenSizeTheStackAndFollowTheAlignment) {
  struct Case {
    const char* name;
    StackParams params;
    QRectF small;  // where the 40x20 child lands next to a 100x60 one
    QSizeF stack;
  };
  // Traced: centre gives (100-40)/2 = 30 and (60-20)/2 = 20; bottom right gives 100-40 = 60 and
  // 60-20 = 40; right-to-left top-start puts the child at x 60. Expand makes the stack 300x200 and
  // stretches the small child to fill it.
  const Case cases[] = {
      {"top-start", {}, {0, 0, 40, 20}, {100, 60}},
      {"top-start in rtl is top right", {std::nullopt, StackFit::Loose, true}, {60, 0, 40, 20}, {100, 60}},
      {"centre", {Alignment::center()}, {30, 20, 40, 20}, {100, 60}},
      {"bottom right", {Alignment::bottomRight()}, {60, 40, 40, 20}, {100, 60}},
      {"expand fills the offered box", {std::nullopt, StackFit::Expand}, {0, 0, 300, 200}, {300, 200}},
  };
  for (const Case& c : cases) {
    // A fresh parent per case, so one case's children never reach the next.
    Hosts h(std::make_unique<StackLayout>(c.params));
    h.add({100, 60});
    h.add({40, 20});
    EXPECT_EQ(h.layOut(kLoose300x200), c.stack) << c.name;
    EXPECT_EQ(h.rect(1), c.small) << c.name;
  }
}

TEST(LayoutStack, PositionedChildrenUseTheirEdgesAndLeaveTheSizeAlone) {
  Hosts h(std::make_unique<StackLayout>());
  h.add({100, 60});
  LayoutParams left;
  left.left = 10;
  h.add({30, 10}, left);
  LayoutParams stretched;
  stretched.left = 10;
  stretched.right = 20;
  stretched.bottom = 5;
  // Left 10 and right 20 in a 100 wide stack give width 100-10-20 = 70; bottom 5 puts the 10 tall
  // child at y 60-5-10 = 45.
  h.add({30, 10}, stretched);
  LayoutParams rightTop;
  rightTop.right = 0;
  rightTop.top = 200;  // overflows: positioned children never grow the stack
  h.add({30, 10}, rightTop);
  // Only the non-positioned 100x60 child sizes the stack.
  EXPECT_EQ(h.layOut(kLoose300x200), QSizeF(100, 60));
  EXPECT_EQ(h.rect(1), QRectF(10, 0, 30, 10));
  EXPECT_EQ(h.rect(2), QRectF(10, 45, 70, 10));  // width from both edges, placed from the bottom
  // Right 0 puts the 30 wide child at x 100-30 = 70; top 200 lies outside the stack and is kept as
  // given.
  EXPECT_EQ(h.rect(3), QRectF(70, 200, 30, 10));
}

// ---- wrap ---------------------------------------------------------------------------------

TEST(LayoutWrap, FlowsIntoRunsWithSpacingAndAlignments) {
  struct Case {
    const char* name;
    WrapParams params;
    std::vector<QPointF> positions;  // of five 80x20 children (the third 40 tall)
    QSizeF size;
    BoxConstraints constraints = kLoose300x200;
  };
  WrapParams base;
  base.spacing = 10;
  base.runSpacing = 5;
  WrapParams centred = base;
  centred.alignment = WrapAlignment::Center;
  centred.crossAlignment = WrapCrossAlignment::Center;
  WrapParams rtl = base;
  rtl.rightToLeft = true;
  WrapParams column = base;
  column.axis = Axis::Vertical;
  // Centred: each 20 tall child in the 40 high first run sits at y (40-20)/2 = 10, and the 170
  // wide second run starts at (260-170)/2 = 45. Right-to-left: the first child lands at 260-80 =
  // 180. Column: a sixth-height step of 10+20 would reach 160 > 150, so the last child starts a
  // run at x 80 + 5 = 85, giving width 165.
  const Case cases[] = {
      // 3 × 80 + 2 × 10 = 260 fits in 300; the fourth starts a run below the tallest (40).
      {"start", base, {{0, 0}, {90, 0}, {180, 0}, {0, 45}, {90, 45}}, {260, 65}},
      {"centred runs", centred, {{0, 10}, {90, 10}, {180, 0}, {45, 45}, {135, 45}}, {260, 65}},
      {"rtl mirrors", rtl, {{180, 0}, {90, 0}, {0, 0}, {180, 45}, {90, 45}}, {260, 65}},
      // A column 150 high: 20 + 10 + 20 + 10 + 40 + 10 + 20 = 130 in one run, then the last.
      {"column", column, {{0, 0}, {0, 30}, {0, 60}, {0, 110}, {85, 0}}, {165, 130}, BoxConstraints::loose({300, 150})},
  };
  for (const Case& c : cases) {
    Hosts h(std::make_unique<WrapLayout>(c.params));
    // The third child is the 40 tall one that sets the first run's height.
    for (int i = 0; i < 5; ++i) h.add({80, i == 2 ? 40.0 : 20.0});
    EXPECT_EQ(h.layOut(c.constraints), c.size) << c.name;
    for (size_t i = 0; i < c.positions.size(); ++i) EXPECT_EQ(h.rect(i).topLeft(), c.positions[i]) << c.name << " " << i;
  }
}

// ---- responsive grid ----------------------------------------------------------------------

TEST(LayoutResponsiveRow, ChildWidthsFollowTheGridFormula) {
  // The numbers below bear out a 12-span row with gaps of 10: span 4 puts 12/4 = 3 children in a
  // row, so (800 - 2×10)/3; span 6 gives (800 - 10)/2 = 395; span 12 the full 800; span 0 stays at
  // 0.
  const ResponsiveGrid grid{12, 10, {}};
  EXPECT_DOUBLE_EQ(ResponsiveRowLayout::childWidth(grid, 4, 800), (800 - 2 * 10) / 3.0);
  EXPECT_DOUBLE_EQ(ResponsiveRowLayout::childWidth(grid, 12, 800), 800);
  EXPECT_DOUBLE_EQ(ResponsiveRowLayout::childWidth(grid, 6, 800), 395);
  EXPECT_DOUBLE_EQ(ResponsiveRowLayout::childWidth(grid, 0, 800), 0);  // never negative
}

// ---- scrolling ----------------------------------------------------------------------------

// A column of ten 50x40 children 10 apart in a vertical viewport.
struct ScrollingColumn {
  // The scroll layout wraps a flex column with gap 10. The children are put into the viewport's
  // content item, so their positions are content coordinates and scrolling moves that item, not
  // the children.
  ScrollingColumn() {
    FlexParams p;
    p.gap = 10;
    auto layout = std::make_unique<ScrollLayout>(std::make_unique<FlexLayout>(p));
    viewport = new ScrollViewport(hosts.parent);
    layout->setViewport(viewport);
    hosts.parent->setLayoutStrategy(std::move(layout));
    hosts.parent->setChildContainer(viewport->contentItem());
    for (int i = 0; i < 10; ++i) hosts.add({50, 40});
  }

  // Initialised before the constructor body runs, so the parent exists when the viewport is
  // created on it.
  Hosts hosts{std::make_unique<LeafLayout>()};
  ScrollViewport* viewport = nullptr;
};

TEST(LayoutScroll, ContentIsMeasuredUnboundedAndTheViewportTakesWhatItIsOffered) {
  ScrollingColumn s;
  // 10 × 40 + 9 × 10 = 490 tall content in a 200 tall viewport.
  EXPECT_EQ(s.hosts.layOut(BoxConstraints::tight(QSizeF(300, 200))), QSizeF(300, 200));
  EXPECT_EQ(s.viewport->size(), QSizeF(300, 200));
  // The furthest offset is the content height less the viewport height: 490 - 200 = 290.
  EXPECT_DOUBLE_EQ(s.viewport->maxExtent(), 290);
  EXPECT_EQ(s.hosts.rect(9), QRectF(0, 450, 50, 40));  // content coordinates
  // Loosely constrained, a short content keeps its own size.
  ScrollingColumn shortOne;
  EXPECT_EQ(shortOne.hosts.layOut(BoxConstraints::loose(QSizeF(300, 1000))), QSizeF(50, 490));
}

TEST(LayoutScroll, ChildrenOutsideTheWindowAreHiddenNotDestroyed) {
  ScrollingColumn s;
  s.hosts.layOut(BoxConstraints::tight(QSizeF(300, 200)));
  auto shown = [&] {
    std::vector<int> visible;
    for (int i = 0; i < 10; ++i)
      if (s.hosts.children[i]->isVisible()) visible.push_back(i);
    return visible;
  };
  // Child i spans 50i..50i+40; the fifth starts at 200, exactly the bottom edge, and stays hidden.
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3}));  // 150..190 is the fourth
  s.viewport->jumpTo(225);                             // window 225..425
  EXPECT_EQ(s.viewport->contentItem()->y(), -225);
  // Index 4 (200..240) and index 8 (400..440) overlap the window and are shown; index 9 starts at
  // 450.
  EXPECT_EQ(shown(), (std::vector<int>{4, 5, 6, 7, 8}));
  s.viewport->jumpTo(10000);  // clamped to the end
  EXPECT_DOUBLE_EQ(s.viewport->offset(), 290);
  // Window 290..490: index 5 ends exactly at 290 and is hidden, so a box only touching the edge is
  // culled.
  EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8, 9}));
  // Culling only hides: all ten hosts stay children.
  EXPECT_EQ(s.hosts.parent->childHosts().size(), 10u);
}

TEST(LayoutScroll, MovesAreReportedAsStartUpdateEnd) {
  ScrollingColumn s;
  s.hosts.layOut(BoxConstraints::tight(QSizeF(300, 200)));
  std::vector<std::string> data;
  s.viewport->onNotification = [&](const ScrollNotification& n) { data.push_back(scrollEventData(n)); };
  s.viewport->jumpTo(100);
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[0], R"({"t":"start","p":0.0,"minse":0.0,"maxse":290.0,"vd":200.0})");
  // The update carries the new position 100, and its "sd" equals the 100 moved.
  EXPECT_EQ(data[1], R"({"t":"update","p":100.0,"minse":0.0,"maxse":290.0,"vd":200.0,"sd":100.0})");
  EXPECT_EQ(data[2], R"({"t":"end","p":100.0,"minse":0.0,"maxse":290.0,"vd":200.0})");
  s.viewport->jumpTo(100);  // no move, nothing reported
  EXPECT_EQ(data.size(), 3u);
}

TEST(LayoutScroll, EventDataOfTheOtherKinds) {
  ScrollNotification n;
  n.kind = ScrollNotificationKind::User;
  n.direction = ScrollDirection::Reverse;
  // Unset fields come out as zero; a user notification adds its direction.
  EXPECT_EQ(scrollEventData(n), R"({"t":"user","p":0.0,"minse":0.0,"maxse":0.0,"vd":0.0,"dir":"reverse"})");
  n.kind = ScrollNotificationKind::Over;
  n.overscroll = 3;
  n.velocity = -1.5;
  EXPECT_EQ(scrollEventData(n), R"({"t":"over","p":0.0,"minse":0.0,"maxse":0.0,"vd":0.0,"os":3.0,"v":-1.5})");
  n.kind = ScrollNotificationKind::Update;
  // An update without a delta writes "sd" as null.
  EXPECT_EQ(scrollEventData(n), R"({"t":"update","p":0.0,"minse":0.0,"maxse":0.0,"vd":0.0,"sd":null})");
}

TEST(LayoutScroll, ThrottleIsPerKind) {
  ScrollThrottle t;  // default 10 ms
  EXPECT_TRUE(t.admit(ScrollNotificationKind::Update, 1000));
  EXPECT_FALSE(t.admit(ScrollNotificationKind::Update, 1005));  // 5 ms later: dropped
  EXPECT_TRUE(t.admit(ScrollNotificationKind::End, 1006));      // another kind: sent
  // A kind is admitted again only when more than the interval has passed: 1010 - 1000 = 10 is not
  // enough, 1011 is.
  EXPECT_FALSE(t.admit(ScrollNotificationKind::Update, 1010));  // exactly the interval: dropped
  EXPECT_TRUE(t.admit(ScrollNotificationKind::Update, 1011));
  t.setInterval(0);
  // With interval 0, every notification is admitted, even 1 ms after the last.
  EXPECT_TRUE(t.admit(ScrollNotificationKind::Update, 1012));
}

}  // namespace
