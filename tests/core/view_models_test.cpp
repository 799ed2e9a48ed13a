/*
 * Tests the view models derived from an AppState and the equality that decides whether a view must
 * rebuild. A property change alters the view models of the changed control and its parent only.
 * Client-side control state is ignored. Children that are missing or hidden are handled
 * differently by each model. Further cases cover ancestor lookup by type, the split of the page
 * into routes and offstage controls, the page platform, media, size breakpoints and the control
 * tree. The final test checks AppState's initial value and which fields its equality compares.
 */
#include "core/store/view_models.h"

#include <gtest/gtest.h>

#include "core/store/reducer.h"
#include "fakes.h"

using namespace dorvo;
using namespace dorvo::fakes;

namespace {

// page ─ G ─┬─ A ─┬─ B
//           │     └─ C
//           └─ D
AppState family() {
  return loadedState({
      ctl("page", "", "page", {"G"}),
      ctl("G", "page", "column", {"A", "D"}),
      ctl("A", "G", "row", {"B", "C"}),
      ctl("B", "A", "text", {}, {{"value", "b"}}),
      ctl("C", "A", "text"),
      ctl("D", "G", "text"),
  });
}

// Runs the reducer and keeps only the resulting state.
AppState apply(const AppState& s, Action a) { return appReducer(s, a).state; }

UpdateControlPropsAction update(std::string id, std::string name, std::string value) {
  return UpdateControlPropsAction{{{PropsUpdate{std::move(id), {{std::move(name), std::move(value)}}}}}};
}

}  // namespace

TEST(ViewModels, APropertyChangeChangesTheControlAndItsParentOnly) {
  const AppState before = family();
  const AppState after = apply(before, update("B", "value", "b2"));
  struct Case { const char* id; bool changes; };
  // Changing B's value changes the view models of B and its parent A. The grandparent G, the page
  // and B's siblings compare equal before and after.
  for (const Case& c : {Case{"B", true}, Case{"A", true}, Case{"G", false}, Case{"page", false}, Case{"C", false},
                        Case{"D", false}}) {
    auto x = ControlViewModel::fromState(before, c.id);
    auto y = ControlViewModel::fromState(after, c.id);
    ASSERT_TRUE(x && y) << c.id;
    EXPECT_EQ(*x != *y, c.changes) << c.id;
  }
}

TEST(ViewModels, ChangingOnlyClientStateRebuildsNothing) {
  const AppState before = family();
  AppState after = before;
  auto b = std::make_shared<Control>(*before.controlPtr("B"));
  // Only the control's client-side state map changes. Neither the view models nor AppState
  // equality notice it.
  b->state["open"] = true;
  after.controls.set("B", b);
  EXPECT_EQ(*ControlViewModel::fromState(before, "B"), *ControlViewModel::fromState(after, "B"));
  EXPECT_EQ(*ControlViewModel::fromState(before, "A"), *ControlViewModel::fromState(after, "A"));
  EXPECT_TRUE(before == after);
}

TEST(ViewModels, ControlViewModelSkipsMissingChildrenAndKeepsHiddenOnes) {
  AppState s = family();
  // A lists a "ghost" child that does not exist, and C is marked not visible.
  s.controls.set("A", ctl("A", "G", "row", {"B", "ghost", "C"}));
  s.controls.set("C", ctl("C", "A", "text", {}, {{"visible", "false"}}));
  auto vm = ControlViewModel::fromState(s, "A");
  ASSERT_TRUE(vm);
  // The missing child is skipped while the hidden C is kept, at index 1.
  ASSERT_EQ(vm->children.size(), 2u);
  EXPECT_EQ(vm->children[1]->id, "C");
  EXPECT_FALSE(ControlViewModel::fromState(s, "ghost"));
}

