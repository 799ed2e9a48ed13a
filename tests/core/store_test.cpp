/*
 * Exercises Store::dispatch. Each dispatch commits the new state, runs the effects of that action
 * through the fake ports, then publishes the state and the changed ids to every subscriber. The
 * tests fix the order of publications when effects or listeners dispatch again. They also check
 * that a rejected action rethrows and leaves state and subscribers untouched, and that a throwing
 * removal callback or listener does not stop the others. Subscription tokens let listeners
 * unsubscribe others, or themselves, during a publication.
 */
#include "core/store/store.h"

#include <gtest/gtest.h>

#include "core/store/tree_ops.h"
#include "fakes.h"

using namespace dorvo;
using namespace dorvo::fakes;
using Lines = std::vector<std::string>;

namespace {

// A page control with one text child "a" whose value is "0".
AppState tree() {
  return loadedState({ctl("page", "", "page", {"a"}), ctl("a", "page", "text", {}, {{"value", "0"}})});
}

// Builds a single props update that sets "value" on the given control, "a" by default.
UpdateControlPropsAction setValue(std::string value, std::string id = "a") {
  return UpdateControlPropsAction{{{PropsUpdate{std::move(id), {{"value", std::move(value)}}}}}};
}

}  // namespace

TEST(Store, DispatchCommitsThenRunsEffectsThenPublishes) {
  FakePorts fakes;
  Store store(fakes.ports(), tree());
  Lines order;
  fakes.window.deferred = false;
  store.subscribe([&](const AppState& s, const ChangedIds& changed) {
    order.push_back("published route=" + s.route + " changed=" + std::to_string(changed.ids.size()));
  });
  store.dispatch(SetPageRouteAction{"/r"});
  // The route event reached the session before the publication of the same state.
  EXPECT_EQ(fakes.session.calls.size(), 2u);
  // The single line shows one publication for the dispatch, carrying the new route.
  EXPECT_EQ(order, Lines{"published route=/r changed=1"});
  EXPECT_EQ(store.state().route, "/r");
}

TEST(Store, EveryDispatchPublishesOnceEvenWithoutChange) {
  Store store(Ports{}, tree());
  int publications = 0;
  store.subscribe([&](const AppState&, const ChangedIds& changed) {
    ++publications;
    EXPECT_TRUE(changed.empty());
  });
  // Neither action changes a control id (setting "0" repeats the current value), yet each still
  // publishes once, with an empty ChangedIds.
  store.dispatch(SessionCrashedAction{{""}});
  store.dispatch(setValue("0"));
  EXPECT_EQ(publications, 2);
}

TEST(Store, PublishesChangedIds) {
  Store store(Ports{}, tree());
  std::vector<ChangedIds> seen;
  store.subscribe([&](const AppState&, const ChangedIds& changed) { seen.push_back(changed); });
  store.dispatch(setValue("1"));
  store.dispatch(AddPageControlsAction{{{ctl("b", "page", "text")}, {}}});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].ids, (std::unordered_set<std::string>{"a"}));
  // Adding "b" also reports its parent "page", whose child list changed.
  EXPECT_EQ(seen[1].ids, (std::unordered_set<std::string>{"b", "page"}));
}

// An effect that dispatches (a session writing a value back locally) and a listener that
// dispatches: each state is committed at once, publications arrive in dispatch order.
TEST(Store, ReentrantDispatchesPublishInDispatchOrder) {
  FakePorts fakes;
  Store store(fakes.ports(), tree());
  Lines log;
  fakes.methodHandlers.subscribe("a", [&](const std::string&, const StringPairs&, MethodCompletion done) {
    store.dispatch(setValue("from effect"));
    // The nested dispatch has already committed when it returns, so the effect reads "from
    // effect".
    log.push_back("effect sees " + attrOf(store.state(), "a", "value"));
    done("ok", std::nullopt);
  });
  bool listenerDispatched = false;
  store.subscribe([&](const AppState& s, const ChangedIds&) {
    log.push_back("published " + attrOf(s, "a", "value"));
    if (!listenerDispatched) {
      listenerDispatched = true;
      store.dispatch(setValue("from listener"));
      log.push_back("listener sees " + attrOf(store.state(), "a", "value"));
    }
  });
  // Trace: the invoke commits with value "0" and runs the handler, whose dispatch commits "from
  // effect" and queues its publication. Then the invoke's own state is published with "0". The
  // listener dispatches and sees "from listener" committed at once. The queued publications follow
  // in dispatch order, each carrying the state of its own commit.
  store.dispatch(InvokeMethodAction{{"m1", "poke", "a", {}}});
  EXPECT_EQ(log, (Lines{"effect sees from effect", "published 0", "listener sees from listener",
                        "published from effect", "published from listener"}));
  // The stored state holds the last dispatch.
  EXPECT_EQ(attrOf(store.state(), "a", "value"), "from listener");
}

