// List tiles, expansion tiles and expansion panel lists on real items in a real window: the tile
// row's geometry for one, two and three lines, dense or not; a tile's click toggling the inputs
// inside it exactly once; taps, keys and long presses; an expansion tile opening and closing with
// its write-back and events; a panel list writing back the toggled panel before it reports its index.
#include <QTest>

#include "ui/controls/tiles/expansion_panel_control.h"
#include "ui/controls/tiles/expansion_tile_control.h"
#include "ui/controls/tiles/list_tile_control.h"
#include "ui/controls/toggles/switch_control.h"
#include "ui/paint/box_decoration.h"
#include "ui/ui_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// Builds one control's JSON object from its id ("i"), parent id ("p"), slot name ("n") and the
// caller's extra members. Example: child("tr","t","trailing",R"("t":"icon")") gives
// {"i":"tr","p":"t","n":"trailing","t":"icon"}. The values are pasted in without escaping, so they
// must not hold quotes.
std::string child(const std::string& id, const std::string& parent, const std::string& name, const std::string& more) {
  return R"({"i":")" + id + R"(","p":")" + parent + R"(","n":")" + name + R"(",)" + more + "}";
}
// A text control in slot `name` of `parent`, shown as `value`; used for titles, subtitles, headers
// and bodies.
std::string text(const std::string& id, const std::string& parent, const std::string& name, const std::string& value) {
  return child(id, parent, name, R"("t":"text","value":")" + value + R"(")");
}

// Each test mounts a tile "t" under the view "v", clicks or keys it, and then compares what the
// server side received in `backend.log` with the expected lines.
class TilesTest : public UiFixture {
 protected:
  // Mounts tile "t" of `type` with `props` (JSON members) and `children` (JSON controls under "t").
  void mountTile(const std::string& props, const std::vector<std::string>& children, const std::string& type = "listtile") {
    // The tile's "c" member needs the children's ids as a JSON array body, e.g. children ti and tr
    // give "ti","tr".
    std::string ids;
    for (const auto& json : children) ids += (ids.empty() ? "\"" : ",\"") + control(json)->id + "\"";
    // The tile goes in as the top-level control and the children as its descendants, so every
    // child must name "t" (or a control below it) as its parent.
    loadView({R"({"i":"t","p":"v","t":")" + type + R"(",)" + props + R"(,"c":[)" + ids + "]}"}, children);
    waitForLayout();
    // If the tile failed to build, the message its skin shows is printed with the failure.
    ASSERT_FALSE(element("t")->hasFailed()) << skin("t")->property("message").toString().toStdString();
    // The mount's own updates and events are dropped so that each expected log holds only what the
    // test's gestures cause.
    backend.events.clear();
    backend.log.clear();
  }
  // Clicks at a window point and then lays out again, so the rectangles read after the click are
  // current.
  void clickAt(QPointF scene) {
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, scene.toPoint());
    layout();
  }
  // A point on the tile away from its slots (its right part, before the trailing slot).
  QPointF tileBody() const { return rectInWindow("t").topLeft() + QPointF(250, 20); }
  // Reads the value of the switch `id`; the cast holds only for controls whose behaviour is a
  // SwitchControl.
  bool switchOn(const std::string& id) const {
    return static_cast<SwitchControl*>(element(id)->behaviour())->value();
  }
};

// ---- geometry ---------------------------------------------------------------------------------

struct GeometryRow {
  // Shown by SCOPED_TRACE, so a failing row can be told apart.
  const char* name;
  std::string props;
  // Whether the row adds a subtitle ("su") and a leading icon ("le") beside the title and trailing
  // star.
  bool subtitle, leading;
  // The tile height the row expects.
  double height;
};

