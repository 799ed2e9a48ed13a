// The navigation bar, rail and drawer: choosing a destination by click and by keyboard (the
// messages sent, in order), indices outside the destinations, label rules, disabled destinations,
// the iOS-styled tab bar, and what assistive technology reads.
#include "navigation_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

// An owner "n" of type `type` with `props` holding destinations d0, d1, d2 of `destination` type.
std::vector<std::string> ownerWithThree(const std::string& type, const std::string& destination,
                                        const std::string& props = {}) {
  // The owner's JSON, with any props placed before its children list "c".
  std::vector<std::string> controls = {R"({"i":"n","p":"v","t":")" + type + "\"" + (props.empty() ? "" : "," + props) +
                                       R"(,"c":["d0","d1","d2"]})"};
  // Labels and icons by index, so d0 is Home, d1 Search and d2 Settings.
  const char* labels[] = {"Home", "Search", "Settings"};
  const char* icons[] = {"home", "search", "settings"};
  for (int i = 0; i < 3; ++i)
    controls.push_back(R"({"i":"d)" + std::to_string(i) + R"(","p":"n","t":")" + destination + R"(","label":")" +
                       labels[i] + R"(","icon":")" + icons[i] + "\"}");
  return controls;
}

// One kind of owner: its type, the type of its destinations, and props that every load of it
// carries.
struct Owner {
  const char* name;
  std::string type, destination, props;
};
const Owner kBar{"Bar", "navigationbar", "navigationbardestination", ""};
// The rail is given a fixed height of 300 in each load.
const Owner kRail{"Rail", "navigationrail", "navigationraildestination", R"("height":"300")"};
const Owner kDrawer{"Drawer", "navigationdrawer", "navigationdrawerdestination", ""};
// The iOS-styled bar takes the same destination type as the plain bar.
const Owner kIosBar{"IosBar", "cupertinonavigationbar", "navigationbardestination", ""};

class NavigationBarsTest : public NavigationFixture {
 protected:
  // Joins owner.props and the caller's props with a comma only when both are present; kRail with
  // "selectedindex":"1" gives "height":"300","selectedindex":"1".
  void loadOwner(const Owner& owner, const std::string& props = {}) {
    std::string all = owner.props;
    if (!props.empty()) all += (all.empty() ? "" : ",") + props;
    const auto controls = ownerWithThree(owner.type, owner.destination, all);
    // The first string is the owner itself and the rest are its three destinations.
    loadView({controls.front()}, {controls.begin() + 1, controls.end()});
    // ASSERT, since every check after a load depends on an owner that did not fail.
    ASSERT_FALSE(element("n")->hasFailed());
  }
  // Selection flags in order d0, d1, d2.
  std::vector<bool> selection() const { return {isSelected("d0"), isSelected("d1"), isSelected("d2")}; }
};

// ---- choosing a destination ---------------------------------------------------------------------

enum class How { Click, Space, Enter };
struct ChooseCase {
  const char* name;
  Owner owner;
  How how;
};

class ChooseTest : public NavigationBarsTest, public ::testing::WithParamInterface<ChooseCase> {};

