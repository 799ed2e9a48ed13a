// The view and pagelet scaffold: parts placed around the body, the floating button at its
// locations, the bottom app bar's notch, drawers opened by property and closed by the scrim or
// Escape (with "open" written back before "dismiss"), and the pagelet's content rule.
#include "ui/controls/navigation/bottom_app_bar_control.h"
#include "ui/controls/navigation/bottom_app_bar_notch.h"
#include "ui/controls/navigation/fab_location.h"
#include "ui/controls/navigation/pagelet_control.h"
#include "ui/controls/navigation/view_control.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// The expected rectangles below show a view 400 wide and 300 high, with zero padding.
class ScaffoldTest : public UiFixture {
 protected:
  // A view holding an app bar, a text, a bottom app bar and a floating button at `location`.
  void loadScaffold(const std::string& location, const std::string& shape = "circular") {
    const std::string where = location.empty() ? "" : R"(,"floatingactionbuttonlocation":")" + location + "\"";
    loadView({R"({"i":"bar","p":"v","t":"appbar","c":["title"]})", R"({"i":"t","p":"v","t":"text","value":"Body"})",
              R"({"i":"bottom","p":"v","t":"bottomappbar","shape":")" + shape + R"("})",
              R"({"i":"fab","p":"v","t":"floatingactionbutton","icon":"add"})"},
             {R"({"i":"title","p":"bar","t":"text","n":"title","value":"Title"})"});
    // A given location is applied by a separate update after the load, so it reaches a scaffold
    // that is already built.
    if (!where.empty()) update("v", {{"floatingactionbuttonlocation", location}});
  }
  // Tries a view first, then a pagelet, so `id` must name one of the two.
  Scaffold& scaffold(const std::string& id) {
    if (auto* view = dynamic_cast<ViewControl*>(element(id)->behaviour())) return view->scaffold();
    return dynamic_cast<PageletControl*>(element(id)->behaviour())->scaffold();
  }
  // The comparison is exact, so a wait ends only when the animation has reached exactly 0 (closed)
  // or 1 (open).
  bool settled(const std::string& id, DrawerSide side, double progress) {
    return scaffold(id).layout()->drawerProgress(side) == progress;
  }
  // Polls for up to 2 s, then lays out so that rectangles read afterwards show the drawer's final
  // place.
  void waitForDrawer(const std::string& id, DrawerSide side, double progress) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(id, side, progress); }, 2000));
    layout();
  }
};

TEST_F(ScaffoldTest, PartsLieAroundTheBody) {
  loadScaffold("");
  // The app bar is 56 high at the top.
  EXPECT_EQ(rectInWindow("bar"), QRectF(0, 0, 400, 56));
  // The bottom bar is 80 high and ends at the view's bottom edge: 300 − 80 = 220.
  EXPECT_EQ(rectInWindow("bottom"), QRectF(0, 220, 400, 80));
  // The body's column starts below the app bar, inside the view's padding (0 here).
  EXPECT_EQ(rectInWindow("t").topLeft(), QPointF(0, 56));
  // Over the body; the title sits after the title spacing, centred on the bar's height.
  const QRectF title = rectInWindow("title");
  // 16 is the title spacing after the bar's start edge.
  EXPECT_EQ(title.left(), 16);
  // Centred on the 56-high bar: 56 / 2 = 28.
  EXPECT_NEAR(title.center().y(), 28, 0.5);
}

