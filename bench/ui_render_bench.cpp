// Rendering figures on a real window (run under scripts/with-display.sh): first frame time and
// resident memory for pages of 1,000 and 10,000 controls, what a shadowed container costs over
// the text it holds, and the cost of one text change
// until the next frame in pages of 100 and 10,000 controls (compare the two: the change should
// cost about the same whatever the page size).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

#include "window_scene.h"
#include "core/control_backend.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "ui/controls/families.h"
#include "ui/element/element_tree.h"
#include "ui/layout/layout_root.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

// The bytes the heap has handed out and not taken back (all arenas, small blocks and mapped large
// ones): what the program holds, free of the pages the allocator keeps or returns on its own schedule.
double heapKiB() {
  const struct mallinfo2 m = mallinfo2();
  return double(m.uordblks + m.hblkhd) / 1024.0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}


enum class Kind { Texts, Containers, Buttons };

// page → view → row of 10 columns sharing `count` leaves: texts, containers with a border,
// rounded corners and a shadow, each holding a text, or elevated buttons with an icon and a label;
// `spacing` between the leaves of a column.
SessionPayload pageOf(int count, Kind kind, int spacing = 0) {
  SessionPayload s{"s", {}};
  auto add = [&](const std::string& json) {
    ControlPtr c = decodeControl(json);
    s.controls.emplace_back(c->id, c);
  };
  const int columns = 10;
  std::string columnIds;
  for (int k = 0; k < columns; ++k) columnIds += (k ? ",\"c" : "\"c") + std::to_string(k) + "\"";
  add(R"({"i":"page","p":"","t":"page","c":["v"]})");
  add(R"({"i":"v","p":"page","t":"view","padding":"0","c":["r"]})");
  add(R"({"i":"r","p":"v","t":"row","c":[)" + columnIds + "]}");
  for (int k = 0; k < columns; ++k) {
    std::string ids;
    const int first = k * count / columns, last = (k + 1) * count / columns;
    // A column lists the containers, or the texts or buttons themselves.
    const std::string prefix = kind == Kind::Containers ? "b" : "t";
    for (int i = first; i < last; ++i) ids += (i > first ? ",\"" : "\"") + prefix + std::to_string(i) + "\"";
    add(R"({"i":"c)" + std::to_string(k) + R"(","p":"r","t":"column","spacing":")" + std::to_string(spacing) + R"(","c":[)" + ids + "]}");
    for (int i = first; i < last; ++i) {
      const std::string t = "t" + std::to_string(i), parent = "c" + std::to_string(k);
      if (kind == Kind::Buttons) {
        add(R"({"i":")" + t + R"(","p":")" + parent + R"(","t":"elevatedbutton","icon":"add","text":"item )" +
            std::to_string(i) + R"(","c":[]})");
      } else if (kind == Kind::Containers) {
        const std::string b = "b" + std::to_string(i);
        add(R"({"i":")" + b + R"(","p":")" + parent + R"(","t":"container","padding":"2","bgcolor":"#eeeeee",)"
            R"("border":"{\"w\":1,\"c\":\"#888888\"}","borderradius":"4",)"
            R"("shadow":"{\"blur_radius\":3,\"color\":\"#40000000\",\"offset\":[0,1]}","c":[")" + t + R"("]})");
        add(R"({"i":")" + t + R"(","p":")" + b + R"(","t":"text","n":"content","value":"item )" + std::to_string(i) + R"(","c":[]})");
      } else {
        add(R"({"i":")" + t + R"(","p":")" + parent + R"(","t":"text","value":"item )" + std::to_string(i) + R"(","c":[]})");
      }
    }
  }
  return s;
}

struct Scene : bench::WindowScene {
  using WindowScene::WindowScene;

  // Loads the page, lays it out and renders one frame.
  void load(int count, Kind kind, int spacing = 0) {
    mount(count, kind, spacing);
    frame();
  }
  // The page's elements and items, laid out; no frame yet.
  void mount(int count, Kind kind, int spacing = 0) {
    receive(pageOf(count, kind, spacing));
    WindowScene::mount();
    root->layoutNow();
  }
  void frame() {
    root->layoutNow();
    const QImage image = window.grabWindow();
    // DORVO_BENCH_SHOT=<file.png> keeps the last frame for looking at.
    if (const char* shot = getenv("DORVO_BENCH_SHOT")) image.save(QString::fromLocal8Bit(shot));
  }
};

