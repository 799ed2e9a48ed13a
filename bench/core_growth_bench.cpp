// What large messages and long runs of small ones cost the store: each case runs at two sizes,
// and "ns_per_item" should stay about the same between them (no case may grow quadratically).
// "rss_MiB" is how much the resident memory grew during the run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/store/store.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

ControlPtr text(const std::string& id, const std::string& parent) {
  return std::make_shared<Control>(id, parent, "text", std::nullopt, std::vector<std::string>{},
                                   AttrMap(std::vector<AttrMap::Entry>{{"value", "item " + id}}));
}

// page ─ col (empty) ─ and a text "t" beside it.
AppState startState() {
  AppState s = AppState::initial();
  s.isLoading = false;
  s.controls = ControlMap();
  s.controls.set("page", std::make_shared<Control>("page", "", "page", std::nullopt, std::vector<std::string>{"col", "t"},
                                                   AttrMap{}));
  s.controls.set("col", std::make_shared<Control>("col", "page", "column", std::nullopt, std::vector<std::string>{},
                                                  AttrMap{}));
  s.controls.set("t", text("t", "page"));
  return s;
}

// Runs `work` on a fresh store per iteration (setup untimed) and reports per item.
template <class Work>
void measure(benchmark::State& state, Work work) {
  const int64_t n = state.range(0);
  double rss = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<Store>(Ports{}, startState());
    store->subscribe([](const AppState&, const ChangedIds&) {});
    const double before = residentMiB();
    state.ResumeTiming();
    work(*store, n);
    state.PauseTiming();
    rss = residentMiB() - before;
    store.reset();
    state.ResumeTiming();
  }
  state.counters["ns_per_item"] =
      benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rss_MiB"] = rss;
}

// One "addPageControls" adding n children to one existing parent.
void BM_AddChildrenInOneMessage(benchmark::State& state) {
  measure(state, [](Store& store, int64_t n) {
    AddPageControlsPayload add;
    for (int64_t i = 0; i < n; ++i) add.controls.push_back(text("c" + std::to_string(i), "col"));
    store.dispatch(AddPageControlsAction{std::move(add)});
  });
}
BENCHMARK(BM_AddChildrenInOneMessage)->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// One "appendControlProps" with n appends of 100 bytes to one property.
void BM_AppendsToOnePropertyInOneMessage(benchmark::State& state) {
  measure(state, [](Store& store, int64_t n) {
    AppendControlPropsPayload append;
    for (int64_t i = 0; i < n; ++i) append.props.push_back(PropsUpdate{"t", {{"value", std::string(100, 'x')}}});
    store.dispatch(AppendControlPropsAction{std::move(append)});
  });
}
BENCHMARK(BM_AppendsToOnePropertyInOneMessage)->Arg(300)->Arg(3'000)->Unit(benchmark::kMillisecond);

// One "updateControlProps" giving one control n new properties.
void BM_ManyNewPropertiesInOneUpdate(benchmark::State& state) {
  measure(state, [](Store& store, int64_t n) {
    PropsUpdate update{"t", {}};
    for (int64_t i = 0; i < n; ++i) update.values.emplace_back("k" + std::to_string(i), "v");
    store.dispatch(UpdateControlPropsAction{{{std::move(update)}}});
  });
}
BENCHMARK(BM_ManyNewPropertiesInOneUpdate)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

// n messages, each appending 100 bytes to one text.
void BM_AppendMessagesToOneText(benchmark::State& state) {
  measure(state, [](Store& store, int64_t n) {
    const std::string piece(100, 'y');
    for (int64_t i = 0; i < n; ++i) store.dispatch(AppendControlPropsAction{{{PropsUpdate{"t", {{"value", piece}}}}}});
  });
}
BENCHMARK(BM_AppendMessagesToOneText)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// n messages adding one child each to one parent, then n removing them, oldest first.
void BM_AddThenRemoveChildrenOneAtATime(benchmark::State& state) {
  measure(state, [](Store& store, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
      store.dispatch(AddPageControlsAction{AddPageControlsPayload{{text("c" + std::to_string(i), "col")}, {}}});
    for (int64_t i = 0; i < n; ++i) store.dispatch(RemoveControlAction{RemoveControlPayload{{"c" + std::to_string(i)}}});
  });
}
BENCHMARK(BM_AddThenRemoveChildrenOneAtATime)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