TEST(ViewModels, ControlsBindingIgnoresStatesWithMissingIds) {
  AppState s = family();
  const std::vector<std::string> ids{"B", "D"};
  EXPECT_FALSE(anyMissing(s, ids));
  const AppState without = apply(s, RemoveControlAction{{{"D"}}});
  EXPECT_TRUE(anyMissing(without, ids));
  // With D removed, the binding reports a missing id and builds views only for the id still
  // present.
  EXPECT_EQ(ControlsViewModel::fromState(without, ids).controlViews.size(), 1u);
  const AppState back = apply(without, AddPageControlsAction{{{ctl("D", "G", "text")}, {}}});
  EXPECT_FALSE(anyMissing(back, ids));
  EXPECT_EQ(ControlsViewModel::fromState(back, ids).controlViews.size(), 2u);
}

TEST(ViewModels, AncestorOfAType) {
  const AppState s = loadedState({
      ctl("page", "", "page", {"group"}),
      ctl("group", "page", "RadioGroup", {"col"}),
      ctl("col", "group", "column", {"radio"}),
      ctl("radio", "col", "radio"),
      ctl("lonely", "page", "radio"),
  });
  struct Case { const char* id; const char* expected; };
  // The type "RadioGroup" matches the query "radiogroup", so case is ignored. For "lonely" the
  // expected ancestor is the page, and the page itself has none.
  for (const Case& c : {Case{"radio", "group"}, Case{"lonely", "page"}, Case{"page", nullptr}}) {
    auto vm = ControlAncestorViewModel::fromState(s, c.id, "radiogroup");
    if (c.expected) {
      ASSERT_TRUE(vm.ancestor) << c.id;
      EXPECT_EQ(vm.ancestor->id, c.expected) << c.id;
    } else {
      EXPECT_FALSE(vm.ancestor) << c.id;
    }
  }
  EXPECT_THROW(ControlAncestorViewModel::fromState(s, "ghost", "radiogroup"), std::out_of_range);
  // x and y name each other as parent. The lookup throws out_of_range instead of looping, as it
  // does for an unknown id.
  const AppState loop = loadedState({ctl("x", "y", "row"), ctl("y", "x", "row")});
  EXPECT_THROW(ControlAncestorViewModel::fromState(loop, "x", "radiogroup"), std::out_of_range);
}

TEST(ViewModels, RoutesSplitViewsAndOffstageControls) {
  const AppState s = loadedState({
      ctl("page", "", "page", {"view1", "off", "view2"}),
      ctl("view1", "page", "view"),
      ctl("off", "page", "offstage", {"snack", "hiddenDialog"}),
      ctl("view2", "page", "view", {}, {{"visible", "false"}}),
      ctl("snack", "off", "snackbar"),
      ctl("hiddenDialog", "off", "alertdialog", {}, {{"visible", "False"}}),
  });
  RoutesViewModel vm = RoutesViewModel::fromState(s);
  // view2 is dropped for visible "false" and hiddenDialog for "False". So views and offstage
  // controls hidden this way are left out whatever the case of the text.
  ASSERT_EQ(vm.views.size(), 1u);
  EXPECT_EQ(vm.views[0]->id, "view1");
  ASSERT_EQ(vm.offstageControls.size(), 1u);
  EXPECT_EQ(vm.offstageControls[0]->id, "snack");
  EXPECT_FALSE(vm.isLoading);

  AppState broken = s;
  broken.controls.erase("view1");
  // Unlike ControlViewModel, a listed child that is missing makes the routes model throw instead
  // of being skipped.
  EXPECT_THROW(RoutesViewModel::fromState(broken), std::out_of_range);
  AppState loading = s;
  loading.isLoading = true;
  // isLoading is part of the routes model's equality.
  EXPECT_NE(RoutesViewModel::fromState(loading), vm);
}

