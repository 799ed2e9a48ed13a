// The overlay controls on a real window: dialogs and sheets opened by "open" (shown after the
// frame, closed by Escape, the scrim, a drag or the server, each close reported once with
// "open" = "false" before "dismiss"), the one-dialog rule, a server close that closes exactly
// its own surface, the keyboard kept inside a modal surface, and the messages — a snack bar shown
// again on each rising "open", a banner that removes only itself.
#include <QTest>

#include "ui/controls/overlays/alert_dialog_control.h"
#include "ui/controls/overlays/banner_control.h"
#include "ui/controls/overlays/bottom_sheet_control.h"
#include "ui/controls/overlays/snack_bar_control.h"
#include "ui/overlay/surface_stack.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Strings = std::vector<std::string>;

class OverlaysTest : public UiFixture {
 protected:
  OverlaysTest() { windowSize = QSize(600, 500); }

  // A page with two views (the top one can be popped) and `overlay` controls in its overlay.
  void loadPage(const Strings& overlay, const Strings& viewChildren = {}, const Strings& more = {}) {
    std::string overlayIds, viewIds;
    for (const auto& json : overlay) overlayIds += (overlayIds.empty() ? "\"" : ",\"") + control(json)->id + "\"";
    for (const auto& json : viewChildren) viewIds += (viewIds.empty() ? "\"" : ",\"") + control(json)->id + "\"";
    Strings all = {R"({"i":"page","p":"","t":"page","c":["home","v","o"]})",
                   R"({"i":"home","p":"page","t":"view","route":"/"})",
                   R"({"i":"v","p":"page","t":"view","route":"/mail","padding":"0","c":[)" + viewIds + "]}",
                   R"({"i":"o","p":"page","t":"offstage","c":[)" + overlayIds + "]}"};
    all.insert(all.end(), overlay.begin(), overlay.end());
    all.insert(all.end(), viewChildren.begin(), viewChildren.end());
    all.insert(all.end(), more.begin(), more.end());
    load(all);
  }
  static std::string dialog(const std::string& id, const std::string& props = "") {
    return R"({"i":")" + id + R"(","p":"o","t":"alertdialog")" + (props.empty() ? "" : "," + props) + R"(,"c":[")" +
           id + R"(t",")" + id + R"(ok"]})";
  }
  static Strings dialogParts(const std::string& id) {
    return {R"({"i":")" + id + R"(t","p":")" + id + R"(","t":"text","n":"title","value":"Delete?"})",
            R"({"i":")" + id + R"(ok","p":")" + id + R"(","t":"textbutton","n":"action","text":"OK","onclick":"true"})"};
  }
  template <class T>
  const SurfaceBody& bodyOf(const std::string& id) const {
    static const SurfaceBody none;
    Element* e = element(id);
    auto* behaviour = e ? dynamic_cast<T*>(e->behaviour()) : nullptr;
    EXPECT_TRUE(behaviour) << id << (e ? " is " + e->kind() : " is not mounted")
                           << (e && e->hasFailed() ? skin(id)->property("message").toString().toStdString() : "");
    return behaviour ? behaviour->body() : none;
  }
  SurfaceStack& stack() { return tree->surfaces(); }
  // Lets the shows and closes scheduled for after this frame happen, then lays out.
  void settle() {
    QTest::qWait(20);
    layout();
  }
  void openControl(const std::string& id) {
    update(id, {{"open", "true"}});
    settle();
  }
  // Waits until the topmost surface has finished coming in (its stage at rest).
  void waitUntilInPlace() {
    ASSERT_TRUE(QTest::qWaitFor([&] {
      QQuickItem* frame = stack().layer() ? stack().layer()->childItems().back() : nullptr;
      QQuickItem* stage = frame ? frame->childItems().front() : nullptr;
      return stage && stage->scale() == 1 && stage->y() == 0 && stage->opacity() == 1;
    }, 2000));
  }
  Strings logOf(const std::string& id) const {
    Strings out;
    for (const auto& line : backend.log)
      if (line.find(" " + id + " ") != std::string::npos) out.push_back(line);
    return out;
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&window, key, modifiers);
    settle();
  }
  void clickAt(QPointF point) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, point.toPoint());
    settle();
  }
};

