// Store cost per action as the tree grows: an action that touches one control should cost
// about the same in a tree of 100 controls as in one of 100,000 (the controls map is a
// persistent trie edited in place when the store alone holds it, and the store publishes
// changed ids, so nothing scans or copies the tree). Each run reports its cost against the
// 100-control run as "cost_vs_100".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/protocol/message.h"
#include "core/session/session_logic.h"
#include "core/store/store.h"

using namespace dorvo;

namespace {

// page ─ ~√n columns ─ texts; n controls in all below the page, each with a few properties.
AppState treeOf(int n, std::vector<std::string>& leafIds) {
  AppState s = AppState::initial();
  s.isLoading = false;
  s.controls = ControlMap();
  const int columns = std::max(1, int(std::sqrt(double(n))));
  std::vector<std::vector<std::string>> columnChildren(columns);
  for (int i = 0; i < n - columns; ++i) {
    const std::string id = "_t" + std::to_string(i);
    const std::string parent = "_c" + std::to_string(i % columns);
    columnChildren[i % columns].push_back(id);
    s.controls.set(id, std::make_shared<Control>(
                           id, parent, "text", std::nullopt, std::vector<std::string>{},
                           AttrMap(std::vector<AttrMap::Entry>{{"value", "text " + std::to_string(i)}, {"size", "14"}, {"color", "primary"}})));
    leafIds.push_back(id);
  }
  std::vector<std::string> pageChildren;
  for (int c = 0; c < columns; ++c) {
    const std::string id = "_c" + std::to_string(c);
    pageChildren.push_back(id);
    s.controls.set(id, std::make_shared<Control>(id, "page", "column", std::nullopt, columnChildren[c],
                                                 AttrMap(std::vector<AttrMap::Entry>{{"spacing", "4"}})));
  }
  s.controls.set("page", std::make_shared<Control>("page", "", "page", std::string(), pageChildren, AttrMap{}));
  std::shuffle(leafIds.begin(), leafIds.end(), std::mt19937(7));
  return s;
}

// CPU time of this thread, so that other processes on the machine do not skew the ratios.
double threadCpuNanos() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Records the cost per update of one run and reports it against the 100-control run of the
// same benchmark (registered first, so already measured).
void reportAgainst100(benchmark::State& state, const char* name, double nanosPerUpdate) {
  static std::map<std::pair<std::string, int64_t>, double> costs;
  costs[{name, state.range(0)}] = nanosPerUpdate;
  auto base = costs.find({name, 100});
  if (base != costs.end()) state.counters["cost_vs_100"] = nanosPerUpdate / base->second;
}

// One "updateControlProps" of one property of one control through Store::dispatch, with one
// listener subscribed (as the element tree is). `anyControl`: a different control each time,
// in shuffled order (cold in memory, the worst case); otherwise the same control every time
// (what a ticking counter or a progress bar does).
void updateOneProperty(benchmark::State& state, bool anyControl) {
  const int n = int(state.range(0));
  std::vector<std::string> ids;
  Store store(Ports{}, treeOf(n, ids));
  if (!anyControl) ids.resize(1);
  size_t published = 0;
  store.subscribe([&](const AppState&, const ChangedIds& changed) { published += changed.ids.size(); });
  size_t i = 0;
  uint64_t round = 0;
  const double start = threadCpuNanos();
  for (auto _ : state) {
    if (i == ids.size()) i = 0, ++round;
    store.dispatch(UpdateControlPropsAction{{{PropsUpdate{ids[i++], {{"value", "new " + std::to_string(round)}}}}}});
  }
  benchmark::DoNotOptimize(published);
  reportAgainst100(state, anyControl ? "any" : "same", (threadCpuNanos() - start) / double(state.iterations()));
}

void BM_UpdateOneProperty(benchmark::State& state) { updateOneProperty(state, false); }
BENCHMARK(BM_UpdateOneProperty)->Arg(100)->Arg(10'000)->Arg(100'000)->MinTime(1.0);

void BM_UpdateOnePropertyAnyControl(benchmark::State& state) { updateOneProperty(state, true); }
BENCHMARK(BM_UpdateOnePropertyAnyControl)->Arg(100)->Arg(10'000)->Arg(100'000)->MinTime(1.0);

// The floor under the figure above: find the same shuffled controls in a plain hash map and
// replace each with a copy carrying one changed property; no store, no persistence. What
// grows here with the tree is memory latency (the control and its properties are cold), not
// work, and any map-based store pays it.
void BM_TouchOneControlFloor(benchmark::State& state) {
  const int n = int(state.range(0));
  std::vector<std::string> ids;
  const AppState tree = treeOf(n, ids);
  std::unordered_map<std::string, ControlPtr> controls;
  tree.controls.forEach([&](const std::string& id, const ControlPtr& c) { controls.emplace(id, c); });
  size_t i = 0;
  uint64_t round = 0;
  const double start = threadCpuNanos();
  for (auto _ : state) {
    if (i == ids.size()) i = 0, ++round;
    ControlPtr& slot = controls.find(ids[i++])->second;
    AttrMap attrs = slot->attrs;
    attrs.set("value", "new " + std::to_string(round));
    slot = slot->copyWith(std::move(attrs), std::nullopt);
  }
  reportAgainst100(state, "floor", (threadCpuNanos() - start) / double(state.iterations()));
}
BENCHMARK(BM_TouchOneControlFloor)->Arg(100)->Arg(10'000)->Arg(100'000)->MinTime(1.0);

// Texts as they come off a transport, with simdjson's padding available behind them.
std::vector<std::string> updateMessages(const std::vector<std::string>& ids, size_t count) {
  std::vector<std::string> texts;
  texts.reserve(count);
  std::mt19937 rng(11);
  for (size_t i = 0; i < count; ++i) {
    std::string text = R"({"action":"updateControlProps","payload":{"props":[{"i":")" + ids[rng() % ids.size()] +
                       R"(","value":"v)" + std::to_string(i) + R"("}]}})";
    text.reserve(text.size() + 64);
    texts.push_back(std::move(text));
  }
  return texts;
}

// Decode + action + dispatch of 100,000 small update messages on a tree of 10,000 controls.
void BM_DecodeAndApplyUpdates(benchmark::State& state) {
  constexpr size_t kMessages = 100'000;
  std::vector<std::string> ids;
  Store store(Ports{}, treeOf(10'000, ids));
  store.subscribe([](const AppState&, const ChangedIds&) {});
  const std::vector<std::string> texts = updateMessages(ids, kMessages);
  for (auto _ : state) {
    for (const std::string& text : texts) {
      if (auto action = actionFromMessage(decodeMessage(text, text.capacity()))) store.dispatch(*action);
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations() * kMessages));
}
BENCHMARK(BM_DecodeAndApplyUpdates)->Unit(benchmark::kMillisecond);

}  // namespace