TEST(ViewModels, PagePlatform) {
  struct Case { const char* platform; TargetPlatform expected; };
  // Platform names are matched ignoring case. An unknown name or no attribute falls back to
  // kHostPlatform.
  const Case cases[] = {{"IOS", TargetPlatform::IOS},        {"android", TargetPlatform::Android},
                        {"Windows", TargetPlatform::Windows}, {"symbian", kHostPlatform},
                        {nullptr, kHostPlatform}};
  for (const auto& c : cases) {
    std::vector<AttrMap::Entry> attrs;
    if (c.platform) attrs.emplace_back("platform", c.platform);
    EXPECT_EQ(pagePlatform(loadedState({ctl("page", "", "page", {}, attrs)})), c.expected)
        << (c.platform ? c.platform : "none");
  }
  // A state with no page control throws out_of_range.
  EXPECT_THROW(pagePlatform(loadedState({})), std::out_of_range);
}

TEST(ViewModels, PageMediaIgnoresInsetsAlone) {
  AppState s = family();
  const PageMediaViewModel before = PageMediaViewModel::fromState(s);
  // A bottom inset of 250 alone leaves the media model equal. The page size, the registration flag
  // and the display brightness each make it differ.
  s.media.viewInsets.bottom = 250;
  EXPECT_EQ(PageMediaViewModel::fromState(s), before);
  s.size = {100, 200};
  EXPECT_NE(PageMediaViewModel::fromState(s), before);
  s = family();
  s.isRegistered = true;
  EXPECT_NE(PageMediaViewModel::fromState(s), before);
  s = family();
  s.displayBrightness = Brightness::Dark;
  EXPECT_NE(PageMediaViewModel::fromState(s), before);
}

TEST(ViewModels, PageSizeCarriesTheBreakpoints) {
  const PageSizeViewModel vm = PageSizeViewModel::fromState(family());
  // Six breakpoints, from "xs" at 0 to "xxl" at 1400.
  ASSERT_EQ(vm.breakpoints.size(), 6u);
  EXPECT_EQ(vm.breakpoints.front(), (std::pair<std::string, double>{"xs", 0}));
  EXPECT_EQ(vm.breakpoints.back(), (std::pair<std::string, double>{"xxl", 1400}));
}

TEST(ViewModels, ControlTreeHoldsVisibleDescendants) {
  AppState s = family();
  s.controls.set("C", ctl("C", "A", "text", {}, {{"visible", "false"}}));
  ControlTreeViewModel vm = ControlTreeViewModel::fromState(s, s.controlPtr("G"));
  // The hidden C is left out of the tree, so A has only B while G has A and D.
  ASSERT_EQ(vm.children.size(), 2u);
  EXPECT_EQ(vm.children[0].control->id, "A");
  ASSERT_EQ(vm.children[0].children.size(), 1u);
  EXPECT_EQ(vm.children[0].children[0].control->id, "B");
  const AppState changed = apply(s, update("B", "value", "new"));
  // A property change deep in the tree makes the whole tree model differ.
  EXPECT_NE(ControlTreeViewModel::fromState(changed, changed.controlPtr("G")), vm);
}

TEST(AppStateModel, InitialStateAndEquality) {
  const AppState s = AppState::initial();
  EXPECT_TRUE(s.isLoading);
  EXPECT_EQ(s.controls.size(), 1u);
  const Control* page = s.control("page");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->type, "page");
  EXPECT_EQ(page->parentId, "");
  EXPECT_EQ(page->name, std::optional<std::string>(""));
  // The initial page has an empty name that is present rather than nullopt.
  EXPECT_TRUE(page->childIds.empty() && page->attrs.empty());

  // Equality looks at isLoading, error, sessionId and the controls by value only.
  AppState other = AppState::initial();  // a different page pointer of the same value
  // The route and size differ here yet the states stay equal. The error and a page property change
  // do make them differ.
  other.route = "/elsewhere";
  other.size = {1, 2};
  EXPECT_TRUE(s == other);
  other.error = "x";
  EXPECT_FALSE(s == other);
  AppState withProp = apply(s, update("page", "title", "t"));
  EXPECT_FALSE(s == withProp);
}