TEST_F(OverlaysTest, ADialogOpensAfterTheFrameAndEscapeReportsOpenFalseThenDismiss) {
  loadPage({dialog("d")}, {}, dialogParts("d"));
  update("d", {{"open", "true"}});
  EXPECT_FALSE(bodyOf<AlertDialogControl>("d").isShown()) << "shown after the frame, not during it";
  settle();
  ASSERT_TRUE(bodyOf<AlertDialogControl>("d").isShown());
  ASSERT_EQ(stack().openModals().size(), 1u);
  waitUntilInPlace();
  // Centred, at least 280 wide, with its title in it; the focus is inside the dialog.
  const QRectF box = bodyOf<AlertDialogControl>("d").host()->mapRectToScene(
      QRectF(QPointF(), bodyOf<AlertDialogControl>("d").host()->size()));
  EXPECT_GE(box.width(), 280);
  EXPECT_NEAR(box.center().x(), 300, 1);
  EXPECT_NEAR(box.center().y(), 250, 1);
  EXPECT_TRUE(box.contains(rectInWindow("dt")));
  EXPECT_TRUE(stack().openModals().back()->hasActiveFocus());
  EXPECT_EQ(accessibleRole(bodyOf<AlertDialogControl>("d").host()), QAccessible::Dialog);
  EXPECT_EQ(accessibleName(bodyOf<AlertDialogControl>("d").host()), "Delete?");

  // "open" again while showing does nothing; Escape closes it and does not pop the view.
  update("d", {{"open", "true"}});
  settle();
  backend.log.clear();
  press(Qt::Key_Escape);
  EXPECT_EQ(backend.log, (Strings{"update d open=false", "event d dismiss "}));
  EXPECT_FALSE(bodyOf<AlertDialogControl>("d").isShown());
  EXPECT_TRUE(stack().openModals().empty());

  // Opened again by the server, closed by the server: reported the same way.
  openControl("d");
  ASSERT_TRUE(bodyOf<AlertDialogControl>("d").isShown());
  backend.log.clear();
  update("d", {{"open", "false"}});
  settle();
  EXPECT_EQ(backend.log, (Strings{"update d open=false", "event d dismiss "}));
  EXPECT_FALSE(bodyOf<AlertDialogControl>("d").isShown());
}

TEST_F(OverlaysTest, AClickOnTheScrimClosesADialogUnlessItIsModal) {
  struct Case {
    std::string props;
    bool closes;
  };
  for (const Case& c : {Case{"", true}, Case{R"("modal":"true")", false}}) {
    SCOPED_TRACE(c.props);
    loadPage({dialog("d", c.props)}, {}, dialogParts("d"));
    openControl("d");
    backend.log.clear();
    clickAt(QPointF(10, 10));
    EXPECT_EQ(bodyOf<AlertDialogControl>("d").isShown(), !c.closes);
    EXPECT_EQ(backend.log, c.closes ? (Strings{"update d open=false", "event d dismiss "}) : Strings{});
    // A click on the dialog itself never closes it.
    if (!c.closes) {
      clickAt(rectInWindow("dt").center());
      EXPECT_TRUE(bodyOf<AlertDialogControl>("d").isShown());
    }
    tree.reset();
  }
}

TEST_F(OverlaysTest, ADialogNeedsATitleAContentOrAnAction) {
  loadPage({R"({"i":"d","p":"o","t":"alertdialog","c":["a"]})", R"({"i":"e","p":"o","t":"alertdialog"})"}, {},
           {R"({"i":"a","p":"d","t":"textbutton","n":"action","text":"OK"})"});
  openControl("d");
  EXPECT_TRUE(bodyOf<AlertDialogControl>("d").isShown()) << "actions alone make a dialog";
  update("d", {{"open", "false"}});
  openControl("e");
  ASSERT_TRUE(element("e")->hasFailed());
  EXPECT_EQ(skin("e")->property("message").toString(), "AlertDialog does not have any content.");
  EXPECT_TRUE(stack().openModals().empty());
}