TEST_F(TilesTest, TheRowIsAsHighAsItsLinesAskAndPlacesItsSlots) {
  const GeometryRow rows[] = {
      {"one line", R"("dense":"false")", false, false, 56},
      {"one line, dense", R"("dense":"true")", false, false, 48},
      {"two lines", R"("dense":"false")", true, false, 72},
      {"two lines, dense", R"("dense":"true")", true, false, 64},
      {"three lines", R"("isthreeline":"true")", true, true, 88},
      {"three lines, dense", R"("isthreeline":"true","dense":"true")", true, true, 76},
      {"with a leading icon", R"("dense":"false")", false, true, 56},
      {"one line, compact", R"("visualdensity":"compact")", false, false, 48},
      {"two lines, comfortable", R"("visualdensity":"comfortable")", true, false, 68},
  };
  // Every row remounts the tile with a fresh set of children; mountTile replaces the previous
  // view.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> children = {text("ti", "t", "title", "Title"),
                                         child("tr", "t", "trailing", R"("t":"icon","name":"star")")};
    if (row.subtitle) children.push_back(text("su", "t", "subtitle", "Subtitle"));
    if (row.leading) children.push_back(child("le", "t", "leading", R"("t":"icon","name":"person")"));
    mountTile(row.props, children);
    const QRectF tile = rectInWindow("t"), title = rectInWindow("ti"), trailing = rectInWindow("tr");
    EXPECT_EQ(tile.height(), row.height);
    // The tile fills the window's width in every row.
    EXPECT_EQ(tile.width(), windowSize.width());
    // 16 at the start; a leading part takes at least 24 and a gap of 16.
    EXPECT_EQ(title.left() - tile.left(), row.leading ? 16 + 24 + 16 : 16);
    if (row.leading) {
      EXPECT_EQ(rectInWindow("le").left() - tile.left(), 16);
    }
    // 24 at the end.
    EXPECT_EQ(tile.right() - trailing.right(), 24);
    if (row.subtitle) {
      // The subtitle sits directly under the title, with no gap.
      EXPECT_EQ(rectInWindow("su").top(), title.bottom());
    }
    // The title alone, or the title and subtitle together, form the text block whose position is
    // checked.
    const QRectF texts = row.subtitle ? title.united(rectInWindow("su")) : title;
    // The three-line rows are found by the text of their props; the subtitle and leading flags
    // alone do not pick them out.
    if (std::string(row.props).find("isthreeline") != std::string::npos) {
      // Three lines: the texts and the sides start at the top padding.
      EXPECT_EQ(texts.top() - tile.top(), 8);
      EXPECT_EQ(trailing.top() - tile.top(), 8);
    } else {
      // Otherwise the text block and the trailing icon are centred vertically; the 0.5 tolerance
      // allows for half-pixel rounding.
      EXPECT_NEAR(texts.center().y(), tile.center().y(), 0.5);
      EXPECT_NEAR(trailing.center().y(), tile.center().y(), 0.5);
    }
  }
}

