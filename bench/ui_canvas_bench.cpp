// Canvas figures on a real window (run under scripts/with-display.sh): a canvas of 1,000 and of
// 10,000 shapes (circles, rectangles and lines in solid colours) — session message to first
// frame and the resident memory it adds; and one shape changed, message to next frame (the
// 10,000 / 1,000 ratio should stay small: an unchanged shape is neither decoded nor tessellated
// again, and only the geometry node holding the changed one is rebuilt).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "window_scene.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

std::string shapeJson(int i, int variant = 0) {
  const std::string id = "s" + std::to_string(i);
  const int x = (i * 37) % 780 + 10, y = (i * 53) % 580 + 10;
  const std::string paint = R"("paint":"{\"color\":\"#)" + std::string(i % 2 ? "3366cc" : "cc3366") + R"(\"}")";
  switch (i % 3) {
    case 0:
      return R"({"i":")" + id + R"(","p":"c","t":"circle","x":")" + std::to_string(x) + R"(","y":")" +
             std::to_string(y) + R"(","radius":")" + std::to_string(4 + (i + variant) % 6) + R"(",)" + paint + R"(,"c":[]})";
    case 1:
      return R"({"i":")" + id + R"(","p":"c","t":"rect","x":")" + std::to_string(x) + R"(","y":")" + std::to_string(y) +
             R"(","width":")" + std::to_string(8 + variant % 5) + R"(","height":"6","borderradius":"2",)" + paint + R"(,"c":[]})";
    default:
      return R"({"i":")" + id + R"(","p":"c","t":"line","x1":")" + std::to_string(x) + R"(","y1":")" + std::to_string(y) +
             R"(","x2":")" + std::to_string(x + 12 + variant % 5) + R"(","y2":")" + std::to_string(y + 7) +
             R"(","paint":"{\"color\":\"#339966\",\"stroke_width\":2}","c":[]})";
  }
}

std::vector<std::string> pageJson(int count) {
  std::vector<std::string> out;
  std::string ids;
  for (int i = 0; i < count; ++i) ids += (i ? ",\"s" : "\"s") + std::to_string(i) + "\"";
  out.push_back(R"({"i":"page","p":"","t":"page","c":["v"]})");
  out.push_back(R"({"i":"v","p":"page","t":"view","padding":"0","c":["c"]})");
  out.push_back(R"({"i":"c","p":"v","t":"canvas","expand":"1","c":[)" + ids + "]}");
  for (int i = 0; i < count; ++i) out.push_back(shapeJson(i));
  return out;
}

struct Scene : bench::WindowScene {
  void frame() {
    for (int i = 0; i < 4; ++i) root->layoutNow();
    window.grabWindow();
  }
};

// Session message → first frame, and the resident memory the canvas adds besides the store.
void BM_CanvasFirstFrame(benchmark::State& state) {
  const std::vector<std::string> json = pageJson(int(state.range(0)));
  double storeMiB = 0, uiMiB = 0;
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
    scene.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["store_MiB"] = storeMiB;
  state.counters["ui_MiB"] = uiMiB;
}

// One shape changed (its size): message → next frame.
void BM_CanvasOneShapeChange(benchmark::State& state) {
  const int count = int(state.range(0));
  Scene scene;
  scene.receive(pageJson(count));
  scene.mount();
  scene.frame();
  int n = 0;
  for (auto _ : state) {
    ControlPtr next = decodeControl(shapeJson(count / 2, ++n));
    scene.store.dispatch(UpdateControlPropsAction{{{PropsUpdate{next->id, next->attrs.entries()}}}});
    scene.frame();
  }
}

}  // namespace

BENCHMARK(BM_CanvasFirstFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CanvasOneShapeChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
