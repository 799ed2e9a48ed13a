// Navigation figures on a real window (run under scripts/with-display.sh): pushing a view on a
// page that already shows 1,000 texts — the time from the message to the first frame of the
// transition, and the frames during the 300 ms transition (intervals between presented frames
// and the work of each: from the animation tick to the swap) — and the memory of a scaffold with
// every part filled.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "window_scene.h"
#include "core/control_backend.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "ui/controls/families.h"
#include "ui/controls/navigation/navigator.h"
#include "ui/controls/navigation/page_control.h"
#include "ui/element/element_tree.h"
#include "ui/layout/layout_root.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

using bench::percentile;

void put(SessionPayload& s, const std::string& json) {
  ControlPtr c = decodeControl(json);
  s.controls.emplace_back(c->id, c);
}

// A page whose view "home" holds 10 columns sharing `count` texts.
SessionPayload homeOf(int count) {
  SessionPayload s{"s", {}};
  std::string columnIds;
  for (int k = 0; k < 10; ++k) columnIds += (k ? ",\"c" : "\"c") + std::to_string(k) + "\"";
  put(s, R"({"i":"page","p":"","t":"page","c":["home"]})");
  put(s, R"({"i":"home","p":"page","t":"view","route":"/","c":["r"]})");
  put(s, R"({"i":"r","p":"home","t":"row","c":[)" + columnIds + "]}");
  for (int k = 0; k < 10; ++k) {
    std::string ids;
    for (int i = k * count / 10; i < (k + 1) * count / 10; ++i) ids += (ids.empty() ? "\"t" : ",\"t") + std::to_string(i) + "\"";
    put(s, R"({"i":"c)" + std::to_string(k) + R"(","p":"r","t":"column","spacing":"0","c":[)" + ids + "]}");
    for (int i = k * count / 10; i < (k + 1) * count / 10; ++i)
      put(s, R"({"i":"t)" + std::to_string(i) + R"(","p":"c)" + std::to_string(k) + R"(","t":"text","value":"item )" +
                 std::to_string(i) + R"(","c":[]})");
  }
  return s;
}

// A scaffold with every part: app bar (title, two actions), both drawers, floating button,
// bottom app bar with content, and a text; as a pagelet "p<n>" of view "home".
std::vector<std::string> fullScaffold(int n) {
  const std::string p = "p" + std::to_string(n);
  auto c = [&](const std::string& id, const std::string& rest) {
    return R"({"i":")" + p + id + R"(","p":")" + p + "\"," + rest + "}";
  };
  return {
      R"({"i":")" + p + R"(","p":"home","t":"pagelet","height":"300","c":[")" + p + R"(c",")" + p + R"(a",")" + p +
          R"(d",")" + p + R"(e",")" + p + R"(f",")" + p + R"(b"]})",
      c("c", R"("t":"text","n":"content","value":"Body","c":[])"),
      c("a", R"("t":"appbar","n":"appbar","c":[")" + p + R"(at",")" + p + R"(a1",")" + p + R"(a2"])"),
      R"({"i":")" + p + R"(at","p":")" + p + R"(a","t":"text","n":"title","value":"Title","c":[]})",
      R"({"i":")" + p + R"(a1","p":")" + p + R"(a","t":"iconbutton","n":"action","icon":"search","c":[]})",
      R"({"i":")" + p + R"(a2","p":")" + p + R"(a","t":"iconbutton","n":"action","icon":"more_vert","c":[]})",
      c("d", R"("t":"container","n":"drawer","bgcolor":"amber","c":[])"),
      c("e", R"("t":"container","n":"enddrawer","bgcolor":"teal","c":[])"),
      c("f", R"("t":"floatingactionbutton","n":"floatingactionbutton","icon":"add","c":[])"),
      c("b", R"("t":"bottomappbar","n":"bottomappbar","shape":"circular","c":[")" + p + R"(bc"])"),
      R"({"i":")" + p + R"(bc","p":")" + p + R"(b","t":"text","n":"content","value":"Bar","c":[]})",
  };
}