// The title reads in body-large on-surface (primary while selected, "textColor" when given), the
// subtitle in body-medium on-surface variant; a text's own size still wins.
TEST_F(TilesTest, TitleAndSubtitleTakeTheTilesTextStyles) {
  // Reads the resolved font and colour straight from the text's skin.
  auto font = [&](const std::string& id) { return skin(id)->property("font").value<QFont>(); };
  auto colour = [&](const std::string& id) { return skin(id)->property("color").value<QColor>(); };
  mountTile(R"("selected":"false")", {text("ti", "t", "title", "Title"), text("su", "t", "subtitle", "Sub")});
  const Theme theme = element("t")->theme();
  EXPECT_EQ(font("ti").pixelSize(), 16);
  EXPECT_EQ(colour("ti"), qColorOf(theme.colorScheme.color(ColorRole::OnSurface)));
  EXPECT_EQ(font("su").pixelSize(), 14);
  EXPECT_EQ(colour("su"), qColorOf(theme.colorScheme.color(ColorRole::OnSurfaceVariant)));
  // A remount, now with only a title, to see the selected colour.
  mountTile(R"("selected":"true")", {text("ti", "t", "title", "Title")});
  EXPECT_EQ(colour("ti"), qColorOf(theme.colorScheme.color(ColorRole::Primary)));
  // The tile's "textcolor" sets the colour, while the title's own "size" of 30 wins over the 16 of
  // the tile's style.
  mountTile(R"("textcolor":"#ff0000")", {child("ti", "t", "title", R"("t":"text","value":"T","size":"30")")});
  EXPECT_EQ(colour("ti"), QColor(255, 0, 0));
  EXPECT_EQ(font("ti").pixelSize(), 30);
}

TEST_F(TilesTest, RightToLeftMirrorsTheRow) {
  mountTile(R"("rtl":"true")", {text("ti", "t", "title", "Title"), child("le", "t", "leading", R"("t":"icon","name":"person")")});
  const QRectF tile = rectInWindow("t");
  // With "rtl" the leading icon keeps its 16 of padding from the right edge instead of the left.
  EXPECT_EQ(tile.right() - rectInWindow("le").right(), 16);
  // The title ends 16 + 24 + 16 = 56 from the right edge, mirroring the left-to-right offset of
  // the geometry test.
  EXPECT_EQ(tile.right() - rectInWindow("ti").right(), 16 + 24 + 16);
}

// ---- clicks -----------------------------------------------------------------------------------

TEST_F(TilesTest, ATileClickTogglesTheSwitchInsideOnceAndThenClicks) {
  // "toggleinputs" lets the tile's click flip the switch; "onclick" asks for the tile's own click
  // event as well.
  mountTile(R"("toggleinputs":"true","onclick":"true")",
            {text("ti", "t", "title", "Wi-Fi"), child("sw", "t", "trailing", R"("t":"switch","value":"false")")});
  clickAt(tileBody());
  // The order counts: the switch's value is written back and its change sent before the tile's
  // click is reported.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update sw value=true", "event sw change true", "event t click "}));
  EXPECT_TRUE(switchOn("sw"));
  // The keyboard: Tab reaches the tile, Space clicks it again.
  skin("t")->forceActiveFocus(Qt::TabFocusReason);
  EXPECT_EQ(backend.log.back(), "event t focus ");
  backend.log.clear();
  // Space flips the switch back to false, so each key press toggles it once and is not counted
  // twice.
  QTest::keyClick(&window, Qt::Key_Space);
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update sw value=false", "event sw change false", "event t click "}));
  backend.log.clear();
  // Return clicks the tile like Space does and flips the switch to true again.
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update sw value=true", "event sw change true", "event t click "}));
  // A click on the switch itself is the switch's alone.
  backend.log.clear();
  // The switch takes its own click: it toggles and reports, but the tile reports no click.
  clickAt(rectInWindow("sw").center());
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update sw value=false", "event sw change false"}));
}

// An inner list tile with its own "toggleinputs" sits, 150 wide, in the outer tile's trailing slot
// and holds check box "cb".
TEST_F(TilesTest, OnlyTheInnermostPublishingTileTogglesItsInputs) {
  const std::vector<std::string> children = {
      text("ti", "t", "title", "Outer"),
      child("in", "t", "trailing", R"("t":"listtile","toggleinputs":"true","width":"150","c":["it","cb"])"),
      text("it", "in", "title", "Inner"), child("cb", "in", "trailing", R"("t":"checkbox","value":"false")")};
  mountTile(R"("toggleinputs":"true")", children);
  // 250 - 200 = 50 from the tile's left edge, on the outer title and away from the inner tile at
  // the right.
  clickAt(tileBody() - QPointF(200, 0));
  // The outer tile has no "onclick" and must not toggle a box owned by the inner tile, so nothing
  // at all is sent.
  EXPECT_TRUE(backend.events.empty()) << "the outer tile reached the inner tile's check box";
  clickAt(rectInWindow("it").center());
  // A click on the inner title toggles only its own box; with no "onclick" the inner tile sends no
  // click.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update cb value=true", "event cb change true"}));
}

struct ClickRow {
  const char* name;
  std::string props;
  // The backend lines the tap must produce, in order.
  std::vector<std::string> log;
  // The addresses the URL launcher must have received.
  std::vector<std::string> urls;
};

TEST_F(TilesTest, WhatATapDoes) {
  // Every row mounts a title and a switch "sw" that starts false, and taps the tile body.
  const ClickRow rows[] = {
      {"click only", R"("onclick":"true")", {"event t click "}, {}},
      {"toggles without click", R"("toggleinputs":"true")", {"update sw value=true", "event sw change true"}, {}},
      {"a web address alone sends nothing", R"("url":"https://example.org")", {}, {"https://example.org"}},
      {"disabled: nothing", R"("onclick":"true","toggleinputs":"true","disabled":"true")", {}, {}},
      {"no handler: nothing", R"("selected":"true")", {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // mountTile clears the backend's events and log but not the launcher's list, so it is emptied
    // here for each row.
    ports.urlLauncher.launched.clear();
    mountTile(row.props, {text("ti", "t", "title", "Tile"), child("sw", "t", "trailing", R"("t":"switch","value":"false")")});
    clickAt(tileBody());
    EXPECT_EQ(backend.log, row.log);
    std::vector<std::string> urls;
    for (const auto& l : ports.urlLauncher.launched) urls.push_back(l.url);
    // A "url" tile opens its address through the launcher and writes nothing to the server.
    EXPECT_EQ(urls, row.urls);
  }
}

TEST_F(TilesTest, ALongPressIsNoClick) {
  mountTile(R"("onclick":"true","onlongpress":"true")", {text("ti", "t", "title", "Hold me")});
  // The button is held down while qWaitFor polls for up to 3000 ms until the long press has been
  // reported.
  QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, tileBody().toPoint());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !backend.events.empty(); }, 3000));
  QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, tileBody().toPoint());
  // Releasing after the long press adds no click, although "onclick" is set.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"event t long_press "}));
}

