/*
 * Tests applyWindowProperties. It reads WindowProperties from a page's attributes and compares
 * them with the AppliedWindowValues kept between calls. It then issues only the window operations
 * whose value changed, in one fixed order. RecordingWindow turns each operation into a text line.
 * run feeds successive attribute sets through one window and one applied record, so each step sees
 * what the steps before it applied.
 */
#include <gtest/gtest.h>

#include "core/window/window_update.h"

using namespace dorvo;

namespace {

// Records every window operation as one text.
struct RecordingWindow : WindowService {
  std::vector<std::string> calls;
  // Prints a value as an integer, or "-" when absent, so "size 800x-" means a width with no
  // height.
  static std::string num(std::optional<double> v) { return v ? std::to_string(int(*v)) : "-"; }
  void setWindowTitle(const std::string& t) override { calls.push_back("title " + t); }
  void setWindowBackgroundColor(const std::string& c) override { calls.push_back("bgcolor " + c); }
  void setWindowSize(std::optional<double> w, std::optional<double> h) override {
    calls.push_back("size " + num(w) + "x" + num(h));
  }
  void setWindowMinSize(std::optional<double> w, std::optional<double> h) override {
    calls.push_back("minsize " + num(w) + "x" + num(h));
  }
  void setWindowMaxSize(std::optional<double> w, std::optional<double> h) override {
    calls.push_back("maxsize " + num(w) + "x" + num(h));
  }
  void setWindowPosition(std::optional<double> t, std::optional<double> l) override {
    calls.push_back("position " + num(t) + "," + num(l));
  }
  void setWindowOpacity(double) override { calls.push_back("opacity"); }
  void setWindowMinimizability(bool) override { calls.push_back("minimizable"); }
  void setWindowMaximizability(bool) override { calls.push_back("maximizable"); }
  void setWindowResizability(bool) override { calls.push_back("resizable"); }
  void setWindowMovability(bool) override { calls.push_back("movable"); }
  void setWindowFullScreen(bool v) override { calls.push_back(std::string("fullscreen ") + (v ? "on" : "off")); }
  void setWindowAlwaysOnTop(bool) override { calls.push_back("ontop"); }
  void setWindowPreventClose(bool) override { calls.push_back("preventclose"); }
  void setWindowTitleBarVisibility(bool, bool) override { calls.push_back("titlebar"); }
  void minimizeWindow() override { calls.push_back("minimize"); }
  void restoreWindow() override { calls.push_back("restore"); }
  void maximizeWindow() override { calls.push_back("maximize"); }
  void unmaximizeWindow() override { calls.push_back("unmaximize"); }
  void showWindow() override { calls.push_back("show"); }
  void hideWindow() override { calls.push_back("hide"); }
  void focusWindow() override { calls.push_back("focus"); }
  void blurWindow() override { calls.push_back("blur"); }
  void centerWindow() override { calls.push_back("center"); }
  void setWindowFrameless() override { calls.push_back("frameless"); }
  void setWindowProgressBar(double) override { calls.push_back("progress"); }
  void setWindowSkipTaskBar(bool) override { calls.push_back("skiptaskbar"); }
  void closeWindow() override { calls.push_back("close"); }
  void destroyWindow() override { calls.push_back("destroy"); }
};

Control page(std::vector<AttrMap::Entry> attrs) {
  return Control("page", "", "page", std::string(), {}, AttrMap(std::move(attrs)));
}

// Applies a sequence of page property sets and returns the calls of each step.
std::vector<std::vector<std::string>> run(const std::vector<std::vector<AttrMap::Entry>>& builds) {
  RecordingWindow window;
  AppliedWindowValues applied;
  std::vector<std::vector<std::string>> out;
  for (const auto& attrs : builds) {
    window.calls.clear();
    // The same applied record is reused across steps, which is why a repeated value produces no
    // call.
    applyWindowProperties(WindowProperties::fromPage(page(attrs)), applied, window);
    out.push_back(window.calls);
  }
  return out;
}

using Calls = std::vector<std::string>;

}  // namespace

TEST(WindowUpdate, FirstBuildSetsTheTitleEvenWhenAbsentAndRepeatsDoNothing) {
  auto steps = run({{}, {}});
  // The first build always sends a title, empty when the page has none. An identical second build
  // sends nothing.
  EXPECT_EQ(steps[0], Calls{"title "});
  EXPECT_EQ(steps[1], Calls{});
}