struct Scene : bench::WindowScene {
  void load(SessionPayload s) {
    receive(std::move(s));
    mount();
    root->layoutNow();
    window.grabWindow();
  }
  void add(const std::vector<std::string>& controls) {
    AddPageControlsPayload payload;
    for (const auto& json : controls) payload.controls.push_back(decodeControl(json));
    store.dispatch(AddPageControlsAction{std::move(payload)});
  }
  Navigator& navigator() { return *dynamic_cast<PageControl*>(tree->element("page")->behaviour())->navigator(); }
};

// Pushes view "next" (an app bar and a text) on the page of 1,000 texts and follows the frames
// until the transition ends.
void BM_PushViewOver1000Texts(benchmark::State& state) {
  std::vector<double> toFirst, intervals, work;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    scene->load(homeOf(1000));
    QElapsedTimer clock;
    std::vector<double> swaps, ticks;
    QObject::connect(&scene->window, &QQuickWindow::afterAnimating, &scene->window,
                     [&] { ticks.push_back(double(clock.nsecsElapsed()) / 1e6); });
    QObject::connect(&scene->window, &QQuickWindow::frameSwapped, &scene->window,
                     [&] { swaps.push_back(double(clock.nsecsElapsed()) / 1e6); }, Qt::DirectConnection);
    state.ResumeTiming();
    clock.start();
    scene->add({R"({"i":"next","p":"page","t":"view","route":"/next","c":["bar","txt"]})",
                R"({"i":"bar","p":"next","t":"appbar","c":[]})",
                R"({"i":"txt","p":"next","t":"text","value":"Next","c":[]})"});
    (void)QTest::qWaitFor([&] { return !swaps.empty(); }, 5000);
    (void)QTest::qWaitFor([&] { return !scene->navigator().isTransitioning(); }, 5000);
    state.PauseTiming();
    if (!swaps.empty()) toFirst.push_back(swaps.front());
    for (size_t i = 1; i < swaps.size(); ++i) intervals.push_back(swaps[i] - swaps[i - 1]);
    // The work of a frame: from the animation tick to the frame's swap.
    for (double swap : swaps) {
      auto tick = std::upper_bound(ticks.begin(), ticks.end(), swap);
      if (tick != ticks.begin()) work.push_back(swap - *(tick - 1));
    }
    scene.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["to_first_frame_ms"] = percentile(toFirst, 0.5);
  state.counters["frames"] = double(intervals.size() + state.iterations()) / double(state.iterations());
  state.counters["interval_p50_ms"] = percentile(intervals, 0.5);
  state.counters["interval_p95_ms"] = percentile(intervals, 0.95);
  state.counters["frame_work_p50_ms"] = percentile(work, 0.5);
  state.counters["frame_work_p95_ms"] = percentile(work, 0.95);
}

// The memory of `count` scaffolds with every part filled, per scaffold.
void BM_FullScaffoldMemory(benchmark::State& state) {
  const int count = int(state.range(0));
  double kib = 0;
  for (auto _ : state) {
    Scene scene;
    SessionPayload s{"s", {}};
    put(s, R"({"i":"page","p":"","t":"page","c":["home"]})");
    put(s, R"({"i":"home","p":"page","t":"view","route":"/","scroll":"auto","c":[]})");
    scene.load(std::move(s));
    // One first, so that skin components and fonts are not counted.
    scene.add(fullScaffold(0));
    scene.root->layoutNow();
    scene.window.grabWindow();
    const double before = residentMiB();
    std::vector<std::string> all;
    for (int i = 1; i <= count; ++i)
      for (auto& c : fullScaffold(i)) all.push_back(std::move(c));
    scene.add(all);
    scene.root->layoutNow();
    scene.window.grabWindow();
    kib = (residentMiB() - before) * 1024.0 / count;
  }
  state.counters["KiB_per_scaffold"] = kib;
}

}  // namespace

BENCHMARK(BM_PushViewOver1000Texts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FullScaffoldMemory)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);