TEST_F(TilesTest, MouseCursorShowsOverTheTile) {
  // "click" maps to the pointing hand; an update to "text" gives the I-beam.
  mountTile(R"("mousecursor":"click")", {text("ti", "t", "title", "Title")});
  EXPECT_EQ(skin("t")->cursor().shape(), Qt::PointingHandCursor);
  update("t", {{"mousecursor", "text"}});
  EXPECT_EQ(skin("t")->cursor().shape(), Qt::IBeamCursor);
  update("t", {{"mousecursor", ""}});
  // An empty "mousecursor" leaves the arrow shape, not the last one set.
  EXPECT_EQ(skin("t")->cursor().shape(), Qt::ArrowCursor) << "no cursor of its own: the one below shows";
}

TEST_F(TilesTest, AClickableTileIsAButtonNamedByItsTexts) {
  mountTile(R"("onclick":"true")", {text("ti", "t", "title", "Inbox"), text("su", "t", "subtitle", "3 new")});
  // With "onclick" the tile is exposed as a push button.
  EXPECT_EQ(accessibleRole(skin("t")), QAccessible::PushButton);
  // The name joins the title and subtitle with one space.
  EXPECT_EQ(accessibleName(skin("t")).toStdString(), "Inbox 3 new");
}

// ---- expansion tile ---------------------------------------------------------------------------

class ExpansionTileTest : public TilesTest {
 protected:
  // An expansion tile with title "ti" and two controls, "c1" and "c2", in its "controls" slot.
  void mountExpansion(const std::string& props) {
    mountTile(props,
              {text("ti", "t", "title", "More"), text("c1", "t", "controls", "First"), text("c2", "t", "controls", "Second")},
              "expansiontile");
  }
  // The cast holds because mountExpansion always mounts an "expansiontile".
  ExpansionTileControl& tile() const { return *static_cast<ExpansionTileControl*>(element("t")->behaviour()); }
  void settle() {
    // Waits up to 2000 ms for the open or close motion to stop; a timeout is recorded but the test
    // goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tile().motion().isMoving(); }, 2000));
    layout();
  }
};

TEST_F(ExpansionTileTest, ATapOpensAndClosesItWritingBackAndReporting) {
  mountExpansion(R"("onchange":"true")");
  const double closed = rectInWindow("t").height();
  // 56 is the one-line list tile height, so the closed tile is just its header row.
  EXPECT_EQ(closed, 56);
  EXPECT_EQ(element("c1"), nullptr) << "a closed tile keeps no controls unless asked to";
  // A tap on the title opens it; the new "expanded" is written back before the change event is
  // sent.
  clickAt(rectInWindow("ti").center());
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update t expanded=true", "event t change true"}));
  settle();
  ASSERT_NE(element("c1"), nullptr);
  // Open, the tile grows by exactly the two controls' heights, so nothing is added between them.
  EXPECT_EQ(rectInWindow("t").height(), closed + rectInWindow("c1").height() + rectInWindow("c2").height());
  // The first control starts right under the header row.
  EXPECT_EQ(rectInWindow("c1").top(), rectInWindow("t").top() + closed);
  EXPECT_TRUE(host("c1")->isVisible());
  backend.log.clear();
  clickAt(rectInWindow("ti").center());
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update t expanded=false", "event t change false"}));
  settle();
  EXPECT_EQ(rectInWindow("t").height(), closed);
}

TEST_F(ExpansionTileTest, StartsOpenKeepsItsControlsAndFollowsTheServer) {
  // "initiallyexpanded" builds the controls at once; "maintainstate" keeps them while closed.
  mountExpansion(R"("initiallyexpanded":"true","maintainstate":"true")");
  ASSERT_NE(element("c1"), nullptr);
  EXPECT_GT(rectInWindow("t").height(), 56);
  // The server's "expanded" closes the tile just as a tap would.
  update("t", {{"expanded", "false"}});
  settle();
  EXPECT_EQ(rectInWindow("t").height(), 56);
  ASSERT_NE(element("c1"), nullptr) << "maintainState keeps the controls";
  // Kept but hidden while closed.
  EXPECT_FALSE(host("c1")->isVisible());
  // Without "onchange" a tap still writes back, but reports nothing.
  clickAt(rectInWindow("ti").center());
  // Only the write-back is logged, since this tile has no "onchange".
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update t expanded=true"}));
}