TEST_F(ScaffoldTest, FloatingButtonLocations) {
  loadScaffold("");
  const QSizeF fab = rectInWindow("fab").size();
  // `barTop` is the bottom bar's top edge and `appBarBottom` is the app bar's lower edge.
  const double w = 400, barTop = 220, appBarBottom = 56;
  // Float locations keep 16 from the side and from the bar. Docked ones centre the button on the
  // bar's top edge, contained ones centre it within the bar's 80, and top ones centre it on the
  // app bar's edge. Mini ones centre it in a 56 slot.
  struct Case {
    std::string location;
    QPointF topLeft;
  } cases[] = {
      {"", {w - 16 - fab.width(), barTop - 16 - fab.height()}},  // end-float
      {"endFloat", {w - 16 - fab.width(), barTop - 16 - fab.height()}},
      {"startFloat", {16, barTop - 16 - fab.height()}},
      {"centerFloat", {(w - fab.width()) / 2, barTop - 16 - fab.height()}},
      {"CENTERDOCKED", {(w - fab.width()) / 2, barTop - fab.height() / 2}},
      {"endDocked", {w - 16 - fab.width(), barTop - fab.height() / 2}},
      {"startDocked", {16, barTop - fab.height() / 2}},
      {"endContained", {w - 16 - fab.width(), barTop + (80 - fab.height()) / 2}},
      {"centerTop", {(w - fab.width()) / 2, appBarBottom - fab.height() / 2}},
      {"startTop", {16, appBarBottom - fab.height() / 2}},
      {"endTop", {w - 16 - fab.width(), appBarBottom - fab.height() / 2}},
      {"miniStartFloat", {16 + (56 - fab.width()) / 2, barTop - 16 - fab.height()}},
      {"miniEndTop", {w - 16 - 56 + (56 - fab.width()) / 2, appBarBottom - fab.height() / 2}},
      {"miniCenterDocked", {(w - fab.width()) / 2, barTop - fab.height() / 2}},
      {R"({"x": 100, "y": 50})", {300, 250}},
      {"[120, 60]", {280, 240}},
      {"nowhere", {w - 16 - fab.width(), barTop - 16 - fab.height()}},
  };
  // Names ignore case ("CENTERDOCKED"), and an unknown name falls back to end-float. An offset is
  // measured from the right and bottom edges to the button's top-left: {x 100, y 50} gives (400 −
  // 100, 300 − 50) = (300, 250).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    update("v", {{"floatingactionbuttonlocation", c.location}});
    EXPECT_EQ(rectInWindow("fab").topLeft(), c.topLeft);
  }
  // Right-to-left text swaps start and end.
  update("page", {{"rtl", "true"}});
  // Under right-to-left, startFloat takes end-float's left edge: 400 − 16 − width.
  update("v", {{"floatingactionbuttonlocation", "startFloat"}});
  EXPECT_EQ(rectInWindow("fab").left(), w - 16 - fab.width());
}

TEST_F(ScaffoldTest, TheBottomAppBarIsNotchedAroundADockedButton) {
  // A centre-docked button sits at x = 200, so the notch centres there.
  loadScaffold("centerDocked");
  auto* bar = dynamic_cast<BottomAppBarControl*>(element("bottom")->behaviour());
  const QRectF fab = rectInWindow("fab");
  // The notch's ends lie the button's half width plus the margin (4) from its centre.
  const double r = std::max(fab.width(), fab.height()) / 2 + 4;
  const QString arc = QStringLiteral("L %1 0 A %2 %2 0 0 0 %3 0")
                          .arg(QString::number(200 - r, 'f', 2), QString::number(r, 'f', 2), QString::number(200 + r, 'f', 2));
  // The outline is an SVG path; "A r r 0 0 0" is a small arc with a counter-clockwise sweep that
  // dips into the bar.
  EXPECT_TRUE(bar->outline().contains(arc)) << bar->outline().toStdString();
  // A floating button does not touch the bar: no notch; nor does a bar without a notch shape.
  update("v", {{"floatingactionbuttonlocation", "endFloat"}});
  // The plain 400×80 rectangle outline.
  EXPECT_EQ(bar->outline(), "M 0 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z");
  update("v", {{"floatingactionbuttonlocation", "centerDocked"}});
  update("bottom", {{"shape", ""}});
  EXPECT_EQ(bar->outline(), "M 0 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z");
  // A negative elevation is refused.
  update("bottom", {{"elevation", "-1"}});
  // The element fails outright rather than clamping the value.
  EXPECT_TRUE(element("bottom")->hasFailed());
}

