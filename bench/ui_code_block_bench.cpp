// Code block figures on a real window (run under scripts/with-display.sh):
//  * the highlighter's cold start: engine, core and one grammar loaded, until the first answer;
//  * a 5,000-line code block: setSource → first frame with the plain text, → first frame with the
//    colours, and the longest the GUI thread went without serving a 1 ms timer meanwhile;
//  * scrolling the whole block by 400 px a frame: the longest stall (chunks are painted as they
//    come into view). The target for both stalls is 16 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/highlight/code_theme.h"
#include "core/theme/color_scheme.h"
#include "ui/controls/markdown/code_highlighter.h"
#include "ui/controls/markdown/highlight_view.h"

using namespace dorvo;

namespace {

QString pythonSource(int lines) {
  QString code;
  for (int i = 0; code.count(QLatin1Char('\n')) < lines - 1; ++i)
    code += QStringLiteral(
                "class Shape%1(Base):\n"
                "    \"\"\"Shape number %1.\"\"\"\n"
                "    def area(self, scale: float = 1.0) -> float:\n"
                "        # the area, scaled\n"
                "        return self.width * self.height * scale + %1  # %1\n"
                "\n")
                .arg(i);
  return code.section(QLatin1Char('\n'), 0, lines - 1);
}

// The longest gap between ticks of a 1 ms timer: how long the GUI thread was busy at a stretch.
class StallMeter {
 public:
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  double longestMs() const { return longest_ / 1e6; }

 private:
  void tick() {
    const qint64 now = clock_.nsecsElapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0, longest_ = 0;
};

// Runs the event loop until `done` holds after a frame was presented.
template <typename Done>
void runUntilFrame(QQuickWindow& window, Done done) {
  QEventLoop loop;
  auto check = [&] {
    if (done()) loop.quit();
  };
  QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, check);
  window.update();
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
}

struct Window {
  QQuickWindow window;
  Window() {
    window.resize(800, 600);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.grabWindow();
  }
};

HighlightView* makeView(QQuickItem* parent) {
  auto* view = new HighlightView(parent);
  view->setCodeStyle(TextStyle{}, colorSchemeFromSeed(Color::fromArgb(0xff2196f3), Brightness::Light), BorderRadius::all(4));
  view->setTheme(codeThemeNamed("github"));
  return view;
}

// The first request of the process: the engine, the core and the grammar load on the worker.
void BM_HighlighterColdStart(benchmark::State& state) {
  static bool cold = true;
  for (auto _ : state) {
    QObject context;
    bool answered = false;
    QElapsedTimer clock;
    clock.start();
    CodeHighlighter::shared().highlight(QStringLiteral("x = 1"), QString::fromLatin1(state.range(0) ? "xml" : "python"),
                                        &context, [&](std::vector<HighlightRun>) { answered = true; });
    (void)QTest::qWaitFor([&] { return answered; }, 60000);
    state.counters["first_answer_ms"] = double(clock.nsecsElapsed()) / 1e6;
    state.counters["cold"] = cold ? 1 : 0;
    cold = false;
  }
}

void BM_CodeBlock5000Lines(benchmark::State& state) {
  Window w;
  const QString code = pythonSource(5000);
  for (auto _ : state) {
    HighlightView* view = makeView(w.window.contentItem());
    StallMeter stalls;
    QElapsedTimer clock;
    clock.start();
    view->setSource(code, QStringLiteral("python"));
    view->setSize(QSizeF(w.window.width(), view->contentSize().height()));
    runUntilFrame(w.window, [] { return true; });
    const double plainMs = double(clock.nsecsElapsed()) / 1e6;
    runUntilFrame(w.window, [&] { return view->highlighted(); });
    const double colouredMs = double(clock.nsecsElapsed()) / 1e6;
    state.counters["plain_ms"] = plainMs;
    state.counters["coloured_ms"] = colouredMs;
    state.counters["max_stall_ms"] = stalls.longestMs();
    state.counters["runs"] = double(view->runs().size());

    // Scroll through the whole block.
    StallMeter scrollStalls;
    const double end = view->height() - w.window.height();
    for (double y = 0; y < end; y += 400) {
      view->setY(-y);
      runUntilFrame(w.window, [] { return true; });
    }
    state.counters["scroll_max_stall_ms"] = scrollStalls.longestMs();
    delete view;
  }
}

}  // namespace

BENCHMARK(BM_HighlighterColdStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_CodeBlock5000Lines)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
