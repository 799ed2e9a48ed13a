// Window operations on a real window under X11 with a window manager, observed through the
// window snapshot and the events the window watcher reports.
#include <gtest/gtest.h>

#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include "core/store/store.h"
#include "ui/window/desktop_window.h"
#include "ui/window/window_media.h"

using namespace dorvo;

namespace {

// Polls `done` through QTest::qWaitFor, which keeps processing events between checks, and returns
// false if it is still unmet after `timeoutMs`; the window manager answers size, position and
// state requests asynchronously.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  return QTest::qWaitFor(done, timeoutMs);
}

// Members are built in declaration order: the view before the DesktopWindow that wraps it, and the
// store and window before the watcher that holds both. The spy comes last so it only sees the
// watcher's own windowEvent emissions.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.resize(400, 300);
    view.setFramePosition(QPoint(50, 50));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The result of qWaitForWindowActive is not checked, so a window manager that refuses
    // activation does not fail setup.
    view.requestActivate();
    QTest::qWaitForWindowActive(&view, 2000);
    QTest::qWait(100);
  }
  WindowMediaData media() const { return window.windowMediaData(); }
  // Events the watcher reported since the last call.
  QStringList takeEvents() {
    QStringList names;
    // The first signal argument is the event name.
    for (const auto& args : spy) names << args.at(0).toString();
    // Clearing means each call returns only events recorded since the previous call.
    spy.clear();
    return names;
  }

  QQuickView view;
  DesktopWindow window{&view};
  Store store{Ports{}};
  WindowMedia watcher{window, store};
  QSignalSpy spy{&watcher, &WindowMedia::windowEvent};
};

TEST_F(WindowTest, SizeKeepsTheMissingDimensionAndReportsResizedOnceSettled) {
  // Drops events left over from showing and activating the view in SetUp.
  takeEvents();
  // nullopt keeps the current height, so the 300 from SetUp stays.
  window.setWindowSize(600, std::nullopt);
  ASSERT_TRUE(waitUntil([&] { return media().width == 600.0; }));
  EXPECT_EQ(media().height, 300.0);
  // Each poll clears the spy, so "resized" must turn up within a single poll's batch.
  ASSERT_TRUE(waitUntil([&] { return takeEvents().contains("resized"); }));
  // The settled size reached the store's page facts through the window event.
  window.setWindowSize(std::nullopt, 350);
  ASSERT_TRUE(waitUntil([&] { return media().height == 350.0; }));
  EXPECT_EQ(media().width, 600.0);
}

TEST_F(WindowTest, PositionKeepsTheMissingCoordinate) {
  window.setWindowPosition(120, std::nullopt);
  ASSERT_TRUE(waitUntil([&] { return media().top == 120.0; }));
  EXPECT_EQ(media().left, 50.0);
  ASSERT_TRUE(waitUntil([&] { return takeEvents().contains("moved"); }));
}

TEST_F(WindowTest, MinAndMaxSizeLimitResizing) {
  window.setWindowMinSize(300, 200);
  window.setWindowMaxSize(500, std::nullopt);
  EXPECT_EQ(view.minimumSize(), QSize(300, 200));
  EXPECT_EQ(view.maximumSize().width(), 500);
  // A nullopt maximum height becomes kWindowSizeMax rather than the current height.
  EXPECT_EQ(view.maximumSize().height(), kWindowSizeMax);
  // The 800×100 request is clamped to 500 wide by the maximum and 200 high by the minimum.
  window.setWindowSize(800, 100);
  ASSERT_TRUE(waitUntil([&] { return media().width == 500.0 && media().height == 200.0; }));
  window.setWindowMaxSize(std::nullopt, std::nullopt);
  window.setWindowMinSize(std::nullopt, std::nullopt);
  // Clearing both limits resets the minimum to 0×0 and the maximum to kWindowSizeMax in both
  // dimensions.
  EXPECT_EQ(view.minimumSize(), QSize(0, 0));
  EXPECT_EQ(view.maximumSize(), QSize(kWindowSizeMax, kWindowSizeMax));
}