// Coordinates are the bar's own, so y = 0 is its top edge and a negative button y lies above it.
// The notch margin is 4.
TEST(BottomAppBarNotch, Shapes) {
  const QSizeF bar(400, 80);
  struct Case {
    const char* what;
    std::optional<QRectF> fab;
    NotchShape shape;
    QString outline;
  } cases[] = {
      {"circle on the edge", QRectF(172, -28, 56, 56), NotchShape::Circular,
       "M 0 0 L 168.00 0 A 32.00 32.00 0 0 0 232.00 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z"},
      {"auto, round button", QRectF(172, -28, 56, 56), NotchShape::Auto,
       "M 0 0 L 168.00 0 A 32.00 32.00 0 0 0 232.00 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z"},
      {"auto, wide button: a stadium", QRectF(150, -28, 100, 56), NotchShape::Auto,
       "M 0 0 L 146.00 0 A 32.00 32.00 0 0 0 178.00 32.00 L 222.00 32.00 A 32.00 32.00 0 0 0 254.00 0 L 400.00 0 L "
       "400.00 80.00 L 0 80.00 Z"},
      {"centre below the edge: the larger arc", QRectF(176, -16, 48, 48), NotchShape::Circular,
       "M 0 0 L 173.17 0 A 28.00 28.00 0 1 0 226.83 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z"},
      {"button clear of the bar", QRectF(172, -100, 56, 56), NotchShape::Circular,
       "M 0 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z"},
      {"no shape", QRectF(172, -28, 56, 56), NotchShape::None, "M 0 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z"},
      {"no button", std::nullopt, NotchShape::Circular, "M 0 0 L 400.00 0 L 400.00 80.00 L 0 80.00 Z"},
  };
  // Circle case: the button spans 172–228 with its centre on the edge, so r = 32 and the ends are
  // 168 and 232. Wide case: arcs of radius 28 + 4 = 32 sit at each end, joined by a flat floor at
  // depth 32. Centre at y = 8: r = 28, and the half chord is √(28² − 8²) ≈ 26.83, giving 173.17
  // and 226.83 with the large-arc flag set. Clear case: the centre is at −72, beyond r = 32, so
  // there is no notch.
  for (const auto& c : cases) EXPECT_EQ(bottomAppBarOutline(bar, c.fab, c.shape, 4), c.outline) << c.what;
}

TEST_F(ScaffoldTest, DrawersOpenByPropertyAndCloseByScrimOrEscapeWritingOpenBack) {
  loadView({R"({"i":"t","p":"v","t":"text","value":"Body"})",
            R"({"i":"d","p":"v","t":"navigationdrawer","n":"start"})",
            R"({"i":"e","p":"v","t":"navigationdrawer","n":"end"})"});
  // A closed drawer is hidden, and so is the scrim.
  EXPECT_TRUE(host("d")->isHidden());
  EXPECT_FALSE(scaffold("v").scrim()->isVisible());

  update("d", {{"open", "true"}});
  waitForDrawer("v", DrawerSide::Start, 1);
  // The drawer is 400 − 56 = 344 wide.
  EXPECT_EQ(rectInWindow("d"), QRectF(0, 0, 344, 300));  // 56 of the view stay visible beside it
  EXPECT_TRUE(scaffold("v").scrim()->isVisible());
  backend.log.clear();
  // x = 380 lies beside the 344-wide drawer, on the scrim.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(380, 150));
  // "open=false" is written back before "dismiss" is sent.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update d open=false", "event d dismiss "}));
  // The local store holds the written-back value as well.
  EXPECT_EQ(store.state().control("d")->attrString("open", ""), "false");
  waitForDrawer("v", DrawerSide::Start, 0);
  EXPECT_TRUE(host("d")->isHidden());

  // The end drawer comes from the right; opening the start drawer closes it, and it is told so.
  update("e", {{"open", "true"}});
  waitForDrawer("v", DrawerSide::End, 1);
  // The end drawer is anchored right, spanning 56 to 400.
  EXPECT_EQ(rectInWindow("e"), QRectF(56, 0, 344, 300));
  backend.log.clear();
  update("d", {{"open", "true"}});
  // The other drawer's closing entries are polled for, since they may not arrive at once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.log.size() == 2; }, 1000));
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update e open=false", "event e dismiss "}));
  waitForDrawer("v", DrawerSide::Start, 1);
  waitForDrawer("v", DrawerSide::End, 0);

  // Escape closes the open drawer the same way, and pops nothing.
  backend.log.clear();
  // Escape closes the open start drawer with the same two entries and sends no view_pop.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update d open=false", "event d dismiss "}));
  // The server closing a drawer sends nothing back.
  update("d", {{"open", "true"}});
  waitForDrawer("v", DrawerSide::Start, 1);
  backend.log.clear();
  update("d", {{"open", "false"}});
  waitForDrawer("v", DrawerSide::Start, 0);
  // A close that comes from the server is not echoed back.
  EXPECT_TRUE(backend.log.empty());
  // A drawer that is open when it arrives slides in.
  remove({"d"});
  add({R"({"i":"d2","p":"v","t":"navigationdrawer","n":"start","open":"true"})"});
  // A drawer that arrives open still animates from 0 to 1.
  waitForDrawer("v", DrawerSide::Start, 1);
  EXPECT_EQ(rectInWindow("d2"), QRectF(0, 0, 344, 300));
}

