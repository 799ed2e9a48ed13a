#pragma once
// The navigation bars' tests: the element-tree fixture with helpers that click and type as a
// user would, and readers of what a destination or a tab shows.
#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include "ui/controls/navigation/destination_control.h"
#include "ui/controls/navigation/tabs_control.h"
#include "ui/ui_fixture.h"

namespace dorvo::uitest {

class NavigationFixture : public UiFixture {
 protected:
  NavigationFixture() { windowSize = {480, 400}; }

  void clickAt(QQuickItem* item) {
    ASSERT_TRUE(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    layout();
  }
  void click(const std::string& id) { clickAt(skin(id)); }
  void key(Qt::Key k) {
    QTest::keyClick(&window, k);
    layout();
  }
  // Gives `item` the keyboard focus as Tab would.
  static void focus(QQuickItem* item) {
    ASSERT_TRUE(item);
    item->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(item->hasActiveFocus());
  }
  std::vector<std::string> takeLog() { return std::exchange(backend.log, {}); }

  DestinationControl* destination(const std::string& id) const {
    return element(id) ? dynamic_cast<DestinationControl*>(element(id)->behaviour()) : nullptr;
  }
  bool isSelected(const std::string& id) const { return destination(id) && destination(id)->look().selected; }
  bool showsLabel(const std::string& id) const { return skin(id) && skin(id)->property("showLabel").toBool(); }

  TabsControl* tabs(const std::string& id) const {
    return element(id) ? dynamic_cast<TabsControl*>(element(id)->behaviour()) : nullptr;
  }
  QQuickItem* tabButton(const std::string& id, int index) const {
    return findItem(skin(id), "tab" + QString::number(index));
  }
  static QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    for (QQuickItem* child : root->childItems()) {
      if (child->objectName() == name) return child;
      if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
  }
  // Waits until the tabs' pager has settled.
  void waitForSettled(const std::string& id) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tabs(id)->isAnimating(); }, 5000));
    layout();
  }

  static QAccessibleInterface* node(QQuickItem* item) { return item ? QAccessible::queryAccessibleInterface(item) : nullptr; }
};

}  // namespace dorvo::uitest