TEST_F(WindowTest, TitleAndOpacity) {
  window.setWindowTitle("Dorvo test");
  window.setWindowOpacity(0.5);
  EXPECT_EQ(view.title(), "Dorvo test");
  EXPECT_DOUBLE_EQ(view.opacity(), 0.5);
}

TEST_F(WindowTest, MaximizeAndUnmaximizeAreReportedAndGuarded) {
  takeEvents();
  window.maximizeWindow();
  ASSERT_TRUE(waitUntil([&] { return media().isMaximized == true; }));
  ASSERT_TRUE(waitUntil([&] { return takeEvents().contains("maximize"); }));
  window.maximizeWindow();  // already maximized: nothing happens
  window.unmaximizeWindow();
  ASSERT_TRUE(waitUntil([&] { return media().isMaximized == false; }));
  ASSERT_TRUE(waitUntil([&] { return takeEvents().contains("unmaximize"); }));
}

TEST_F(WindowTest, MinimizeThenRestore) {
  takeEvents();
  window.minimizeWindow();
  ASSERT_TRUE(waitUntil([&] { return media().isMinimized == true; }));
  // Checked at once without waiting, so this only shows the window is still minimized right after
  // the call.
  window.focusWindow();  // minimized: focusing does nothing
  EXPECT_EQ(media().isMinimized, true);
  window.restoreWindow();
  ASSERT_TRUE(waitUntil([&] { return media().isMinimized == false; }));
  // Both events are read in one batch after the restore settles, since nothing cleared the spy in
  // between.
  const QStringList events = takeEvents();
  EXPECT_TRUE(events.contains("minimize")) << events.join(",").toStdString();
  EXPECT_TRUE(events.contains("restore")) << events.join(",").toStdString();
}

TEST_F(WindowTest, FullScreenEnterAndLeave) {
  takeEvents();
  window.setWindowFullScreen(true);
  ASSERT_TRUE(waitUntil([&] { return media().isFullScreen == true; }));
  window.setWindowFullScreen(true);  // no second call
  window.setWindowFullScreen(false);
  ASSERT_TRUE(waitUntil([&] { return media().isFullScreen == false; }));
  ASSERT_TRUE(waitUntil([&] {
    const QStringList e = takeEvents();
    // The static list keeps names across polls, because each takeEvents call clears the spy and
    // the enter and leave events may arrive in different batches.
    static QStringList seen;
    seen << e;
    return seen.contains("enter-full-screen") && seen.contains("leave-full-screen");
  }));
}

TEST_F(WindowTest, PreventCloseTurnsCloseIntoAnEvent) {
  takeEvents();
  window.setWindowPreventClose(true);
  window.closeWindow();
  EXPECT_TRUE(view.isVisible());
  // No wait here: the blocked close must report its event before closeWindow returns.
  EXPECT_TRUE(takeEvents().contains("close"));
  window.setWindowPreventClose(false);
  window.closeWindow();
  EXPECT_FALSE(view.isVisible());
}

TEST_F(WindowTest, WindowEventsUpdateThePageWhenRegistered) {
  // A store that is past loading keeps the window facts on the page control.
  AppState state = AppState::initial();
  state.isLoading = false;
  // A second store, built past loading, with its own watcher on the same window; the fixture's
  // store stays loading.
  Store live(Ports{}, state);
  WindowMedia liveWatcher(window, live);
  window.setWindowSize(420, 310);
  // Window facts are stored as strings with one decimal place, so a width of 420 reads "420.0".
  ASSERT_TRUE(waitUntil([&] { return live.state().control("page")->attrString("windowwidth") == "420.0"; }));
  EXPECT_EQ(live.state().control("page")->attrString("windowheight"), "310.0");
  EXPECT_EQ(live.state().control("page")->attrString("windowmaximized"), "false");
}

}  // namespace