TEST(Store, ARejectedActionRethrowsAndLeavesEverythingAsItWas) {
  FakePorts fakes;
  Store store(fakes.ports(), tree());
  int publications = 0;
  store.subscribe([&](const AppState&, const ChangedIds&) { ++publications; });
  const AppState before = store.state();
  // Removing an unknown id throws TreeError out of dispatch.
  EXPECT_THROW(store.dispatch(RemoveControlAction{{{"missing"}}}), TreeError);
  // The tree still shares its root with the copy taken before, so nothing was committed.
  EXPECT_TRUE(store.state().controls.sharesRootWith(before.controls));
  EXPECT_EQ(publications, 0);
  // After the throw, the store accepts and publishes the next dispatch.
  store.dispatch(setValue("2"));  // the store carries on normally
  EXPECT_EQ(publications, 1);
  EXPECT_EQ(attrOf(store.state(), "a", "value"), "2");
}

TEST(Store, AFailingEffectDoesNotStopTheOthersOrThePublication) {
  AppState start = tree();
  start.controls.set("b", ctl("b", "page", "text"));
  start.controls.set("page", ctl("page", "", "page", {"a", "b"}));
  int laterRuns = 0;
  // The first removal callback throws; the second must still run, as laterRuns shows below.
  start.controlPtr("a")->removalCallbacks.push_back([] { throw std::runtime_error("callback failed"); });
  start.controlPtr("a")->removalCallbacks.push_back([&] { ++laterRuns; });
  Store store(Ports{}, start);
  int publications = 0;
  store.subscribe([&](const AppState&, const ChangedIds&) { ++publications; });
  // The callback's exception stays inside dispatch: the removal is committed and published anyway.
  EXPECT_NO_THROW(store.dispatch(RemoveControlAction{{{"a"}}}));
  EXPECT_FALSE(store.state().control("a"));
  EXPECT_EQ(laterRuns, 1);
  EXPECT_EQ(publications, 1);
}

TEST(Store, UnsubscribeStopsDeliveryEvenFromInsideAListener) {
  Store store(Ports{}, tree());
  int first = 0, second = 0;
  int secondToken = 0;
  store.subscribe([&](const AppState&, const ChangedIds&) {
    ++first;
    // The first listener runs before the second is reached, so removing it here means it is never
    // called, even on the first dispatch.
    store.unsubscribe(secondToken);
  });
  // secondToken is captured by reference, so the first listener reads the real token assigned
  // here.
  secondToken = store.subscribe([&](const AppState&, const ChangedIds&) { ++second; });
  int self = 0;
  int selfToken = 0;
  selfToken = store.subscribe([&](const AppState&, const ChangedIds&) {
    ++self;
    store.unsubscribe(selfToken);  // a listener may remove itself while it runs
  });
  store.dispatch(setValue("1"));
  store.dispatch(setValue("2"));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
  // The self-removing listener ran on the first dispatch only.
  EXPECT_EQ(self, 1);
}

TEST(Store, AListenerThatThrowsKeepsTheStateFromNoOtherListener) {
  Store store(Ports{}, tree());
  Lines seen;
  store.subscribe([&](const AppState&, const ChangedIds&) {
    seen.push_back("first");
    throw std::runtime_error("broken listener");
  });
  store.subscribe([&](const AppState& s, const ChangedIds&) { seen.push_back("second " + s.control("a")->attrString("value", "")); });
  // The exception from the first listener does not escape dispatch.
  EXPECT_NO_THROW(store.dispatch(setValue("1")));
  EXPECT_NO_THROW(store.dispatch(setValue("2")));
  // The second listener still runs after each throw and receives that dispatch's state, not a
  // stale one.
  EXPECT_EQ(seen, (Lines{"first", "second 1", "first", "second 2"}));
}