void firstFrame(benchmark::State& state, Kind kind) {
  const int count = int(state.range(0));
  double rssDelta = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    const double before = residentMiB();
    state.ResumeTiming();
    scene->load(count, kind);
    state.PauseTiming();
    rssDelta = residentMiB() - before;
    scene.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["rss_MiB"] = rssDelta;
  state.counters["KiB_per_control"] = rssDelta * 1024.0 / count;
  state.counters["rss_total_MiB"] = residentMiB();
}

void BM_FirstFrameTexts(benchmark::State& state) { firstFrame(state, Kind::Texts); }
void BM_FirstFrameContainers(benchmark::State& state) { firstFrame(state, Kind::Containers); }

// What a container with a border, rounded corners and a shadow adds to the text it holds: a page
// of 300 such containers against a page of the same 300 bare texts, all in sight (10 columns of
// 30 in a 1600 × 1000 window), both kept alive so that neither reuses the other's freed memory.
// The argument is the spacing between the containers of a column: 10 (the default) keeps their
// shadows apart, 0 packs them so tightly that each shadow reaches under its neighbour.
void BM_CostPerShadowedContainer(benchmark::State& state) {
  constexpr int kCount = 300;
  const int spacing = int(state.range(0));
  double msPerContainer = 0, kibPerContainer = 0;
  for (auto _ : state) {
    auto measure = [spacing](Scene& scene, Kind kind) {
      const double before = residentMiB();
      const auto start = std::chrono::steady_clock::now();
      scene.load(kCount, kind, spacing);
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      return std::pair{took.count(), residentMiB() - before};
    };
    Scene texts(QSize(1600, 1000)), containers(QSize(1600, 1000));
    const auto [textMs, textMiB] = measure(texts, Kind::Texts);
    const auto [boxMs, boxMiB] = measure(containers, Kind::Containers);
    msPerContainer += (boxMs - textMs) / kCount;
    kibPerContainer += (boxMiB - textMiB) * 1024.0 / kCount;
  }
  state.counters["ms_per_container"] = msPerContainer / double(state.iterations());
  state.counters["KiB_per_container"] = kibPerContainer / double(state.iterations());
}

// What an elevated button with an icon and a label (the shared skin, its state layer and its
// elevation shadows) adds to a bare text: a page of 250 buttons against a page of 250 texts, all
// in sight (10 columns of 25 in a 1600 × 1000 window), from the store's page to the first rendered
// frame. How to read it:
//   ms_per_button   median over the rounds of (button page's time − text page's time) / 250;
//   KiB_per_button  the same for the heap bytes the page's objects hold once mounted and laid out,
//                   before its first frame (mallinfo2: allocated and not freed) — elements, hosts,
//                   skins, QML bindings, text layouts: it counts objects, not the pages the
//                   allocator happens to keep, so it is steady from run to run (spread under 1);
//   frame_KiB_per_button  the heap the first frame adds and keeps (scene-graph nodes and geometry,
//                   the renderer's batches and the software rasteriser's buffers, which grow with
//                   the triangles in sight): steady too, but it depends on the renderer;
//   rss_KiB_per_button  the resident set after the frame, comparable to the whole-process peers
//                   benchmark (bench/peers, where most of the 1,000 buttons are out of sight) but
//                   noisy: freed memory reused, pages touched in bulk;
//   ms_spread, KiB_spread, frame_KiB_spread  the highest minus the lowest round: a time spread
//                   near the median means the machine was busy (other builds) — run again.
// Each round makes both pages in fresh windows sharing one warm engine (as an app's pages do),
// the order alternating so that neither page always comes first; both stay alive until both are
// measured, so that neither reuses the other's freed memory.
void BM_FirstFrameButtons(benchmark::State& state) {
  const int count = int(state.range(0));
  constexpr int kRounds = 7;
  QQmlEngine engine;
  // First uses (skin components, fonts, glyph caches) are part of neither page's cost.
  {
    Scene warmButtons(QSize(400, 300), &engine), warmTexts(QSize(400, 300), &engine);
    warmButtons.load(20, Kind::Buttons);
    warmTexts.load(20, Kind::Texts);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  struct Cost {
    double ms, heapKiB, frameKiB, rssKiB;
  };
  auto measure = [count](Scene& scene, Kind kind) {
    const double heapBefore = heapKiB(), rssBefore = residentMiB();
    const auto start = std::chrono::steady_clock::now();
    scene.mount(count, kind);
    const double heapMounted = heapKiB();
    scene.frame();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return Cost{took.count(), heapMounted - heapBefore, heapKiB() - heapMounted, (residentMiB() - rssBefore) * 1024.0};
  };
  std::vector<double> ms, kib, frameKib, rss;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      Cost text{}, button{};
      {
        Scene texts(QSize(1600, 1000), &engine), buttons(QSize(1600, 1000), &engine);
        if (round % 2) {
          button = measure(buttons, Kind::Buttons);
          text = measure(texts, Kind::Texts);
        } else {
          text = measure(texts, Kind::Texts);
          button = measure(buttons, Kind::Buttons);
        }
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ms.push_back((button.ms - text.ms) / count);
      kib.push_back((button.heapKiB - text.heapKiB) / count);
      frameKib.push_back((button.frameKiB - text.frameKiB) / count);
      rss.push_back((button.rssKiB - text.rssKiB) / count);
    }
  }
  auto spread = [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
  };
  state.counters["ms_per_button"] = median(ms);
  state.counters["KiB_per_button"] = median(kib);
  state.counters["frame_KiB_per_button"] = median(frameKib);
  state.counters["rss_KiB_per_button"] = median(rss);
  state.counters["ms_spread"] = spread(ms);
  state.counters["KiB_spread"] = spread(kib);
  state.counters["frame_KiB_spread"] = spread(frameKib);
}

