// The menu bar with its cascading menus on real items: keyboard walks (the events they send, in
// order, and where the focus ends), hover switching between open menus, a click outside, the
// entries that take part in menus and those that do not, and the bar's own errors.
#include <QTest>

#include "menu_fixture.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Strings = std::vector<std::string>;

// Adds nothing to MenuFixture, so every test here builds its bar through loadMenus or loadView and
// reads it back with the fixture's helpers.
class MenuBarTest : public MenuFixture {};

// One keyboard walk, checked only after its last key, so a case fixes where a key sequence ends
// and not each step along the way.
struct WalkCase {
  const char* name;
  std::vector<Qt::Key> keys;  // pressed with the focus on "file" to begin with
  // Compared with menuEvents(), which writes each event as "<id> <name>" and adds the data only
  // when it is not empty.
  Strings events;             // without "focus" and "blur"
  Strings open;               // the sub-menus open at the end
  std::string focused;        // the entry holding the focus at the end
};

TEST_F(MenuBarTest, KeyboardWalksSendTheirEventsAndLeaveTheFocusWhereTheyShould) {
  // Worked example, "Tab stays inside the open menu": Return opens File on "new", and three Tabs
  // over its three entries go to "recent", then "quit", then round to "new" again, with no events
  // but "file open".
  const WalkCase cases[] = {
      {"Enter opens the menu on its first entry", {Qt::Key_Return}, {"file open"}, {"file"}, "new"},
      {"Down opens it too", {Qt::Key_Down}, {"file open"}, {"file"}, "new"},
      {"Enter, Down, Right into a sub-menu, Enter on an item: one click, all closed, focus on the bar",
       {Qt::Key_Return, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return},
       {"file open", "recent open", "r1 click", "recent close", "file close"},
       {},
       "file"},
      {"Space activates like Enter", {Qt::Key_Space, Qt::Key_Space}, {"file open", "new click", "file close"}, {}, "file"},
      {"Down and Up move round the ends of a menu", {Qt::Key_Return, Qt::Key_Up}, {"file open"}, {"file"}, "quit"},
      {"Tab stays inside the open menu", {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}, {"file open"}, {"file"}, "new"},
      {"Escape closes one level at a time",
       {Qt::Key_Return, Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape},
       {"file open", "recent open", "recent close"},
       {"file"},
       "recent"},
      {"a second Escape closes the bar's menu",
       {Qt::Key_Return, Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape, Qt::Key_Escape},
       {"file open", "recent open", "recent close", "file close"},
       {},
       "file"},
      {"Left closes a sub-menu of a menu", {Qt::Key_Return, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left},
       {"file open", "recent open", "recent close"}, {"file"}, "recent"},
      {"Right on an item moves to the next bar menu", {Qt::Key_Return, Qt::Key_Right},
       {"file open", "file close", "edit open"}, {"edit"}, "undo"},
      {"Left from there comes back", {Qt::Key_Return, Qt::Key_Right, Qt::Key_Left},
       {"file open", "file close", "edit open", "edit close", "file open"}, {"file"}, "new"},
      {"Right on the closed bar only moves the focus", {Qt::Key_Right}, {}, {}, "edit"},
      {"after Escape, Right only moves along the bar", {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Right},
       {"file open", "file close"}, {}, "edit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bar for each case, so open menus or focus left by the previous walk cannot carry
    // over.
    loadMenus();
    // focus() also clears the recorded events, so the events of the focus change itself are not
    // part of c.events.
    focus("file");
    for (Qt::Key k : c.keys) key(k);
    EXPECT_EQ(menuEvents(), c.events);
    // Built in the fixed order file, recent, edit, so c.open must list the open menus in that same
    // order.
    Strings open;
    for (const char* id : {"file", "recent", "edit"})
      if (isOpen(id)) open.push_back(id);
    EXPECT_EQ(open, c.open);
    // The open state of each control and the visibility of its popup must agree, whether a menu is
    // open or closed.
    for (const char* id : {"file", "recent", "edit"}) EXPECT_EQ(popupShown(id), isOpen(id)) << id;
    EXPECT_EQ(focusedEntry(), c.focused);
    // Loading an empty page removes the bar, and clearing the events afterwards drops anything
    // that removal recorded, before the next case loads.
    load({R"({"i":"page","p":"","t":"page","c":[]})"});
    backend.events.clear();
  }
}

// Return on the focused "file" moves the focus to its first entry, and the blur of "file" must
// come before the focus of "new".
TEST_F(MenuBarTest, FocusAndBlurFollowTheKeyboard) {
  loadMenus();
  focus("file");
  key(Qt::Key_Return);
  const Strings expected = {"file blur", "new focus"};
  Strings seen;
  // Keeps only the focus and blur events, the ones that menuEvents() leaves out.
  for (const auto& e : backend.events)
    if (e.name == "focus" || e.name == "blur") seen.push_back(e.id + " " + e.name);
  EXPECT_EQ(seen, expected);
}

// The first hover comes before anything is open, so "edit" must stay closed; only after the click
// on "file" does a hover move the open menu along the bar.
TEST_F(MenuBarTest, AnOpenMenuFollowsThePointerAlongTheBarAndAClosedOneDoesNot) {
  loadMenus();
  hover("edit");
  EXPECT_FALSE(isOpen("edit"));
  click("file");
  EXPECT_TRUE(isOpen("file"));
  EXPECT_TRUE(popupShown("file"));
  hover("edit");
  EXPECT_FALSE(isOpen("file"));
  EXPECT_TRUE(isOpen("edit"));
  EXPECT_EQ(menuEvents(), (Strings{"file open", "file close", "edit open"}));
  // Inside a menu the pointer opens a sub-menu and closes it again on a sibling.
  hover("file");
  hover("recent");
  EXPECT_TRUE(isOpen("recent"));
  // "quit" is a sibling of "recent" in File, so hovering it closes the Recent sub-menu.
  hover("quit");
  EXPECT_FALSE(isOpen("recent"));
}

TEST_F(MenuBarTest, AClickedItemClosesEverythingAndAClickOutsideToo) {
  loadMenus();
  click("file");
  hover("recent");
  click("r2");
  EXPECT_EQ(menuEvents(), (Strings{"file open", "recent open", "r2 click", "recent close", "file close"}));
  EXPECT_FALSE(popupShown("file"));
  // Starts the second half with no events, so only its own state is checked.
  backend.events.clear();
  click("file");
  hover("recent");
  // A raw click at a point of the 640 by 480 window of the fixture, away from the bar entries and
  // their menus; it bypasses click(), so layout() is called by hand.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(600, 460));
  layout();
  EXPECT_FALSE(isOpen("file"));
  EXPECT_FALSE(isOpen("recent"));
  EXPECT_FALSE(popupShown("file"));
  EXPECT_FALSE(popupShown("recent"));
}

// With closeonclick false the events stop at "new click", with no "file close" after it.
TEST_F(MenuBarTest, AnItemWithCloseOnClickFalseLeavesItsMenuOpen) {
  loadMenus();
  update("new", {{"closeonclick", "false"}});
  click("file");
  click("new");
  EXPECT_EQ(menuEvents(), (Strings{"file open", "new click"}));
  EXPECT_TRUE(isOpen("file"));
}

// barProps sets the bar's extra members and newProps the value of "new"'s onclick, which replaces
// the "true" that entry() gives every menuitembutton without one.
TEST_F(MenuBarTest, ItemsNobodyListensToAndItemsOfADisabledBarTakeNoPart) {
  struct Case {
    const char* name;
    std::string barProps;
    std::string newProps;
  } cases[] = {
      {"no click handler", "", "false"},
      {"a disabled bar", R"("disabled":"true")", "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loadMenus(c.barProps);
    update("new", {{"onclick", c.newProps}});
    EXPECT_FALSE(entryControl("new")->isEnabled());
    EXPECT_FALSE(skin("new")->isEnabled());
    // Opens File through its control rather than by a click, so "new" is on screen to be clicked
    // even when the bar is disabled.
    entryControl("file")->open(false);
    layout();
    click("new");
    // Other events may appear; only a click from "new" is ruled out.
    for (const auto& e : menuEvents()) EXPECT_NE(e, "new click");
    load({R"({"i":"page","p":"","t":"page","c":[]})"});
    backend.events.clear();
  }
}

// Hovering the closed bar opens nothing, so the only events are the hover of "edit" going true on
// entry and false when the pointer moves on to "file".
TEST_F(MenuBarTest, HoverIsSentWhenSubscribed) {
  loadMenus();
  update("edit", {{"onhover", "true"}});
  hover("edit");
  hover("file");
  EXPECT_EQ(menuEvents(), (Strings{"edit hover true", "edit hover false"}));
}

// The focus property acts on a change of value: "a" takes the focus, "a" again (even with other
// changes) leaves it on "file", and the new value "b" takes it back.
TEST_F(MenuBarTest, ANewFocusValueTakesTheFocusOnce) {
  loadMenus();
  update("edit", {{"focus", "a"}});
  EXPECT_EQ(focusedEntry(), "edit");
  skin("file")->forceActiveFocus();
  update("edit", {{"focus", "a"}, {"data", "x"}});
  EXPECT_EQ(focusedEntry(), "file");
  update("edit", {{"focus", "b"}});
  EXPECT_EQ(focusedEntry(), "edit");
}

TEST_F(MenuBarTest, AMenuIsAsWideAsItsWidestEntryAndItsEntriesAre48High) {
  loadMenus();
  entryControl("file")->open(false);
  layout();
  for (const char* id : {"new", "recent", "quit"}) {
    EXPECT_EQ(host(id)->height(), 48) << id;
    EXPECT_EQ(host(id)->width(), host("new")->width()) << id;
    EXPECT_GE(host(id)->width(), 112) << id;
  }
  QQuickItem* menu = entryControl("file")->menuItem();
  // Three entries of 48 each plus 16 more: 3 * 48 + 16 = 160.
  EXPECT_EQ(menu->height(), 3 * 48 + 16);
  // Under its bar entry.
  EXPECT_NEAR(menu->mapToScene(QPointF()).y(), host("file")->mapToScene(QPointF(0, host("file")->height())).y(), 1);
  EXPECT_EQ(accessibleRole(skin("bar")), QAccessible::MenuBar);
  EXPECT_EQ(accessibleRole(skin("new")), QAccessible::MenuItem);
  // The accessible name of the bar entry comes from its text child's label, "File".
  EXPECT_EQ(accessibleName(skin("file")).toStdString(), "File");
}

TEST_F(MenuBarTest, ABarWithoutVisibleEntriesShowsItsError) {
  loadView({R"({"i":"bar","p":"v","t":"menubar","c":["m"]})"},
           {R"({"i":"m","p":"bar","t":"submenubutton","visible":"false"})"});
  // ASSERT so the message is read only from a bar that did fail.
  ASSERT_TRUE(element("bar")->hasFailed());
  EXPECT_EQ(skin("bar")->property("message").toString().toStdString(), "MenuBar must have at least one child control");
}

}  // namespace

namespace {

// Escape closes an open menu; with nothing open it is the page's: the view holding the bar pops.
TEST_F(MenuBarTest, EscapeWithNothingOpenGoesOnToThePage) {
  // Two views under the page, the bar's view "v" last and with the route "/menus", so that a pop
  // of that view can be counted by its route.
  std::vector<std::string> all = {R"({"i":"page","p":"","t":"page","c":["v0","v"]})",
                                  R"({"i":"v0","p":"page","t":"view","c":[]})",
                                  R"({"i":"v","p":"page","t":"view","route":"/menus","c":["bar"]})",
                                  R"({"i":"bar","p":"v","t":"menubar","c":["file"]})"};
  // Empty fileProps and name: "file" gets no onopen or onclose handler and no "n" slot member.
  append(all, entry("file", "bar", "submenubutton", "File", {"new"}, "", ""));
  append(all, entry("new", "file", "menuitembutton", "New"));
  load(all);
  // Counts the "view_pop" events sent by "page" for "/menus" alone.
  auto pops = [&] {
    int n = 0;
    for (const auto& e : backend.events) n += e.id == "page" && e.name == "view_pop" && e.data == "/menus";
    return n;
  };
  focus("file");
  key(Qt::Key_Return);
  ASSERT_TRUE(isOpen("file"));
  key(Qt::Key_Escape);
  EXPECT_FALSE(isOpen("file"));
  EXPECT_EQ(pops(), 0);
  // With File already closed, this second Escape is the one that reaches the page.
  key(Qt::Key_Escape);
  EXPECT_EQ(pops(), 1);
}

}  // namespace
