/*
 * Tests the tree edits and the store actions built on them. The free functions work on a TreeEdit
 * that starts from a control map; it records the ids it touched in changed.ids and collects
 * removal callbacks instead of running them. The store tests check what dispatch adds on top of
 * this. A batch is published once, and a callback runs only after its action commits. A rejected
 * action throws TreeError and leaves the same map, publishes nothing and runs no callback, even
 * when that map was being edited in place.
 */
#include "core/store/tree_ops.h"

#include <gtest/gtest.h>

#include <map>

#include "core/store/store.h"
#include "fakes.h"

using namespace dorvo;
using namespace dorvo::fakes;
using Ids = std::vector<std::string>;

namespace {

// page ─ A ─┬─ B ─ D
//           └─ C
AppState baseState() {
  return loadedState({
      ctl("page", "", "page", {"A"}),
      ctl("A", "page", "column", {"B", "C"}, {{"spacing", "10"}}),
      ctl("B", "A", "row", {"D"}),
      ctl("C", "A", "text", {}, {{"value", "abc"}}),
      ctl("D", "B", "text"),
  });
}

// The ids come from an unordered set, so they are sorted to make the comparisons independent of
// hash order.
Ids sorted(const std::unordered_set<std::string>& ids) {
  Ids out(ids.begin(), ids.end());
  std::sort(out.begin(), out.end());
  return out;
}

PropsUpdate props(std::string id, std::vector<std::pair<std::string, std::string>> values) {
  return PropsUpdate{std::move(id), std::move(values)};
}

}  // namespace

// The walk is depth first with each parent before its subtree. The page yields A, then A's subtree
// B, D, then C. A leaf or an unknown id gives an empty list rather than an error.
TEST(TreeOps, DescendantsAreDepthFirstParentBeforeSubtree) {
  const AppState s = baseState();
  EXPECT_EQ(getAllDescendantIds(s.controls, "page"), (Ids{"A", "B", "D", "C"}));
  EXPECT_EQ(getAllDescendantIds(s.controls, "C"), Ids{});
  EXPECT_EQ(getAllDescendantIds(s.controls, "nope"), Ids{});
}

// Only children that name the control as their parent are its descendants, each once: removing
// a control whose list loops back, names the page or another control's child takes only its own.
TEST(TreeOps, DescendantsAreTheChildrenThatNameTheControlOnce) {
  // Y's child list names X (its own parent), Y itself, the page, and V, whose parent is Z. Z's
  // list also names Y, whose parent is X.
  const AppState s = loadedState({ctl("page", "", "page", {"X", "Z"}), ctl("X", "page", "row", {"Y", "W"}),
                                  ctl("Y", "X", "row", {"X", "Y", "page", "V"}), ctl("Z", "page", "row", {"V", "Y"}),
                                  ctl("V", "Z", "text"), ctl("W", "X", "text")});
  // From the page the walk gives X, then Y and W, which both name X. Y's entries X, Y and page do
  // not name Y as parent and are skipped. Then Z and V, which names Z. Y is listed under Z too but
  // is not taken a second time.
  EXPECT_EQ(getAllDescendantIds(s.controls, "page"), (Ids{"X", "Y", "W", "Z", "V"}));
  EXPECT_EQ(getAllDescendantIds(s.controls, "X"), (Ids{"Y", "W"}));
  // Y lists four ids, but none of them names Y as its parent.
  EXPECT_EQ(getAllDescendantIds(s.controls, "Y"), Ids{});
  EXPECT_EQ(getAllDescendantIds(s.controls, "Z"), Ids{"V"});
}

