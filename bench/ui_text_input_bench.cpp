// A keystroke into a text field until the frame that shows the moved caret, on a page of 1,000
// controls (the field and 999 texts), under scripts/with-display.sh. Each keystroke runs the
// whole path: the key event, the formatters, the write-back into the store (and the field's own
// update it causes), the layout pass and a rendered frame. Reports the median and the 95th
// percentile per keystroke.
#include <benchmark/benchmark.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/control_backend.h"
#include "core/protocol/message.h"
#include "core/store/store.h"
#include "ui/controls/families.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"
#include "ui/layout/layout_root.h"

using namespace dorvo;

namespace {

// Writes values back into the store, as the session does.
struct StoreBackend : DorvoControlBackend {
  Store* store = nullptr;
  void triggerControlEvent(const std::string&, const std::string&, const std::string&) override {}
  void updateControlState(const std::string& id, const StringPairs& props, bool client, bool) override {
    if (client) store->dispatch(UpdateControlPropsAction{{{PropsUpdate{id, props}}}});
  }
  void subscribeMethods(const std::string&, MethodHandler) override {}
  void unsubscribeMethods(const std::string&) override {}
};

SessionPayload fieldPage(int count) {
  SessionPayload s{"s", {}};
  auto add = [&](const std::string& json) {
    ControlPtr c = decodeControl(json);
    s.controls.emplace_back(c->id, c);
  };
  std::string ids = "\"f\"";
  for (int i = 1; i < count; ++i) ids += ",\"t" + std::to_string(i) + "\"";
  add(R"({"i":"page","p":"","t":"page","c":["v"]})");
  add(R"({"i":"v","p":"page","t":"view","padding":"0","c":["col"]})");
  add(R"({"i":"col","p":"v","t":"column","spacing":"0","c":[)" + ids + "]}");
  add(R"({"i":"f","p":"col","t":"textfield","label":"Name","onchange":"true","c":[]})");
  for (int i = 1; i < count; ++i)
    add(R"({"i":"t)" + std::to_string(i) + R"(","p":"col","t":"text","value":"item )" + std::to_string(i) + R"(","c":[]})");
  return s;
}

void BM_KeystrokeToCaretFrame(benchmark::State& state) {
  Store store{Ports{}};
  StoreBackend backend;
  backend.store = &store;
  QQmlEngine engine;
  QQuickWindow window;
  window.resize(800, 600);
  auto* root = new LayoutRoot(window.contentItem());
  root->setSize(QSizeF(800, 600));
  window.show();
  QTest::qWaitForWindowExposed(&window);
  store.dispatch(RegisterWebClientAction{RegisterWebClientResponse{fieldPage(int(state.range(0))), false, std::nullopt}});
  auto tree = std::make_unique<ElementTree>(store, backend, engine, builtInControls());
  tree->mountRoot(root);
  root->layoutNow();
  window.grabWindow();
  QQuickItem* field = tree->element("f")->host()->content();
  field->forceActiveFocus();
  std::vector<double> samples;
  int n = 0;
  for (auto _ : state) {
    // A full field would stop growing; clear it now and then outside the timing.
    if (++n % 200 == 0) {
      state.PauseTiming();
      store.dispatch(UpdateControlPropsAction{{{PropsUpdate{"f", {{"value", ""}}}}}});
      root->layoutNow();
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(&window, Qt::Key(Qt::Key_A + n % 26));
    root->layoutNow();
    window.grabWindow();
    samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  state.counters["median_ms"] = samples[samples.size() / 2];
  state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
  tree.reset();
  delete root;
}

BENCHMARK(BM_KeystrokeToCaretFrame)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