TEST_F(ExpansionTileTest, AffinityPutsTheChevronAtTheStartOrTheEnd) {
  struct Case {
    const char* affinity;
    bool atStart;
  };
  // "platform" puts the chevron at the end here, as "trailing" does.
  for (const Case& c : {Case{"platform", false}, Case{"trailing", false}, Case{"leading", true}}) {
    SCOPED_TRACE(c.affinity);
    mountExpansion(std::string(R"("affinity":")") + c.affinity + "\"");
    const QRectF chevron = skin("t")->property("chevronRect").toRectF();
    const QRectF title = rectInWindow("ti");
    // The chevron counts as at the start when its centre lies left of the title's left edge.
    EXPECT_EQ(chevron.center().x() < title.left(), c.atStart) << chevron.x() << " vs " << title.left();
    EXPECT_FALSE(skin("t")->property("chevronGlyph").toString().isEmpty());
  }
  // A leading control takes the start: no chevron then.
  mountTile(R"("affinity":"leading")",
            {child("le", "t", "leading", R"("t":"icon","name":"person")"), text("ti", "t", "title", "More")},
            "expansiontile");
  // With a leading control and "leading" affinity the glyph is empty, so no chevron is drawn.
  EXPECT_TRUE(skin("t")->property("chevronGlyph").toString().isEmpty());
}

TEST_F(ExpansionTileTest, WithoutATitleItShowsTheError) {
  // The expansion tile is given only a control, no title.
  loadView({R"({"i":"t","p":"v","t":"expansiontile","c":["c1"]})"}, {text("c1", "t", "controls", "First")});
  ASSERT_TRUE(element("t")->hasFailed());
  EXPECT_EQ(skin("t")->property("message").toString().toStdString(), "ExpansionTile requires a title!");
}

// ---- expansion panel list ---------------------------------------------------------------------

TEST_F(TilesTest, TogglingAPanelWritesItBackThenReportsItsIndex) {
  // Four panels: "px" is hidden, "p0" has only a header, "p1" a header and body, "p2" neither.
  std::vector<std::string> controls = {
      R"({"i":"l","p":"v","t":"expansionpanellist","onchange":"true","c":["p0","px","p1","p2"]})",
      R"({"i":"p0","p":"l","t":"expansionpanel","c":["h0"]})", text("h0", "p0", "header", "Zero"),
      R"({"i":"px","p":"l","t":"expansionpanel","visible":"false"})",
      R"({"i":"p1","p":"l","t":"expansionpanel","c":["h1","b1"]})", text("h1", "p1", "header", "One"),
      text("b1", "p1", "content", "Body one"),
      R"({"i":"p2","p":"l","t":"expansionpanel"})"};
  // The list is the top-level control; the panels and their texts are its descendants.
  loadView({controls[0]}, std::vector<std::string>(controls.begin() + 1, controls.end()));
  waitForLayout();
  // The cast holds because "p1" is declared as an "expansionpanel".
  auto* second = static_cast<ExpansionPanelControl*>(element("p1")->behaviour());
  const double closed = rectInWindow("p1").height();
  EXPECT_EQ(closed, 48);
  // Clicks the panel's expand button at the point 24 right and 24 down from its top-left corner.
  clickAt(second->expandButton()->mapToScene(QPointF(24, 24)));
  // The hidden panel does not count: the second visible panel is index 1.
  EXPECT_EQ(backend.log, (std::vector<std::string>{"update p1 expanded=true", "event l change 1"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !second->motion().isMoving(); }, 2000));
  layout();
  // Open: the header gains its padding, the body shows, and gaps of 16 part it from its neighbours.
  EXPECT_EQ(rectInWindow("p1").height(), 48 + 32 + rectInWindow("b1").height());
  EXPECT_EQ(rectInWindow("p1").top() - rectInWindow("p0").bottom(), 16);
  // The gaps appear on both sides of the open panel, above towards p0 and below towards p2.
  EXPECT_EQ(rectInWindow("p2").top() - rectInWindow("p1").bottom(), 16);
  // A panel without header and body shows both placeholder rows.
  QQuickItem* last = skin("p2");
  EXPECT_EQ(last->property("headerPlaceholder").toString(), "Header Placeholder");
  EXPECT_EQ(last->property("bodyPlaceholder").toString(), "Body Placeholder");
  // Disabled, the list toggles nothing.
  backend.log.clear();
  // Disabling the list after the panel has opened; the same click now writes and sends nothing.
  update("l", {{"disabled", "true"}});
  clickAt(second->expandButton()->mapToScene(QPointF(24, 24)));
  EXPECT_TRUE(backend.log.empty());
}

}  // namespace