TEST(TreeOps, AddAppendsOnlyTheTopLevelControlsOfABatch) {
  TreeEdit edit(baseState().controls);
  // Only X names a parent outside the batch, so only X is appended to the page. Y and Z are
  // already in X's child list and are not appended again.
  addControls(edit, {ctl("X", "page", "column", {"Y", "Z"}), ctl("Y", "X", "text"), ctl("Z", "X", "text")});
  AppState after = baseState();
  after.controls = edit.controls;
  EXPECT_EQ(childIdsOf(after, "page"), (Ids{"A", "X"}));
  EXPECT_EQ(childIdsOf(after, "X"), (Ids{"Y", "Z"}));
  EXPECT_TRUE(after.control("Y") && after.control("Z"));
  // The page is reported as changed because its child list grew.
  EXPECT_EQ(sorted(edit.changed.ids), (Ids{"X", "Y", "Z", "page"}));
}

TEST(TreeOps, ReAddingAControlReplacesPropertiesButKeepsKnownChildren) {
  TreeEdit edit(baseState().controls);
  // The batch gives A an empty child list and spacing 20. The expectations show the known children
  // B, C are kept, spacing becomes 20, and the page is not touched.
  addControls(edit, {ctl("A", "page", "column", {}, {{"spacing", "20"}})});
  AppState after = baseState();
  after.controls = edit.controls;
  EXPECT_EQ(childIdsOf(after, "A"), (Ids{"B", "C"}));
  EXPECT_EQ(attrOf(after, "A", "spacing"), "20");
  EXPECT_EQ(childIdsOf(after, "page"), Ids{"A"});  // not appended a second time
  EXPECT_EQ(sorted(edit.changed.ids), Ids{"A"});
}

// "at" is an index into A's current children B, C. An index equal to the count (2) places N at the
// end, the same as giving no "at".
TEST(TreeOps, AtInsertsAtThatPosition) {
  struct Case { const char* at; Ids expected; };
  const Case cases[] = {
      {"0", {"N", "B", "C"}},
      {"1", {"B", "N", "C"}},
      {"2", {"B", "C", "N"}},
      {nullptr, {"B", "C", "N"}},
  };
  for (const auto& c : cases) {
    TreeEdit edit(baseState().controls);
    std::vector<AttrMap::Entry> attrs;
    if (c.at) attrs.emplace_back("at", c.at);
    addControls(edit, {ctl("N", "A", "text", {}, attrs)});
    AppState after = baseState();
    after.controls = edit.controls;
    EXPECT_EQ(childIdsOf(after, "A"), c.expected) << (c.at ? c.at : "no at");
  }
}

// B carries two callbacks that add 1 and 10. Its child D carries one of its own.
TEST(TreeOps, RemoveDropsTheSubtreeAndCollectsOnlyTheControlsOwnCallbacks) {
  AppState s = baseState();
  int ownRuns = 0, descendantRuns = 0;
  auto b = s.controlPtr("B");
  b->removalCallbacks.push_back([&] { ++ownRuns; });
  b->removalCallbacks.push_back([&] { ownRuns += 10; });
  s.controlPtr("D")->removalCallbacks.push_back([&] { ++descendantRuns; });

  TreeEdit edit(s.controls);
  removeControls(edit, {"B"});
  EXPECT_FALSE(edit.controls.contains("B"));
  EXPECT_FALSE(edit.controls.contains("D"));
  EXPECT_EQ((*edit.controls.find("A"))->childIds, Ids{"C"});
  // A is reported because its child list lost B. B and D are reported because they were removed.
  EXPECT_EQ(sorted(edit.changed.ids), (Ids{"A", "B", "D"}));
  ASSERT_EQ(edit.removalCallbacks.size(), 2u);
  EXPECT_EQ(ownRuns, 0) << "callbacks are collected, not run";
  for (auto& cb : edit.removalCallbacks) cb();
  // 1 + 10 shows that both of B's own callbacks were collected. D's callback, which belongs to a
  // descendant, was not.
  EXPECT_EQ(ownRuns, 11);
  EXPECT_EQ(descendantRuns, 0);
  EXPECT_TRUE(s.controls.contains("B")) << "the original map is untouched";
}

