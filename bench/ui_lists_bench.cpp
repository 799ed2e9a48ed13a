// Lazy list figures on a real window (run under scripts/with-display.sh): a list of 100,000 rows
// (a text each, or a list-tile-like container each) against 1,000 — from the session message to
// the first frame, and the resident memory besides the store's; frame times while scrolling from
// top to bottom by the wheel and by "scroll_to"; appending 1,000 rows at the bottom of an
// auto-scrolling list; and one row's text changed, message to next frame, in 100,000 rows against
// 100 (the ratio should stay near 1: only mounted rows cost anything).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "window_scene.h"
#include "core/control_backend.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "ui/controls/families.h"
#include "ui/controls/lists/lazy_view_control.h"
#include "ui/element/element_tree.h"
#include "ui/layout/layout_root.h"
#include "ui/layout/scroll_layout.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

using bench::percentile;

enum class RowKind { Text, Tile };

// The controls of row `i` of list "l", as wire JSON.
void rowJson(std::vector<std::string>& out, int i, RowKind kind) {
  const std::string id = "r" + std::to_string(i);
  if (kind == RowKind::Text) {
    out.push_back(R"({"i":")" + id + R"(","p":"l","t":"text","value":"Row )" + std::to_string(i) + R"(","c":[]})");
    return;
  }
  out.push_back(R"({"i":")" + id + R"(","p":"l","t":"container","padding":"8","bgcolor":"surfaceVariant","borderradius":"8","c":[")" +
                id + R"(w"]})");
  out.push_back(R"({"i":")" + id + R"(w","p":")" + id + R"(","t":"row","n":"content","c":[")" + id + R"(i",")" + id + R"(t"]})");
  out.push_back(R"({"i":")" + id + R"(i","p":")" + id + R"(w","t":"icon","name":"person","c":[]})");
  out.push_back(R"({"i":")" + id + R"(t","p":")" + id + R"(w","t":"text","value":"Row )" + std::to_string(i) + R"(","c":[]})");
}

std::vector<std::string> pageJson(int count, RowKind kind, const std::string& listProps = "") {
  std::vector<std::string> out;
  out.reserve(size_t(count) * 4 + 3);
  std::string ids;
  ids.reserve(size_t(count) * 9);
  for (int i = 0; i < count; ++i) ids += (i ? ",\"r" : "\"r") + std::to_string(i) + "\"";
  out.push_back(R"({"i":"page","p":"","t":"page","c":["v"]})");
  out.push_back(R"({"i":"v","p":"page","t":"view","padding":"0","c":["l"]})");
  out.push_back(R"({"i":"l","p":"v","t":"listview","expand":"1")" + listProps + R"(,"c":[)" + ids + "]}");
  for (int i = 0; i < count; ++i) rowJson(out, i, kind);
  return out;
}

struct Scene : bench::WindowScene {
  // Lays out (a moved window asks for one more pass) and renders a frame.
  void frame() {
    for (int i = 0; i < 4; ++i) root->layoutNow();
    window.grabWindow();
  }
  ScrollViewport* viewport() const {
    return dynamic_cast<ScrollLayout*>(tree->element("l")->host()->layoutStrategy())->viewport();
  }
  size_t mounted() const { return tree->element("l")->children().size(); }
};

// Session message → first frame, and the resident memory the list adds besides the store.
void BM_ListFirstFrame(benchmark::State& state) {
  const int count = int(state.range(0));
  const RowKind kind = RowKind(state.range(1));
  const std::vector<std::string> json = pageJson(count, kind);
  double storeMiB = 0, uiMiB = 0;
  size_t mounted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    const double before = residentMiB();
    state.ResumeTiming();
    scene->receive(json);
    state.PauseTiming();
    const double afterStore = residentMiB();
    state.ResumeTiming();
    scene->mount();
    scene->frame();
    state.PauseTiming();
    storeMiB = afterStore - before;
    uiMiB = residentMiB() - afterStore;
    mounted = scene->mounted();
    scene.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["store_MiB"] = storeMiB;
  state.counters["ui_MiB"] = uiMiB;
  state.counters["mounted_rows"] = double(mounted);
}

// Frame times while scrolling from top to bottom in 200 steps: by wheel events (arg 0) or by
// "scroll_to" offsets (arg 1). Each step moves past the whole window: every row in sight is new.
void BM_ListScrollTopToBottom(benchmark::State& state) {
  const bool byMethod = state.range(0) == 1;
  constexpr int kSteps = 200;
  Scene scene;
  scene.receive(pageJson(100000, RowKind::Text));
  scene.mount();
  scene.frame();
  std::vector<double> frames;
  int call = 0;
  for (auto _ : state) {
    scene.viewport()->jumpTo(0);
    scene.frame();
    const double step = scene.viewport()->maxExtent() / kSteps;
    for (int i = 1; i <= kSteps; ++i) {
      QElapsedTimer clock;
      clock.start();
      if (byMethod) {
        const std::string call_ = R"({"n":"scroll_to","i":)" + std::to_string(++call) + R"(,"p":{"offset":)" +
                                  std::to_string(step * i) + "}}";
        scene.store.dispatch(UpdateControlPropsAction{{{PropsUpdate{"l", {{"method", call_}}}}}});
      } else {
        const QPointF at(400, 300);
        QWheelEvent wheel(at, at, QPoint(0, -int(step)), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&scene.window, &wheel);
      }
      scene.frame();
      frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
  }
  state.counters["frame_p50_ms"] = percentile(frames, 0.5);
  state.counters["frame_p95_ms"] = percentile(frames, 0.95);
  state.counters["at_end"] = scene.viewport()->offset() >= scene.viewport()->maxExtent() - 1 ? 1 : 0;
}

// 1,000 rows appended to 100,000 while an auto-scrolling list shows its end: message → frame.
void BM_ListAppendAtBottom(benchmark::State& state) {
  Scene scene;
  scene.receive(pageJson(100000, RowKind::Text, R"(,"autoscroll":"true")"));
  scene.mount();
  scene.frame();
  scene.viewport()->jumpTo(scene.viewport()->maxExtent());
  scene.frame();
  int next = 100000;
  for (auto _ : state) {
    std::vector<std::string> json;
    for (int i = 0; i < 1000; ++i) rowJson(json, next++, RowKind::Text);
    AddPageControlsPayload payload;
    for (const auto& c : json) payload.controls.push_back(decodeControl(c));
    scene.store.dispatch(AddPageControlsAction{std::move(payload)});
    scene.frame();
  }
  state.counters["rows"] = double(next);
}

// One row's text changed (a row in sight): message → next frame, in `count` rows.
void BM_ListOneRowChange(benchmark::State& state) {
  Scene scene;
  scene.receive(pageJson(int(state.range(0)), RowKind::Text));
  scene.mount();
  scene.frame();
  int n = 0;
  for (auto _ : state) {
    scene.store.dispatch(UpdateControlPropsAction{{{PropsUpdate{"r5", {{"value", "changed " + std::to_string(++n)}}}}}});
    scene.frame();
  }
}

}  // namespace

BENCHMARK(BM_ListFirstFrame)
    ->Args({1000, 0})->Args({100000, 0})->Args({1000, 1})->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListScrollTopToBottom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ListAppendAtBottom)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListOneRowChange)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