TEST_F(OverlaysTest, OpeningADialogClosesTheSurfaceOnTopAndAServerCloseClosesOnlyItsOwn) {
  loadPage({dialog("d"), R"({"i":"s","p":"o","t":"bottomsheet","c":["sc"]})"}, {},
           [] {
             Strings more = dialogParts("d");
             more.push_back(R"({"i":"sc","p":"s","t":"text","n":"content","value":"Sheet"})");
             return more;
           }());
  openControl("s");
  ASSERT_TRUE(bodyOf<BottomSheetControl>("s").isShown());
  // One dialog at a time: the sheet on top goes first, and says so.
  backend.log.clear();
  openControl("d");
  EXPECT_EQ(backend.log, (Strings{"update s open=false", "event s dismiss "}));
  EXPECT_FALSE(bodyOf<BottomSheetControl>("s").isShown());
  ASSERT_TRUE(bodyOf<AlertDialogControl>("d").isShown());

  // The sheet closed by the server while the dialog is on top: the dialog stays.
  openControl("s");  // the record says closed: the sheet shows again, closing the dialog first
  ASSERT_TRUE(bodyOf<BottomSheetControl>("s").isShown());
  EXPECT_FALSE(bodyOf<AlertDialogControl>("d").isShown());
  backend.log.clear();
  update("d", {{"open", "true"}});  // shown over the sheet...
  update("s", {{"open", "false"}});  // ...and the server closes the sheet under it, in the same frame
  settle();
  EXPECT_TRUE(bodyOf<AlertDialogControl>("d").isShown()) << "a close never reaches another surface";
  EXPECT_FALSE(bodyOf<BottomSheetControl>("s").isShown());
  EXPECT_EQ(logOf("d"), Strings{});

  // A show the server takes back before it happens never shows and says nothing.
  update("d", {{"open", "false"}});
  settle();
  backend.log.clear();
  update("s", {{"open", "true"}});
  update("s", {{"open", "false"}});
  settle();
  EXPECT_FALSE(bodyOf<BottomSheetControl>("s").isShown());
  EXPECT_EQ(backend.log, Strings{});
}

TEST_F(OverlaysTest, TabStaysInsideAModalDialog) {
  loadPage({R"({"i":"d","p":"o","t":"alertdialog","c":["a1","a2"]})"},
           {R"({"i":"below","p":"v","t":"textbutton","text":"Below","onclick":"true"})"},
           {R"({"i":"a1","p":"d","t":"textbutton","n":"action","text":"One","onclick":"true"})",
            R"({"i":"a2","p":"d","t":"textbutton","n":"action","text":"Two","onclick":"true"})"});
  openControl("d");
  SurfaceFrame* frame = stack().openModals().back();
  Strings walk;
  for (int i = 0; i < 5; ++i) {
    press(Qt::Key_Tab);
    QQuickItem* focus = window.activeFocusItem();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(frame->isAncestorOf(focus)) << "step " << i;
    walk.push_back(host("a1")->isAncestorOf(focus) ? "a1" : host("a2")->isAncestorOf(focus) ? "a2" : "?");
  }
  EXPECT_EQ(walk, (Strings{"a1", "a2", "a1", "a2", "a1"}));
  press(Qt::Key_Backtab);
  EXPECT_TRUE(host("a2")->isAncestorOf(window.activeFocusItem()));
  // Space on an action clicks it; the dialog stays until the server closes it.
  backend.log.clear();
  press(Qt::Key_Space);
  EXPECT_EQ(backend.log, (Strings{"event a2 click "}));
  EXPECT_TRUE(bodyOf<AlertDialogControl>("d").isShown());
}