// Cleaning A removes its whole subtree B, C, D but keeps A with its attributes. That leaves two
// controls: the page and A.
TEST(TreeOps, CleanEmptiesChildrenAndKeepsTheControl) {
  TreeEdit edit(baseState().controls);
  cleanControls(edit, {"A"});
  const Control& a = **edit.controls.find("A");
  EXPECT_TRUE(a.childIds.empty());
  EXPECT_EQ(a.attrString("spacing"), "10");
  for (const char* gone : {"B", "C", "D"}) EXPECT_FALSE(edit.controls.contains(gone)) << gone;
  EXPECT_EQ(edit.controls.size(), 2u);
}

TEST(TreeOps, ChangePropsSetsAndRemovesAndSkipsUnknownIds) {
  const AppState s = baseState();
  TreeEdit edit(s.controls);
  // An empty value removes the attribute. The id "ghost" is not in the map, so its update is
  // skipped instead of creating a control.
  changeProps(edit, {props("C", {{"value", ""}, {"color", "red"}}), props("ghost", {{"value", "x"}})});
  const Control& c = **edit.controls.find("C");
  EXPECT_FALSE(c.attrString("value"));
  EXPECT_EQ(c.attrString("color"), "red");
  EXPECT_FALSE(edit.controls.contains("ghost"));
  EXPECT_EQ(sorted(edit.changed.ids), Ids{"C"});
}

TEST(TreeOps, AnUpdateThatChangesNothingKeepsTheControlAndReportsNothing) {
  const AppState s = baseState();
  TreeEdit edit(s.controls);
  // The first update sets C's value to the "abc" it already has. The second removes an attribute
  // that D never had.
  changeProps(edit, {props("C", {{"value", "abc"}}), props("D", {{"absent", ""}})});
  // Pointer equality shows that C was not copied when nothing changed.
  EXPECT_EQ(*edit.controls.find("C"), s.controlPtr("C"));
  EXPECT_TRUE(edit.changed.empty());
}

TEST(TreeOps, AppendPropsConcatenates) {
  TreeEdit edit(baseState().controls);
  // "def" is appended to the existing "abc", and an absent "extra" starts from nothing. An empty
  // append keeps "blank" present with an empty value.
  appendProps(edit, {props("C", {{"value", "def"}, {"extra", "def"}, {"blank", ""}})});
  const Control& c = **edit.controls.find("C");
  EXPECT_EQ(c.attrString("value"), "abcdef");
  EXPECT_EQ(c.attrString("extra"), "def");
  EXPECT_EQ(c.attrString("blank"), "") << "appending never removes";
}

// With remove false, A is cleaned: it stays, childless, and N follows it in the page list. With
// remove true, A and its subtree go, and N is the page's only child. B disappears in both cases.
TEST(TreeActions, ReplaceCleansOrRemovesFirstThenAdds) {
  struct Case { bool remove; Ids pageChildren; bool aKept; };
  for (const Case& c : {Case{false, {"A"}, true}, Case{true, {"N"}, false}}) {
    Store store(Ports{}, baseState());
    store.dispatch(ReplacePageControlsAction{{{"A"}, {ctl("N", "page", "text")}, c.remove}});
    const AppState& s = store.state();
    EXPECT_EQ(s.control("A") != nullptr, c.aKept) << c.remove;
    if (c.aKept) EXPECT_TRUE(s.control("A")->childIds.empty());
    EXPECT_FALSE(s.control("B"));
    // The new control "N" is appended to its parent "page" after the clean/remove.
    Ids expectedPage = c.pageChildren;
    if (!c.remove) expectedPage.push_back("N");
    EXPECT_EQ(childIdsOf(s, "page"), expectedPage) << c.remove;
  }
}