// The new index is written back first ("update") and only then sent as "change", and the local
// store holds "2" afterwards.
TEST_P(ChooseTest, WritesTheIndexBackThenSendsChangeAndShowsIt) {
  const ChooseCase& c = GetParam();
  loadOwner(c.owner);
  if (c.how == How::Click) {
    click("d2");
  } else {
    // Focus first, so Space or Return goes to d2 itself.
    focus(skin("d2"));
    key(c.how == How::Space ? Qt::Key_Space : Qt::Key_Return);
  }
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update n selectedindex=2", "event n change 2"}));
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(store.state().control("n")->attrString("selectedindex"), "2");
  // The server's index moves the selection back.
  update("n", {{"selectedindex", "0"}});
  // An index from the server moves the selection but sends nothing back, so the log stays empty.
  EXPECT_EQ(selection(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(takeLog().empty());
}

// Each case's name becomes its test name, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(Owners, ChooseTest,
                         ::testing::Values(ChooseCase{"BarClick", kBar, How::Click},
                                           ChooseCase{"BarSpace", kBar, How::Space},
                                           ChooseCase{"RailClick", kRail, How::Click},
                                           ChooseCase{"RailEnter", kRail, How::Enter},
                                           ChooseCase{"DrawerClick", kDrawer, How::Click},
                                           ChooseCase{"DrawerSpace", kDrawer, How::Space},
                                           ChooseCase{"IosBarClick", kIosBar, How::Click},
                                           ChooseCase{"IosBarEnter", kIosBar, How::Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

// From d0, each Tab moves the focus one destination on, in the order of the children.
TEST_F(NavigationBarsTest, TabReachesEveryDestinationInOrder) {
  for (const Owner& owner : {kBar, kRail, kDrawer}) {
    SCOPED_TRACE(owner.name);
    loadOwner(owner);
    focus(skin("d0"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(skin("d1")->hasActiveFocus());
    key(Qt::Key_Tab);
    EXPECT_TRUE(skin("d2")->hasActiveFocus());
  }
}

TEST_F(NavigationBarsTest, DisabledDestinationsSendNothing) {
  loadOwner(kBar);
  // Disabling one destination disables only that one; d2 stays enabled.
  update("d1", {{"disabled", "true"}});
  click("d1");
  EXPECT_TRUE(takeLog().empty());
  EXPECT_FALSE(skin("d1")->isEnabled());
  EXPECT_TRUE(skin("d2")->isEnabled());
  // Disabling the owner disables all three destinations, and a click on d2 then sends nothing.
  update("n", {{"disabled", "true"}});
  for (const char* id : {"d0", "d1", "d2"}) EXPECT_FALSE(skin(id)->isEnabled()) << id;
  click("d2");
  EXPECT_TRUE(takeLog().empty());
}

// ---- indices outside the destinations ---------------------------------------------------------

struct IndexCase {
  // props are extra owner members and selected is the expected selection of d0, d1 and d2.
  const char* name;
  Owner owner;
  std::string props;
  std::vector<bool> selected;
};

class SelectedIndexTest : public NavigationBarsTest, public ::testing::WithParamInterface<IndexCase> {};

// An index that names no destination selects nothing, and it never makes the owner fail.
TEST_P(SelectedIndexTest, SelectsOnlyAnIndexOfADestination) {
  const IndexCase& c = GetParam();
  loadOwner(c.owner, c.props);
  EXPECT_FALSE(element("n")->hasFailed());
  EXPECT_EQ(selection(), c.selected);
}

const std::vector<bool> kNone = {false, false, false};
// The bar selects its first destination when no index is given, while the rail selects none; an
// index past the last, a negative one, or one that is not a number selects nothing.
INSTANTIATE_TEST_SUITE_P(
    Owners, SelectedIndexTest,
    ::testing::Values(IndexCase{"BarDefaultsToFirst", kBar, "", {true, false, false}},
                      IndexCase{"BarBeyondTheLast", kBar, R"("selectedindex":"3")", kNone},
                      IndexCase{"BarNegative", kBar, R"("selectedindex":"-1")", kNone},
                      IndexCase{"BarNoNumber", kBar, R"("selectedindex":"two")", kNone},
                      IndexCase{"RailNoneUntilSaid", kRail, "", kNone},
                      IndexCase{"RailSecond", kRail, R"("selectedindex":"1")", {false, true, false}},
                      IndexCase{"RailBeyondTheLast", kRail, R"("selectedindex":"9")", kNone},
                      IndexCase{"DrawerBeyondTheLast", kDrawer, R"("selectedindex":"100")", kNone},
                      IndexCase{"IosBarThird", kIosBar, R"("selectedindex":"2")", {false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawer counts only destinations, so "selectedindex":"1" picks d1 ("Sent") although it is the
// fourth child; the text and the container are laid out in child order between them.
TEST_F(NavigationBarsTest, DrawerCountsDestinationsOnlyAndShowsOtherChildrenAsThemselves) {
  loadView({R"({"i":"n","p":"v","t":"navigationdrawer","selectedindex":"1","c":["h","d0","div","d1"]})"},
           {R"({"i":"h","p":"n","t":"text","value":"Mail"})",
            R"({"i":"d0","p":"n","t":"navigationdrawerdestination","label":"Inbox"})",
            R"({"i":"div","p":"n","t":"container","height":"1","bgcolor":"outlinevariant"})",
            R"({"i":"d1","p":"n","t":"navigationdrawerdestination","label":"Sent"})"});
  EXPECT_FALSE(isSelected("d0"));
  EXPECT_TRUE(isSelected("d1"));
  ASSERT_TRUE(host("h"));
  // The +1 gives a pixel of slack where one item ends and the next begins.
  EXPECT_LT(rectInWindow("h").bottom(), rectInWindow("d0").top() + 1);
  EXPECT_LT(rectInWindow("d0").bottom(), rectInWindow("d1").top() + 1);
  click("d0");
  // A click on d0 writes back index 0, counted among destinations only.
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"update n selectedindex=0", "event n change 0"}));
}

// One destination fills the whole width of the bar, and a bar with no children still loads, 80
// high.
TEST_F(NavigationBarsTest, BarWithFewerThanTwoDestinationsRendersAnyway) {
  loadView({R"({"i":"n","p":"v","t":"navigationbar","c":["d0"]})"},
           {R"({"i":"d0","p":"n","t":"navigationbardestination","label":"Only"})"});
  EXPECT_FALSE(element("n")->hasFailed());
  EXPECT_TRUE(isSelected("d0"));
  EXPECT_DOUBLE_EQ(host("d0")->width(), host("n")->width());
  loadView({R"({"i":"n","p":"v","t":"navigationbar"})"});
  EXPECT_FALSE(element("n")->hasFailed());
  EXPECT_DOUBLE_EQ(host("n")->height(), 80);
}

// ---- labels --------------------------------------------------------------------------------------

struct LabelCase {
  const char* name;
  Owner owner;
  std::string props;
  bool selectedLabel, otherLabels;
};

class LabelTest : public NavigationBarsTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelTest, ShowsLabelsByTheRule) {
  const LabelCase& c = GetParam();
  // Index 1 is selected in every case, so d1 is the selected destination and d0 and d2 are the
  // others.
  loadOwner(c.owner, R"("selectedindex":"1")" + (c.props.empty() ? "" : "," + c.props));
  EXPECT_EQ(showsLabel("d1"), c.selectedLabel);
  EXPECT_EQ(showsLabel("d0"), c.otherLabels);
  EXPECT_EQ(showsLabel("d2"), c.otherLabels);
}

// An unknown behaviour name such as "sometimes" gives the default, labels on all; the names are
// written as shown, one in mixed case and one in lower case.
INSTANTIATE_TEST_SUITE_P(
    Owners, LabelTest,
    ::testing::Values(LabelCase{"BarDefault", kBar, "", true, true},
                      LabelCase{"BarAlwaysHide", kBar, R"("labelbehavior":"alwaysHide")", false, false},
                      LabelCase{"BarOnlySelected", kBar, R"("labelbehavior":"onlyshowselected")", true, false},
                      LabelCase{"BarUnknownName", kBar, R"("labelbehavior":"sometimes")", true, true},
                      LabelCase{"RailDefault", kRail, "", true, true},
                      LabelCase{"RailNone", kRail, R"("labeltype":"none")", false, false},
                      LabelCase{"RailSelected", kRail, R"("labeltype":"selected")", true, false},
                      // An extended rail shows every label beside its icon, whatever the label type.
                      LabelCase{"RailExtended", kRail, R"("labeltype":"none","extended":"true")", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The children come as trailing, destination, leading, yet they are placed by their "n" slot:
// leading on top, then the destinations, then trailing.
TEST_F(NavigationBarsTest, RailPlacesLeadingDestinationsAndTrailingByGroupAlignment) {
  loadView({R"({"i":"n","p":"v","t":"navigationrail","height":"400","groupalignment":"1","c":["t","d0","l"]})"},
           {R"({"i":"t","p":"n","n":"trailing","t":"text","value":"T"})",
            R"({"i":"d0","p":"n","t":"navigationraildestination","label":"A"})",
            R"({"i":"l","p":"n","n":"leading","t":"text","value":"L"})"});
  const QRectF rail = rectInWindow("n");
  EXPECT_DOUBLE_EQ(rail.width(), 80);
  EXPECT_LT(rectInWindow("l").top(), rectInWindow("d0").top());
  EXPECT_LT(rectInWindow("d0").top(), rectInWindow("t").top());
  // Aligned at the end: the trailing child ends near the rail's bottom.
  EXPECT_NEAR(rectInWindow("t").bottom(), rail.bottom() - 8, 1);
  update("n", {{"extended", "true"}});
  // Extended, the rail grows from 80 to 256 wide.
  EXPECT_DOUBLE_EQ(rectInWindow("n").width(), 256);
}

// ---- the iOS-styled tab bar ---------------------------------------------------------------------

TEST_F(NavigationBarsTest, IosTabBarUsesActiveAndInactiveColours) {
  // With no index the bar selects d0, so d0 takes the active colour and d1 takes the inactive
  // grey.
  loadOwner(kIosBar, R"("activecolor":"#ff0000")");
  EXPECT_EQ(destination("d0")->look().form, DestinationForm::CupertinoTab);
  EXPECT_EQ(skin("d0")->property("iconColor").value<QColor>(), QColor("#ff0000"));
  EXPECT_EQ(skin("d1")->property("iconColor").value<QColor>(), QColor("#999999"));
  EXPECT_DOUBLE_EQ(host("n")->height(), 50);
}

// Turning adaptive off returns the destinations to the plain Bar form.
TEST_F(NavigationBarsTest, AdaptiveBarBecomesTheIosTabBarOnApplePlatforms) {
  loadOwner(kBar, R"("adaptive":"true")");
  EXPECT_EQ(destination("d0")->look().form, DestinationForm::CupertinoTab);
  update("n", {{"adaptive", "false"}});
  EXPECT_EQ(destination("d0")->look().form, DestinationForm::Bar);
}

// ---- accessibility -------------------------------------------------------------------------------

TEST_F(NavigationBarsTest, DestinationsAreMenuItemsNamedByLabelCheckedWhileSelected) {
  for (const Owner& owner : {kBar, kRail, kDrawer, kIosBar}) {
    SCOPED_TRACE(owner.name);
    loadOwner(owner, R"("selectedindex":"1")");
    for (int i = 0; i < 3; ++i) {
      // node() gives the accessibility interface of a destination's skin.
      QAccessibleInterface* n = node(skin("d" + std::to_string(i)));
      ASSERT_TRUE(n);
      EXPECT_EQ(n->role(), QAccessible::MenuItem);
      // Only the selected destination, index 1, is reported as checked.
      EXPECT_EQ(bool(n->state().checked), i == 1) << i;
    }
    EXPECT_EQ(node(skin("d2"))->text(QAccessible::Name), "Settings");
    // A click moves the checked state from d1 to d2.
    click("d2");
    EXPECT_TRUE(node(skin("d2"))->state().checked);
    EXPECT_FALSE(node(skin("d1"))->state().checked);
  }
}

}  // namespace

namespace {

// Content children stand in for the glyphs, centred where the icon goes; the selected icon child
// shows only while its destination is selected.
TEST_F(NavigationBarsTest, IconContentChildrenReplaceTheGlyphsInTheIconsPlace) {
  for (const Owner& owner : {kBar, kRail, kDrawer, kIosBar}) {
    SCOPED_TRACE(owner.name);
    // The owner's props, when present, go between selectedindex and the children list.
    loadView({R"({"i":"n","p":"v","t":")" + owner.type + R"(","selectedindex":"1",)" +
                  (owner.props.empty() ? "" : owner.props + ",") + R"("c":["d0","d1"]})"},
             {R"({"i":"d0","p":"n","t":")" + owner.destination + R"(","label":"A","icon":"home","c":["i0","s0"]})",
              R"({"i":"i0","p":"d0","t":"container","n":"icon_content","width":"10","height":"10","bgcolor":"red"})",
              R"({"i":"s0","p":"d0","t":"container","n":"selected_icon_content","width":"12","height":"12"})",
              R"({"i":"d1","p":"n","t":")" + owner.destination + R"(","label":"B","icon":"search"})"});
    ASSERT_TRUE(host("i0") && host("s0"));
    // "icon" is the glyph item inside d0's skin; the content children are measured against its
    // centre.
    QQuickItem* icon = findItem(skin("d0"), "icon");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->isVisible());  // the glyph gives way
    EXPECT_TRUE(host("i0")->isVisible());
    EXPECT_FALSE(host("s0")->isVisible());
    const QPointF iconCentre = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2));
    // The 10 by 10 content child is centred exactly on the glyph's centre and keeps its own size.
    EXPECT_EQ(rectInWindow("i0").center(), iconCentre);
    EXPECT_EQ(rectInWindow("i0").size(), QSizeF(10, 10));
    // Selected, the selected icon child shows instead.
    click("d0");
    EXPECT_TRUE(isSelected("d0"));
    EXPECT_FALSE(host("i0")->isVisible());
    EXPECT_TRUE(host("s0")->isVisible());
    EXPECT_TRUE(findItem(skin("d1"), "icon")->isVisible());  // d1 keeps its glyph
  }
}

// "indicatorShape" rounds the indicator: a stadium fully, a rounded rectangle by its radius.
TEST_F(NavigationBarsTest, TheIndicatorShapeRoundsTheIndicator) {
  // bar and drawer are the radii expected for each shape on a bar and on a drawer destination.
  struct Case {
    const char* shape;
    double bar, drawer;
  } cases[] = {{"", 16, 28},
               {R"({\"type\":\"roundedRectangle\",\"radius\":4})", 4, 4},
               {R"({\"type\":\"stadium\"})", 16, 28},
               {R"({\"type\":\"roundedRectangle\",\"radius\":100})", 16, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // An empty shape adds no member; otherwise the shape's own JSON, escaped, is the string value
    // of "indicatorshape".
    const std::string props = *c.shape ? std::string(R"("indicatorshape":")") + c.shape + "\"" : "";
    loadOwner(kBar, props);
    EXPECT_EQ(skin("d0")->property("indicatorRadius").toDouble(), c.bar);
    loadOwner(kDrawer, props);
    EXPECT_EQ(skin("d0")->property("indicatorRadius").toDouble(), c.drawer);
  }
}

}  // namespace
