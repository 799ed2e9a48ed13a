// The pop-up menu button on real items: its items read as data (plain, check-mark, divider,
// disabled), a choice against a dismissal (exactly one of "click" or "cancel" + "cancelled"),
// check-mark items that report their new state without changing it, the keyboard, the menu's
// place over or under the button, and the focus coming back to the button.
#include <QTest>

#include "menu_fixture.h"
#include "ui/controls/menus/popup_menu_button_control.h"

using namespace dorvo;
using namespace dorvo::uitest;

namespace {

using Strings = std::vector<std::string>;

class PopupMenuTest : public MenuFixture {
 protected:
  void loadButton(const std::string& props = "") {
    loadView({R"({"i":"pm","p":"v","t":"popupmenubutton")" + (props.empty() ? "" : "," + props) +
              R"(,"c":["a","b","d","x"]})"},
             {R"({"i":"a","p":"pm","t":"popupmenuitem","text":"Share","icon":"share"})",
              R"({"i":"b","p":"pm","t":"popupmenuitem","text":"Pinned","checked":"true"})",
              R"({"i":"d","p":"pm","t":"popupmenuitem","icon":"share"})",
              R"({"i":"x","p":"pm","t":"popupmenuitem","text":"Delete","disabled":"true"})"});
  }
  PopupMenuButtonControl* button() const { return dynamic_cast<PopupMenuButtonControl*>(element("pm")->behaviour()); }
  QQuickItem* popupItem() const {
    QObject* popup = skin("pm")->property("menu").value<QObject*>();
    auto* content = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    return content ? content->parentItem() : nullptr;
  }
  // The rows of the open menu, in order.
  std::vector<QQuickItem*> rows() const {
    std::vector<QQuickItem*> out;
    QObject* popup = skin("pm")->property("menu").value<QObject*>();
    auto* column = popup->property("contentItem").value<QQuickItem*>();
    for (QQuickItem* child : column->childItems())
      if (child->property("modelData").isValid()) out.push_back(child);
    return out;
  }
  void clickButton() {
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf("pm"));
    layout();
  }
  void clickRow(int index) {
    // The column places its rows at its next polish.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows().at(1)->y() > 0; }, 2000));
    QQuickItem* row = rows().at(size_t(index));
    QTest::mouseClick(&window, Qt::LeftButton, {}, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    layout();
  }
};

TEST_F(PopupMenuTest, ItemsAreReadAsData) {
  loadButton();
  const auto& items = button()->items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_FALSE(items[0].checked.has_value());
  EXPECT_EQ(items[1].checked, std::optional<bool>(true));
  EXPECT_TRUE(items[2].divider());  // an icon without text
  EXPECT_FALSE(items[3].enabled);
  EXPECT_EQ(element("a"), nullptr);  // no elements of their own
  update("a", {{"text", "Send"}});
  EXPECT_EQ(button()->items()[0].text, "Send");
}

TEST_F(PopupMenuTest, AChoiceAndADismissalSendExactlyOneOfTheirEvents) {
  struct Case {
    const char* name;
    int row;  // -1: dismissed by Escape, -2: by a press outside
    Strings events;
  } cases[] = {
      {"a plain item", 0, {"pm open", "a click"}},
      {"a checked item reports its new state", 1, {"pm open", "b click false"}},
      {"Escape", -1, {"pm open", "pm cancel", "pm cancelled"}},
      {"a press outside", -2, {"pm open", "pm cancel", "pm cancelled"}},
      {"a disabled item is no choice", 3, {"pm open"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loadButton();
    backend.events.clear();
    backend.updates.clear();
    clickButton();
    ASSERT_TRUE(button()->isOpen());
    if (c.row >= 0) clickRow(c.row);
    else if (c.row == -1) key(Qt::Key_Escape);
    else QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(600, 460));
    layout();
    EXPECT_EQ(menuEvents(), c.events);
    EXPECT_TRUE(backend.updates.empty()) << "the server answers a check-mark item itself";
    load({R"({"i":"page","p":"","t":"page","c":[]})"});
  }
}

TEST_F(PopupMenuTest, TheKeyboardOpensWalksAndChoosesAndTheFocusComesBack) {
  loadButton();
  skin("pm")->forceActiveFocus(Qt::TabFocusReason);
  backend.events.clear();
  key(Qt::Key_Space);
  ASSERT_TRUE(button()->isOpen());
  EXPECT_TRUE(rows()[0]->hasActiveFocus());
  key(Qt::Key_Down);  // onto the check-mark item
  EXPECT_TRUE(rows()[1]->hasActiveFocus());
  key(Qt::Key_Down);  // the divider and the disabled item are passed over, round to the first
  EXPECT_TRUE(rows()[0]->hasActiveFocus());
  key(Qt::Key_Up);
  key(Qt::Key_Return);
  EXPECT_EQ(menuEvents(), (Strings{"pm open", "b click false"}));
  EXPECT_FALSE(button()->isOpen());
  EXPECT_TRUE(skin("pm")->hasActiveFocus());
  // Dismissed with Escape: the focus comes back as well.
  key(Qt::Key_Space);
  key(Qt::Key_Escape);
  EXPECT_TRUE(skin("pm")->hasActiveFocus());
}

TEST_F(PopupMenuTest, TheMenuOpensOverOrUnderTheButton) {
  for (const char* position : {"over", "UNDER"}) {
    SCOPED_TRACE(position);
    loadButton(std::string(R"("menuposition":")") + position + "\"");
    clickButton();
    const double top = popupItem()->mapToScene(QPointF()).y();
    const double expected = host("pm")->mapToScene(QPointF()).y() + (position[0] == 'U' ? host("pm")->height() : 0);
    EXPECT_NEAR(top, expected, 1);
    EXPECT_EQ(rows()[0]->height(), 48);
    EXPECT_EQ(rows()[2]->height(), 16);
    // As tall as its rows once the column has placed them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return popupItem()->height() == 8 + 48 + 48 + 16 + 48 + 8; }, 2000));
    key(Qt::Key_Escape);
    load({R"({"i":"page","p":"","t":"page","c":[]})"});
  }
}

TEST_F(PopupMenuTest, ADisabledButtonDoesNotOpen) {
  loadButton(R"("disabled":"true")");
  clickButton();
  EXPECT_FALSE(button()->isOpen());
  EXPECT_TRUE(menuEvents().empty());
}

}  // namespace