// One text's value changes; the time runs until the next frame is rendered.
void BM_OneTextChange(benchmark::State& state) {
  Scene scene;
  scene.load(int(state.range(0)), Kind::Texts);
  int n = 0;
  for (auto _ : state) {
    scene.store.dispatch(UpdateControlPropsAction{{{PropsUpdate{"t1", {{"value", "changed " + std::to_string(++n)}}}}}});
    scene.frame();
  }
}

// One text is appended to a column of `n` texts: the column lists its children again (the store
// update, the reconciliation and the layout pass; no frame is rendered). Compare 100 with 10,000.
void BM_RelistAfterAppend(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene;
  SessionPayload s{"s", {}};
  auto add = [&s](const std::string& json) {
    ControlPtr c = decodeControl(json);
    s.controls.emplace_back(c->id, c);
  };
  std::string ids;
  for (int i = 0; i < count; ++i) ids += (i ? ",\"t" : "\"t") + std::to_string(i) + "\"";
  add(R"({"i":"page","p":"","t":"page","c":["v"]})");
  add(R"({"i":"v","p":"page","t":"view","padding":"0","c":["col"]})");
  add(R"({"i":"col","p":"v","t":"column","spacing":"0","c":[)" + ids + "]}");
  for (int i = 0; i < count; ++i)
    add(R"({"i":"t)" + std::to_string(i) + R"(","p":"col","t":"text","value":"item )" + std::to_string(i) + R"(","c":[]})");
  scene.store.dispatch(RegisterWebClientAction{RegisterWebClientResponse{s, false, std::nullopt}});
  scene.tree = std::make_unique<ElementTree>(scene.store, scene.backend, scene.engine, builtInControls());
  scene.tree->mountRoot(scene.root);
  scene.frame();
  const ControlPtr extra = decodeControl(R"({"i":"extra","p":"col","t":"text","value":"appended","c":[]})");
  for (auto _ : state) {
    scene.store.dispatch(AddPageControlsAction{AddPageControlsPayload{{extra}, {}}});
    scene.root->layoutNow();
    state.PauseTiming();
    scene.store.dispatch(RemoveControlAction{RemoveControlPayload{{"extra"}}});
    scene.root->layoutNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FirstFrameTexts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstFrameContainers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CostPerShadowedContainer)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_FirstFrameButtons)->Arg(250)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneTextChange)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RelistAfterAppend)->Arg(100)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