// The sequence is: add N under the page and trim C, skip invokeMethod, set N's value, clean B
// (dropping D), then remove N. The result is page → A → B with nothing below. All of it reaches
// subscribers as one publication whose changed ids are the union of every step.
TEST(TreeActions, BatchAppliesTreeMessagesInOrderAndSkipsOthers) {
  Store store(Ports{}, baseState());
  std::vector<Message> messages;
  messages.push_back({MessageAction::addPageControls, AddPageControlsPayload{{ctl("N", "page", "text")}, {"C"}}});
  messages.push_back({MessageAction::invokeMethod, SkippedBatchMessage{MessageAction::invokeMethod}});
  messages.push_back({MessageAction::updateControlProps, UpdateControlPropsPayload{{props("N", {{"value", "hi"}})}}});
  messages.push_back({MessageAction::cleanControl, CleanControlPayload{{"B"}}});
  messages.push_back({MessageAction::removeControl, RemoveControlPayload{{"N"}}});
  int publications = 0;
  ChangedIds lastChanged;
  store.subscribe([&](const AppState&, const ChangedIds& changed) {
    ++publications;
    lastChanged = changed;
  });
  store.dispatch(PageControlsBatchAction{{std::move(messages)}});
  const AppState& s = store.state();
  EXPECT_EQ(publications, 1);
  EXPECT_EQ(childIdsOf(s, "page"), Ids{"A"});
  EXPECT_EQ(childIdsOf(s, "A"), Ids{"B"});
  EXPECT_EQ(childIdsOf(s, "B"), Ids{});
  EXPECT_FALSE(s.control("N") || s.control("C") || s.control("D"));
  EXPECT_EQ(sorted(lastChanged.ids), (Ids{"A", "B", "C", "D", "N", "page"}));
}

// Every rejected action: dispatch throws, the state is the very same, nothing is published or
// sent, and no removal callback runs — even those of controls removed earlier in the action.
TEST(TreeActions, RejectedActionsChangeNothing) {
  // Each case fails at some point in the action. The batch case removes C successfully before its
  // clean of "ghost" fails.
  auto batch = [](std::vector<Message> messages) { return PageControlsBatchAction{{std::move(messages)}}; };
  std::vector<Message> badBatch;
  badBatch.push_back({MessageAction::removeControl, RemoveControlPayload{{"C"}}});
  badBatch.push_back({MessageAction::cleanControl, CleanControlPayload{{"ghost"}}});
  struct Case { const char* what; Action action; };
  const std::vector<Case> cases = {
      {"remove absent id", RemoveControlAction{{{"ghost"}}}},
      {"remove control whose parent is absent", RemoveControlAction{{{"orphan"}}}},
      {"remove a control, then its descendant", RemoveControlAction{{{"B", "D"}}}},
      {"clean absent id", CleanControlAction{{{"ghost"}}}},
      {"clean a control, then its descendant", CleanControlAction{{{"A", "B"}}}},
      {"add under absent parent", AddPageControlsAction{{{ctl("N", "ghost", "text")}, {}}}},
      {"at not an integer", AddPageControlsAction{{{ctl("N", "A", "text", {}, {{"at", "1.5"}})}, {}}}},
      {"at below zero", AddPageControlsAction{{{ctl("N", "A", "text", {}, {{"at", "-1"}})}, {}}}},
      {"at beyond the end", AddPageControlsAction{{{ctl("N", "A", "text", {}, {{"at", "3"}})}, {}}}},
      {"trim absent id after a good add", AddPageControlsAction{{{ctl("N", "A", "text")}, {"C", "ghost"}}}},
      {"replace removing absent id", ReplacePageControlsAction{{{"ghost"}, {}, true}}},
      {"batch failing in its second message", batch(std::move(badBatch))},
  };
  for (const auto& c : cases) {
    FakePorts fakes;
    AppState start = baseState();
    // "orphan" names a parent that is not in the map.
    start.controls.set("orphan", ctl("orphan", "nowhere", "text"));
    int callbackRuns = 0;
    // B, C and D each get a counting callback, so a removal made before the failure would show up
    // as a run.
    for (const char* id : {"B", "C", "D"}) start.controlPtr(id)->removalCallbacks.push_back([&] { ++callbackRuns; });
    Store store(fakes.ports(), start);
    int publications = 0;
    store.subscribe([&](const AppState&, const ChangedIds&) { ++publications; });
    EXPECT_THROW(store.dispatch(c.action), TreeError) << c.what;
    // sharesRootWith confirms that the committed map is the original one, not a rebuilt copy with
    // equal contents.
    EXPECT_TRUE(store.state().controls.sharesRootWith(start.controls)) << c.what;
    EXPECT_EQ(publications, 0) << c.what;
    EXPECT_EQ(callbackRuns, 0) << c.what;
    EXPECT_TRUE(fakes.session.calls.empty()) << c.what;
  }
}

