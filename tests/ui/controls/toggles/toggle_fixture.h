#pragma once
// The toggles' tests: the element-tree fixture with a hand-driven clock for the debouncers, and
// helpers that click and type as a user would.
#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include "fake_timers.h"
#include "ui/ui_fixture.h"

namespace dorvo::uitest {

class ToggleFixture : public UiFixture {
 protected:
  // Clicks `id` at `at` (0..1 of its width and height).
  void click(const std::string& id, QPointF at = {0.5, 0.5}) {
    const QRectF r = rectInWindow(id);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(int(r.x() + at.x() * r.width()), int(r.y() + at.y() * r.height())));
    layout();
  }
  void key(Qt::Key k) {
    QTest::keyClick(&window, k);
    layout();
  }
  // Gives `id` the keyboard focus as Tab would.
  void focus(const std::string& id) {
    skin(id)->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(skin(id)->hasActiveFocus());
  }
  std::vector<std::string> takeLog() { return std::exchange(backend.log, {}); }

  static QAccessibleInterface* node(QQuickItem* item) { return QAccessible::queryAccessibleInterface(item); }

  FakeTimers timers;
};

}  // namespace dorvo::uitest