TEST(WindowUpdate, SizeWaitsWhileMaximizedThenResizesBeforeUnmaximizing) {
  auto steps = run({{{"windowwidth", "800"}, {"windowmaximized", "true"}},
                    {{"windowwidth", "800"}, {"windowmaximized", "false"}}});
  // While the window is maximized the width of 800 is held back. When maximized turns false the
  // size is set first, then the window is unmaximized.
  EXPECT_EQ(steps[0], (Calls{"title ", "maximize"}));
  EXPECT_EQ(steps[1], (Calls{"size 800x-", "unmaximize"}));
}

// Command attributes act when their text changes. "1" then "2" centres twice, while the same "2"
// again does nothing. "a" then a new "b" closes twice.
TEST(WindowUpdate, CommandsActOnEachNewText) {
  auto steps = run({{{"windowcenter", "1"}},
                    {{"windowcenter", "2"}},
                    {{"windowcenter", "2"}},
                    {{"windowclose", "a"}},
                    {},
                    {{"windowclose", "b"}}});
  EXPECT_EQ(steps[0], (Calls{"title ", "center"}));
  EXPECT_EQ(steps[1], Calls{"center"});
  EXPECT_EQ(steps[2], Calls{});
  // Step 3 removes "windowcenter" (centres once more) and sets the close command.
  EXPECT_EQ(steps[3], (Calls{"center", "close"}));
  EXPECT_EQ(steps[4], Calls{});  // clearing the close text is not a command
  EXPECT_EQ(steps[5], Calls{"close"});
}

TEST(WindowUpdate, PositionIsSkippedWhileACentreIsRequested) {
  // With a centre requested, the top of 10 is not applied. Once the centre text goes away, the
  // position is sent (top 10, left absent) and the centre runs again.
  auto steps = run({{{"windowtop", "10"}, {"windowcenter", "x"}}, {{"windowtop", "10"}}});
  EXPECT_EQ(steps[0], (Calls{"title ", "center"}));
  EXPECT_EQ(steps[1], (Calls{"position 10,-", "center"}));
}

TEST(WindowUpdate, RestoreOnlyWhenMaximizedIsExplicitlyFalse) {
  // Minimized turning false does nothing by itself. A restore is issued only when maximized is
  // also explicitly false, followed by unmaximize.
  auto steps = run({{{"windowminimized", "true"}},
                    {{"windowminimized", "false"}},
                    {{"windowminimized", "true"}},
                    {{"windowminimized", "false"}, {"windowmaximized", "false"}}});
  EXPECT_EQ(steps[0], (Calls{"title ", "minimize"}));
  EXPECT_EQ(steps[1], Calls{});
  EXPECT_EQ(steps[2], Calls{"minimize"});
  EXPECT_EQ(steps[3], (Calls{"restore", "unmaximize"}));
}

TEST(WindowUpdate, StepsRunInTheirFixedOrder) {
  auto steps = run({{{"title", "T"}, {"windowbgcolor", "red"}, {"windowwidth", "640"}, {"windowheight", "480"},
                     {"windowminwidth", "100"}, {"windowmaxheight", "900"}, {"windowleft", "5"},
                     {"windowopacity", "0.5"}, {"windowfullscreen", "false"}, {"windowvisible", "true"},
                     {"windowfocused", "true"}, {"windowframeless", "true"}, {"windowskiptaskbar", "true"},
                     {"windowdestroy", "true"}}});
  // The expected list fixes the order, from title to destroy. A fullscreen value of false is still
  // sent on the first build.
  EXPECT_EQ(steps[0], (Calls{"title T", "bgcolor red", "size 640x480", "minsize 100x-", "maxsize -x900",
                             "position -,5", "opacity", "fullscreen off", "show", "focus", "frameless",
                             "skiptaskbar", "destroy"}));
}

TEST(WindowUpdate, AFailingOperationEndsTheUpdateAndTheRestWaits) {
  struct FailingSize : RecordingWindow {
    bool fail = true;
    void setWindowSize(std::optional<double>, std::optional<double>) override {
      if (fail) throw std::runtime_error("no window");
      calls.push_back("size");
    }
  } window;
  AppliedWindowValues applied;
  auto props = WindowProperties::fromPage(page({{"windowwidth", "300"}, {"windowopacity", "0.5"}}));
  // The size call throws, so opacity is never reached, though the title was already sent.
  EXPECT_THROW(applyWindowProperties(props, applied, window), std::runtime_error);
  EXPECT_EQ(window.calls, Calls{"title "});
  window.fail = false;
  window.calls.clear();
  applyWindowProperties(props, applied, window);
  // The retry sends size and opacity but not the title again, which shows that values applied
  // before the failure stay recorded.
  EXPECT_EQ(window.calls, (Calls{"size", "opacity"}));
}