// The seen order shows the callback running after commit but before subscribers hear of the
// removal. The later unrelated dispatch does not run it again.
TEST(TreeActions, RemovalCallbacksRunOnceAfterCommit) {
  AppState start = baseState();
  Store* storePtr = nullptr;
  std::vector<std::string> seen;
  start.controlPtr("C")->removalCallbacks.push_back([&] {
    // Runs after commit: the store already holds the state without "C".
    seen.push_back(storePtr->state().control("C") ? "C present" : "C gone");
  });
  Store store(Ports{}, start);
  storePtr = &store;
  store.subscribe([&](const AppState&, const ChangedIds&) { seen.push_back("published"); });
  store.dispatch(RemoveControlAction{{{"C"}}});
  store.dispatch(UpdateControlPropsAction{{{props("A", {{"spacing", "5"}})}}});
  EXPECT_EQ(seen, (Ids{"C gone", "published", "published"}));
}

// The store's committed map is normally held by nobody else and is edited in place; a rejected
// action must still leave every entry exactly as it was (the same control values).
TEST(TreeActions, RejectedActionOnAnUnsharedMapIsRolledBack) {
  // The controls are copied into a fresh state so that the store becomes the map's only owner.
  // That is the case in which it edits in place, and isSoleOwner asserts it.
  std::map<std::string, ControlPtr> before;
  baseState().controls.forEach([&](const std::string& id, const ControlPtr& c) { before[id] = c; });
  AppState start = loadedState({});
  for (const auto& [id, c] : before) start.controls.set(id, c);
  Store store(Ports{}, std::move(start));
  ASSERT_TRUE(store.state().controls.isSoleOwner());

  std::vector<Message> messages;
  messages.push_back({MessageAction::addPageControls, AddPageControlsPayload{{ctl("N", "A", "text")}, {"D"}}});
  messages.push_back({MessageAction::updateControlProps, UpdateControlPropsPayload{{props("C", {{"value", "x"}})}}});
  messages.push_back({MessageAction::cleanControl, CleanControlPayload{{"A"}}});
  // Cleaning A has already removed B, so this removal has nothing to remove and the batch is
  // rejected.
  messages.push_back({MessageAction::removeControl, RemoveControlPayload{{"B"}}});  // gone with A's subtree
  EXPECT_THROW(store.dispatch(PageControlsBatchAction{{std::move(messages)}}), TreeError);

  std::map<std::string, ControlPtr> after;
  store.state().controls.forEach([&](const std::string& id, const ControlPtr& c) { after[id] = c; });
  // ControlPtr values are compared, so each id must map back to the very same control object, not
  // just an equal one.
  EXPECT_EQ(after, before);
  EXPECT_EQ(store.state().controls.size(), before.size());
  // The store still accepts and applies actions after the rollback.
  store.dispatch(UpdateControlPropsAction{{{props("C", {{"value", "y"}})}}});
  EXPECT_EQ(attrOf(store.state(), "C", "value"), "y");
}

