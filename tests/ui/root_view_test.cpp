// The start-up screens: the error screen's "Copy" puts exactly the error text on the clipboard
// and confirms with a message that goes away after four seconds.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "ui/shell/root_view.h"

using namespace dorvo;

TEST(RootView, CopyPutsTheErrorTextOnTheClipboardAndConfirms) {
  QQuickView view;
  view.resize(600, 400);
  RootView root(view);
  // Several lines with quotes, so an exact match shows nothing was trimmed or escaped.
  const QString text = QStringLiteral("Traceback (most recent call last):\n  File \"main.py\"\nRuntimeError: boom");
  root.showError(QStringLiteral("Error running app"), text);
  view.show();
  // Clicks go to the window, so it must be exposed first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  auto* title = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("errorTitle"));
  auto* button = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("copyButton"));
  auto* message = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("copiedMessage"));
  ASSERT_TRUE(title && button && message);
  EXPECT_EQ(title->property("text").toString(), "Error running app");
  EXPECT_FALSE(message->isVisible());

  // Cleared so the later equality cannot pass on earlier clipboard contents.
  QGuiApplication::clipboard()->clear();
  // The click takes window coordinates, so the button's centre is mapped to the scene.
  const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
  QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
  EXPECT_TRUE(message->isVisible());
  // 6000 ms leaves margin beyond the four seconds the message stays.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !message->isVisible(); }, 6000));
}

TEST(RootView, ScreensFollowTheStartUpStates) {
  QQuickView view;
  RootView root(view);
  EXPECT_EQ(root.screen(), "blank");
  auto* area = root.appArea();
  ASSERT_TRUE(area);
  // The app area stays hidden until the app is running, and hides again on an error.
  EXPECT_FALSE(area->isVisible());
  root.showRunning();
  EXPECT_TRUE(area->isVisible());
  root.showError("Error starting app", "no archive");
  EXPECT_EQ(root.screen(), "error");
  EXPECT_FALSE(area->isVisible());
}