TEST_F(OverlaysTest, ABottomSheetRisesFromTheBottomAndTheScrimClosesItWhenDismissible) {
  for (bool dismissible : {true, false}) {
    SCOPED_TRACE(dismissible);
    loadPage({R"({"i":"s","p":"o","t":"bottomsheet","showdraghandle":"true","dismissible":")" +
              std::string(dismissible ? "true" : "false") + R"(","c":["sc"]})"},
             {}, {R"({"i":"sc","p":"s","t":"container","n":"content","height":"120"})"});
    openControl("s");
    waitUntilInPlace();
    const QRectF sheet = bodyOf<BottomSheetControl>("s").host()->mapRectToScene(
        QRectF(QPointF(), bodyOf<BottomSheetControl>("s").host()->size()));
    EXPECT_DOUBLE_EQ(sheet.bottom(), 500);
    EXPECT_DOUBLE_EQ(sheet.height(), 120 + BottomSheetControl::kHandleHeight);
    EXPECT_DOUBLE_EQ(sheet.width(), 600);
    backend.log.clear();
    clickAt(QPointF(300, 20));
    EXPECT_EQ(bodyOf<BottomSheetControl>("s").isShown(), !dismissible);
    EXPECT_EQ(backend.log, dismissible ? (Strings{"update s open=false", "event s dismiss "}) : Strings{});
    tree.reset();
  }
}

TEST_F(OverlaysTest, APageletOpensTheSheetOfItsBottomSheetSlot) {
  loadPage({}, {R"({"i":"pl","p":"v","t":"pagelet","height":"200","c":["plc","s"]})"},
           {R"({"i":"plc","p":"pl","t":"text","n":"content","value":"Body"})",
            R"({"i":"s","p":"pl","t":"bottomsheet","n":"bottomsheet","c":["sc"]})",
            R"({"i":"sc","p":"s","t":"container","n":"content","height":"80"})"});
  openControl("s");
  ASSERT_TRUE(bodyOf<BottomSheetControl>("s").isShown());
  waitUntilInPlace();
  // Over the whole page, not inside the pagelet's box.
  const QRectF sheet = bodyOf<BottomSheetControl>("s").host()->mapRectToScene(
      QRectF(QPointF(), bodyOf<BottomSheetControl>("s").host()->size()));
  EXPECT_DOUBLE_EQ(sheet.bottom(), 500);
  EXPECT_DOUBLE_EQ(sheet.height(), 80);
  press(Qt::Key_Escape);
  EXPECT_EQ(logOf("s"), (Strings{"update s open=false", "event s dismiss "}));
}

TEST_F(OverlaysTest, ASnackBarShowsOnEveryRisingOpenAndReplacesTheOneShowing) {
  loadPage({R"({"i":"sb","p":"o","t":"snackbar","action":"Undo","duration":"60000","c":["sbc"]})",
            R"({"i":"sb2","p":"o","t":"snackbar","c":["sbc2"]})"},
           {}, {R"({"i":"sbc","p":"sb","t":"text","n":"content","value":"Deleted"})",
                R"({"i":"sbc2","p":"sb2","t":"text","n":"content","value":"Archived"})"});
  openControl("sb");
  EXPECT_TRUE(bodyOf<SnackBarControl>("sb").isShown());
  EXPECT_EQ(logOf("sb"), (Strings{"event sb visible ", "update sb open=false"}));
  waitUntilInPlace();
  // At the bottom of the view's body, spanning it (fixed).
  const QRectF bar = bodyOf<SnackBarControl>("sb").host()->mapRectToScene(
      QRectF(QPointF(), bodyOf<SnackBarControl>("sb").host()->size()));
  EXPECT_DOUBLE_EQ(bar.bottom(), 500);
  EXPECT_DOUBLE_EQ(bar.width(), 600);
  EXPECT_GE(bar.height(), 48);

  // The write-back made "open" false: the next "true" shows it again.
  backend.log.clear();
  openControl("sb");
  EXPECT_EQ(logOf("sb"), (Strings{"event sb visible ", "update sb open=false"}));
  EXPECT_TRUE(bodyOf<SnackBarControl>("sb").isShown());
  // Another snack bar takes its place.
  openControl("sb2");
  EXPECT_TRUE(bodyOf<SnackBarControl>("sb2").isShown());
  EXPECT_FALSE(bodyOf<SnackBarControl>("sb").isShown());
  // Not modal: the page below still takes the keyboard (Escape does nothing to it).
  EXPECT_TRUE(stack().openModals().empty());
}