TEST_F(ScaffoldTest, PageletHasTheSamePartsAnywhereAndNeedsContent) {
  // The pagelet's parts are chosen by their "n" slot names: appbar, content, drawer and
  // floatingactionbutton.
  loadView({R"({"i":"p","p":"v","t":"pagelet","height":"240","c":["p-bar","p-c","p-d","p-fab"]})"},
           {R"({"i":"p-bar","p":"p","t":"appbar","n":"appbar","c":["p-title"]})",
            R"({"i":"p-title","p":"p-bar","t":"text","n":"title","value":"Pagelet"})",
            R"({"i":"p-c","p":"p","t":"text","n":"content","value":"Inside"})",
            R"({"i":"p-d","p":"p","t":"container","n":"drawer","bgcolor":"red"})",
            R"({"i":"p-fab","p":"p","t":"floatingactionbutton","n":"floatingactionbutton","icon":"add"})"});
  EXPECT_EQ(rectInWindow("p").height(), 240);
  EXPECT_EQ(rectInWindow("p-bar"), QRectF(0, 0, 400, 56));
  EXPECT_EQ(rectInWindow("p-c").topLeft(), QPointF(0, 56));
  const QRectF fab = rectInWindow("p-fab");
  // End-float inside the 400×240 pagelet puts the button 16 from the bottom-right corner.
  EXPECT_EQ(fab.bottomRight(), QPointF(400 - 16, 240 - 16));
  // Any control serves as a drawer.
  update("p-d", {{"open", "true"}});
  waitForDrawer("p", DrawerSide::Start, 1);
  // Any slotted control becomes a drawer 344 wide, as tall as the pagelet.
  EXPECT_EQ(rectInWindow("p-d"), QRectF(0, 0, 344, 240));
  backend.log.clear();
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(380, 120));
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update p-d open=false", "event p-d dismiss "}));

  // Hiding the only content child fails the pagelet with a message.
  update("p-c", {{"visible", "false"}});
  ASSERT_TRUE(element("p")->hasFailed());
  EXPECT_EQ(skin("p")->property("message").toString(), "Pagelet must have content specified.");
}