TEST(TreeActions, EditingInPlaceNeverReachesAStateSomeoneHolds) {
  Store store(Ports{}, baseState());
  store.dispatch(UpdateControlPropsAction{{{props("C", {{"value", "1"}})}}});
  AppState held;
  // Each publication copies the state into held. Later dispatches must not alter that copy.
  store.subscribe([&](const AppState& s, const ChangedIds&) { held = s; });
  store.dispatch(UpdateControlPropsAction{{{props("C", {{"value", "2"}})}}});
  store.dispatch(RemoveControlAction{{{"B"}}});
  EXPECT_EQ(attrOf(held, "C", "value"), "2");
  // held was replaced by the publication of the removal, so it reflects the state without B.
  EXPECT_TRUE(held.control("B") == nullptr);
  const AppState snapshot = store.state();
  store.dispatch(UpdateControlPropsAction{{{props("C", {{"value", "3"}})}}});
  EXPECT_EQ(attrOf(snapshot, "C", "value"), "2");
  EXPECT_EQ(attrOf(store.state(), "C", "value"), "3");
}

// Controls nobody else holds are changed where they lie (long lists and texts are not copied per
// message); a rejected batch undoes those changes too, down to the last character.
TEST(TreeActions, InPlaceEditsAreUndoneWhenTheBatchIsRejected) {
  Store store(Ports{}, baseState());
  auto values = [&] {
    std::map<std::string, Control> out;
    // Controls are copied by value, so the comparison covers contents, not pointers.
    store.state().controls.forEach([&](const std::string& id, const ControlPtr& c) { out.emplace(id, *c); });
    return out;
  };
  store.dispatch(AppendControlPropsAction{{{props("C", {{"value", "def"}})}}});  // now only the store holds C
  const std::map<std::string, Control> before = values();
  const Control* inPlace = store.state().control("C");
  std::vector<std::pair<std::string, std::string>> many;
  // Forty new attributes plus the removal of spacing make a large in-place edit of A.
  for (int i = 0; i < 40; ++i) many.emplace_back("k" + std::to_string(i), std::to_string(i));
  many.emplace_back("spacing", "");
  std::vector<Message> messages;
  messages.push_back({MessageAction::addPageControls, AddPageControlsPayload{{ctl("N", "A", "text"), ctl("M", "A", "text")}, {}}});
  messages.push_back({MessageAction::updateControlProps, UpdateControlPropsPayload{{props("A", many), props("C", {{"value", "x"}})}}});
  messages.push_back({MessageAction::removeControl, RemoveControlPayload{{"N", "D"}}});
  messages.push_back({MessageAction::cleanControl, CleanControlPayload{{"B"}}});
  messages.push_back({MessageAction::removeControl, RemoveControlPayload{{"nowhere"}}});  // rejects the batch
  EXPECT_THROW(store.dispatch(PageControlsBatchAction{{std::move(messages)}}), TreeError);
  // Every value is back as it was, including C's "abcdef" and A's spacing.
  EXPECT_EQ(values(), before);

  // The same edits without the failing message are applied, in place for the text.
  store.dispatch(AppendControlPropsAction{{{props("C", {{"value", "ghi"}})}}});
  // The same pointer as before the rejected batch shows that C was appended to in place.
  EXPECT_EQ(store.state().control("C"), inPlace);
  EXPECT_EQ(attrOf(store.state(), "C", "value"), "abcdefghi");
  store.dispatch(UpdateControlPropsAction{{{props("A", many)}}});
  EXPECT_EQ(attrOf(store.state(), "A", "k39"), "39");
  EXPECT_FALSE(store.state().control("A")->attrString("spacing"));
  store.dispatch(AddPageControlsAction{{{ctl("N", "A", "text")}, {}}});
  store.dispatch(RemoveControlAction{{{"B"}}});
  // A starts with B and C; adding N and removing B leaves C then N.
  EXPECT_EQ(childIdsOf(store.state(), "A"), (Ids{"C", "N"}));
}
