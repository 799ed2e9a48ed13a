// Line chart figures on a real window (run under scripts/with-display.sh):
// - a chart of 10,000 points with the pointer moving across it: the time from each hover move to
//   its frame (the plot layer is not repainted; only the feedback layer is);
// - a live chart appending one point per 50 ms of fake time for 10 s (200 appends, each followed
//   by its transition's frames): the resident memory before and after, which must not grow beyond
//   noise.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QTest>
#include <cmath>
#include <fstream>
#include <unistd.h>

#include "window_scene.h"
#include "ui/controls/charts/line_chart_control.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

std::string pointJson(int i, const std::string& series) {
  const double y = 50 + 40 * std::sin(i * 0.01) + (i * 7919 % 13);
  return R"({"i":"p)" + std::to_string(i) + R"(","p":")" + series + R"(","t":"p","x":")" + std::to_string(i) +
         R"(","y":")" + std::to_string(y) + R"(","c":[]})";
}

std::vector<std::string> chartPage(int points, const std::string& chartProps) {
  std::string ids;
  for (int i = 0; i < points; ++i) ids += (i ? ",\"p" : "\"p") + std::to_string(i) + "\"";
  std::vector<std::string> out = {
      R"({"i":"page","p":"","t":"page","c":["v"]})",
      R"({"i":"v","p":"page","t":"view","padding":"0","c":["c"]})",
      R"({"i":"c","p":"v","t":"linechart","expand":"1")" + chartProps + R"(,"c":["s","b","l"]})",
      R"({"i":"s","p":"c","t":"data","strokewidth":"1","c":[)" + ids + "]}",
      R"({"i":"b","p":"c","t":"axis","n":"b","c":[]})",
      R"({"i":"l","p":"c","t":"axis","n":"l","c":[]})",
  };
  for (int i = 0; i < points; ++i) out.push_back(pointJson(i, "s"));
  return out;
}

struct Scene : bench::WindowScene {
  void frame() {
    for (int i = 0; i < 4; ++i) root->layoutNow();
    window.grabWindow();
  }
  LineChartControl& chart() { return *static_cast<LineChartControl*>(tree->element("c")->behaviour()); }
};

void BM_LineChartHoverAcross(benchmark::State& state) {
  const int points = int(state.range(0));
  Scene scene;
  scene.receive(chartPage(points, R"(,"onchartevent":"true","horizontalgridlines":"{}")"));
  scene.mount();
  scene.frame();
  // What a frame costs with nothing changed (the window's own rendering and read-back): the
  // hover frames below are this plus the chart's share.
  std::vector<double> idle;
  for (int i = 0; i < 50; ++i) {
    QElapsedTimer clock;
    clock.start();
    scene.window.contentItem()->update();
    scene.frame();
    idle.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  std::vector<double> frames;
  QHoverEvent enter(QEvent::HoverEnter, QPointF(1, 300), QPointF(1, 300), QPointF(0, 0));
  QCoreApplication::sendEvent(scene.chart().touchLayer(), &enter);
  for (auto _ : state) {
    for (int x = 40; x < 800; x += 4) {
      QElapsedTimer clock;
      clock.start();
      const QPointF at(x, 300), before(x - 4, 300);
      QHoverEvent move(QEvent::HoverMove, at, at, before);
      QCoreApplication::sendEvent(scene.chart().touchLayer(), &move);
      scene.frame();
      frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
  }
  state.counters["frame_p50_ms"] = bench::percentile(frames, 0.5);
  state.counters["frame_p95_ms"] = bench::percentile(frames, 0.95);
  state.counters["idle_frame_p50_ms"] = bench::percentile(idle, 0.5);
  state.counters["idle_frame_p95_ms"] = bench::percentile(idle, 0.95);
  state.counters["plot_paints"] = scene.chart().plotLayer()->paintCount();
  state.counters["feedback_paints"] = scene.chart().touchLayer()->paintCount();
}

void BM_LiveLineChartAppends(benchmark::State& state) {
  Scene scene;
  scene.receive(chartPage(100, ""));
  scene.mount();
  int64_t now = 0;
  scene.chart().setClock([&] { return now; });
  scene.frame();
  int next = 100;
  auto append = [&] {
    AddPageControlsPayload payload;
    payload.controls.push_back(decodeControl(pointJson(next++, "s")));
    scene.store.dispatch(AddPageControlsAction{std::move(payload)});
    // 50 ms of fake time: the 150 ms transition of this append is a third through.
    for (int step = 0; step < 3; ++step) {
      now += 16;
      scene.chart().tick();
      scene.frame();
    }
    now += 2;
  };
  for (int i = 0; i < 20; ++i) append();  // warm-up: caches and pools settle
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  double before = 0, after = 0;
  for (auto _ : state) {
    before = residentMiB();
    for (int i = 0; i < 200; ++i) append();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    after = residentMiB();
  }
  state.counters["rss_before_MiB"] = before;
  state.counters["rss_after_MiB"] = after;
  state.counters["rss_growth_MiB"] = after - before;
  state.counters["points"] = next;
}

BENCHMARK(BM_LineChartHoverAcross)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LiveLineChartAppends)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