TEST_F(ScaffoldTest, TheAppBarRisesWhileContentScrollsUnderIt) {
  std::vector<std::string> texts = {R"({"i":"bar","p":"v","t":"appbar"})"};
  for (int i = 0; i < 30; ++i)
    texts.push_back(R"({"i":"t)" + std::to_string(i) + R"(","p":"v","t":"text","value":"Line"})");
  // Thirty text lines overflow the 300-high view, so it can scroll.
  loadView(texts);
  update("v", {{"scroll", "auto"}});
  QQuickItem* bar = skin("bar");
  const QColor flat = bar->property("bgColor").value<QColor>();
  ScrollViewport* viewport = nullptr;
  // Takes the first ScrollViewport among the body's direct children.
  for (QQuickItem* item : scaffold("v").body()->childItems())
    if ((viewport = qobject_cast<ScrollViewport*>(item))) break;
  ASSERT_NE(viewport, nullptr);
  // Scrolled content under the bar gives it a tinted colour and elevation 3.
  viewport->jumpTo(100);
  EXPECT_NE(bar->property("bgColor").value<QColor>(), flat);
  EXPECT_EQ(bar->property("elevation").toDouble(), 3);
  // Back at the top, the flat colour returns.
  viewport->jumpTo(0);
  EXPECT_EQ(bar->property("bgColor").value<QColor>(), flat);
}

TEST_F(ScaffoldTest, AppBarSlotsInBothDirectionsAndTheIosStyledBar) {
  loadView({R"({"i":"bar","p":"v","t":"appbar","c":["lead","title","a1","a2"]})"},
           {R"({"i":"lead","p":"bar","t":"container","n":"leading","width":"24","height":"24"})",
            R"({"i":"title","p":"bar","t":"text","n":"title","value":"Title"})",
            R"({"i":"a1","p":"bar","t":"container","n":"action","width":"40","height":"40"})",
            R"({"i":"a2","p":"bar","t":"container","n":"action","width":"30","height":"30"})"});
  // Leading is 16 from the start and vertically centred: (56 − 24) / 2 = 16.
  EXPECT_EQ(rectInWindow("lead"), QRectF(16, 16, 24, 24));
  // The title starts at 72, after the leading slot.
  EXPECT_EQ(rectInWindow("title").left(), 72);
  // Actions fill from the end inward, 4 from the edge, each centred vertically: (56 − 30) / 2 =
  // 13.
  EXPECT_EQ(rectInWindow("a2"), QRectF(400 - 4 - 30, 13, 30, 30));
  // "a1" lies to the left of "a2", centred at (56 − 40) / 2 = 8.
  EXPECT_EQ(rectInWindow("a1"), QRectF(400 - 4 - 30 - 40, 8, 40, 40));
  update("bar", {{"centertitle", "true"}});
  EXPECT_NEAR(rectInWindow("title").center().x(), 200, 0.5);
  update("bar", {{"centertitle", "false"}, {"toolbarheight", "64"}});
  EXPECT_EQ(rectInWindow("bar").height(), 64);
  update("page", {{"rtl", "true"}});
  // Right-to-left mirrors the slots. With the 64 height, leading is centred at (64 − 24) / 2 = 20.
  EXPECT_EQ(rectInWindow("lead"), QRectF(400 - 16 - 24, 20, 24, 24));
  EXPECT_EQ(rectInWindow("a2").left(), 4);
  // The title's end is mirrored to 400 − 72 = 328.
  EXPECT_EQ(rectInWindow("title").right(), 400 - 72);

  // The iOS-styled bar: 44 high, the title centred, only the first action.
  loadView({R"({"i":"ios","p":"v","t":"cupertinoappbar","c":["m","a1","a2"]})"},
           {R"({"i":"m","p":"ios","t":"text","n":"middle","value":"Middle"})",
            R"({"i":"a1","p":"ios","t":"container","n":"trailing","width":"30","height":"30"})",
            R"({"i":"a2","p":"ios","t":"container","n":"action","width":"30","height":"30"})"});
  // The iOS-styled bar is 44 high.
  EXPECT_EQ(rectInWindow("ios"), QRectF(0, 0, 400, 44));
  EXPECT_NEAR(rectInWindow("m").center().x(), 200, 0.5);
  EXPECT_NE(element("a1"), nullptr);
  // The "trailing" child keeps its element, but the "action" child gets none.
  EXPECT_EQ(element("a2"), nullptr);
}

}  // namespace
