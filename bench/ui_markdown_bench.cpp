// Markdown: a 1 MiB document (the CommonMark reference text repeated) in a scrolling column —
// message to first frame and the resident memory it adds; frame times while scrolling through
// it, a screen at a time and in small steps; the parse alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QWheelEvent>
#include <fstream>
#include <sstream>

#include "core/markdown/markdown_parser.h"
#include "ui/controls/markdown/markdown_control.h"
#include "ui/layout/scroll_layout.h"
#include "window_scene.h"
#include "resident_memory.h"

using namespace dorvo;

namespace {

// The reference text repeated to 1 MiB.
const std::string& document() {
  static const std::string text = [] {
    std::ifstream in(DORVO_COMMONMARK_EXAMPLES);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string once = buffer.str();
    std::string all;
    while (!once.empty() && all.size() < 1024 * 1024) all += once + "\n";
    return all;
  }();
  return text;
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  out.reserve(text.size() * 11 / 10);
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) out += ' ';
        else out += c;
    }
  }
  return out + "\"";
}

std::vector<std::string> pageJson() {
  return {R"({"i":"page","p":"","t":"page","c":["v"]})",
          R"({"i":"v","p":"page","t":"view","padding":"0","c":["col"]})",
          R"({"i":"col","p":"v","t":"column","scroll":"auto","expand":"1","c":["md"]})",
          R"({"i":"md","p":"col","t":"markdown","extensionset":"githubWeb","value":)" + jsonString(document()) + R"(,"c":[]})"};
}

struct Scene : bench::WindowScene {
  void frame() {
    for (int i = 0; i < 4; ++i) root->layoutNow();
    window.grabWindow();
  }
  ScrollViewport* viewport() const {
    return dynamic_cast<ScrollLayout*>(tree->element("col")->host()->layoutStrategy())->viewport();
  }
  MarkdownView& view() const { return *static_cast<MarkdownControl*>(tree->element("md")->behaviour())->view(); }
};

void BM_MarkdownParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(parseMarkdown(document(), MdExtensions::GitHub));
  state.counters["MiB"] = double(document().size()) / (1024.0 * 1024.0);
}

// Session message → first frame, and the resident memory added besides the store's.
void BM_MarkdownFirstFrame(benchmark::State& state) {
  const auto json = pageJson();
  double storeMiB = 0, uiMiB = 0, rows = 0, items = 0, height = 0;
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
    rows = double(scene->view().layout().rowCount());
    items = double(scene->view().rowItems().size());
    height = scene->view().layout().height();
    scene.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["store_MiB"] = storeMiB;
  state.counters["ui_MiB"] = uiMiB;
  state.counters["rows"] = rows;
  state.counters["row_items"] = items;
  state.counters["height_px"] = height;
}

// Frame times while scrolling by wheel events: a screen a step through the first part of the
// document (arg 0: every row in sight is new each frame), or 40 px a step (arg 1).
void BM_MarkdownScroll(benchmark::State& state) {
  const bool small = state.range(0) == 1;
  constexpr int kSteps = 300;
  Scene scene;
  scene.receive(pageJson());
  scene.mount();
  scene.frame();
  std::vector<double> frames;
  size_t mostItems = 0;
  for (auto _ : state) {
    scene.viewport()->jumpTo(0);
    scene.frame();
    const double step = small ? 40 : scene.viewport()->viewportExtent();
    for (int i = 1; i <= kSteps; ++i) {
      QElapsedTimer clock;
      clock.start();
      const QPointF at(400, 300);
      QWheelEvent wheel(at, at, QPoint(0, -int(step)), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                        false);
      QCoreApplication::sendEvent(&scene.window, &wheel);
      scene.frame();
      frames.push_back(double(clock.nsecsElapsed()) / 1e6);
      mostItems = std::max(mostItems, scene.view().rowItems().size());
    }
  }
  state.counters["frame_p50_ms"] = bench::percentile(frames, 0.5);
  state.counters["frame_p95_ms"] = bench::percentile(frames, 0.95);
  state.counters["offset_px"] = scene.viewport()->offset();
  state.counters["most_row_items"] = double(mostItems);
}

}  // namespace

BENCHMARK(BM_MarkdownParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkdownFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MarkdownScroll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