TEST_F(OverlaysTest, ASnackBarGoesAfterItsDurationOrWhenItsActionIsPressed) {
  loadPage({R"({"i":"sb","p":"o","t":"snackbar","action":"Undo","duration":"50","c":["sbc"]})"}, {},
           {R"({"i":"sbc","p":"sb","t":"text","n":"content","value":"Deleted"})"});
  openControl("sb");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bodyOf<SnackBarControl>("sb").isShown(); }, 3000));
  update("sb", {{"duration", "60000"}});
  openControl("sb");
  ASSERT_TRUE(bodyOf<SnackBarControl>("sb").isShown());
  QQuickItem* action = nullptr;
  for (QQuickItem* item : bodyOf<SnackBarControl>("sb").host()->content()->childItems().front()->childItems())
    if (item->isVisible()) action = item;
  ASSERT_TRUE(action);
  backend.log.clear();
  QTest::qWait(SurfaceFrame::kEnterMs + 50);  // in place, not rising
  clickAt(action->mapToScene(QPointF(action->width() / 2, action->height() / 2)));
  EXPECT_EQ(logOf("sb"), (Strings{"event sb action "}));
  EXPECT_FALSE(bodyOf<SnackBarControl>("sb").isShown());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bodyOf<SnackBarControl>("sb").frame(); }, 2000));
}

TEST_F(OverlaysTest, ABannerShowsUnderTheAppBarAndClosingRemovesOnlyItsOwn) {
  auto banner = [](const std::string& id) {
    return R"({"i":")" + id + R"(","p":"o","t":"banner","c":[")" + id + "c\",\"" + id + "a\"]}";
  };
  Strings more = {R"({"i":"bart","p":"bar","t":"text","n":"title","value":"Mail"})",
                  R"({"i":"b3c","p":"b3","t":"text","n":"content","value":"No action"})"};
  for (const std::string id : {"b1", "b2"}) {
    more.push_back(R"({"i":")" + id + R"(c","p":")" + id + R"(","t":"text","n":"content","value":"Offline"})");
    more.push_back(R"({"i":")" + id + R"(a","p":")" + id + R"(","t":"textbutton","n":"action","text":"Retry"})");
  }
  loadPage({banner("b1"), banner("b2"), R"({"i":"b3","p":"o","t":"banner","c":["b3c"]})"},
           {R"({"i":"bar","p":"v","t":"appbar","c":["bart"]})"}, more);
  openControl("b1");
  ASSERT_TRUE(bodyOf<BannerControl>("b1").isShown());
  EXPECT_EQ(logOf("b1"), (Strings{"event b1 visible "}));
  waitUntilInPlace();
  const QRectF box = bodyOf<BannerControl>("b1").host()->mapRectToScene(
      QRectF(QPointF(), bodyOf<BannerControl>("b1").host()->size()));
  EXPECT_DOUBLE_EQ(box.top(), rectInWindow("bar").bottom());
  EXPECT_DOUBLE_EQ(box.width(), 600);
  // A second banner replaces the first; the first one closing then leaves the second alone.
  openControl("b2");
  EXPECT_FALSE(bodyOf<BannerControl>("b1").isShown());
  ASSERT_TRUE(bodyOf<BannerControl>("b2").isShown());
  update("b1", {{"open", "false"}});
  settle();
  EXPECT_TRUE(bodyOf<BannerControl>("b2").isShown());
  update("b2", {{"open", "false"}});
  settle();
  EXPECT_FALSE(bodyOf<BannerControl>("b2").isShown());
  // Without an action it cannot show.
  update("b3", {{"open", "true"}});
  ASSERT_TRUE(element("b3")->hasFailed());
  EXPECT_EQ(skin("b3")->property("message").toString(), "Banner should have at least one action.");
}

}  // namespace
