#pragma once
// Menus in a real window: a view holding a menu bar "bar" with the menus File (New, a sub-menu
// Recent with two items, Quit) and Edit (Undo, Redo), and helpers to read what they show and
// what they sent.
#include <QQuickWindow>
#include <QTest>
#include <string>
#include <vector>

#include "ui/controls/menus/menu_entry_control.h"
#include "ui/ui_fixture.h"

namespace dorvo::uitest {

class MenuFixture : public UiFixture {
 protected:
  MenuFixture() { windowSize = QSize(640, 480); }

  // A menu entry of `type` with a text label `label` and `more` properties (JSON members).
  static std::vector<std::string> entry(const std::string& id, const std::string& parent, const std::string& type,
                                        const std::string& label, const std::vector<std::string>& children = {},
                                        const std::string& more = "", const std::string& name = "controls") {
    std::string ids = "\"" + id + "-l\"";
    for (const auto& c : children) ids += ",\"" + c + "\"";
    std::string props = more.empty() ? "" : "," + more;
    if (type == "menuitembutton" && more.find("onclick") == std::string::npos) props += R"(,"onclick":"true")";
    const std::string slot = name.empty() ? "" : R"(,"n":")" + name + "\"";
    return {R"({"i":")" + id + R"(","p":")" + parent + R"(","t":")" + type + "\"" + slot + props + R"(,"c":[)" + ids + "]}",
            R"({"i":")" + id + R"(-l","p":")" + id + R"(","t":"text","n":"content","value":")" + label + R"("})"};
  }
  static void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
  }

  // The bar of the file comment; `barProps` and `fileProps` are extra JSON members.
  void loadMenus(const std::string& barProps = "", const std::string& fileProps = R"("onopen":"true","onclose":"true")") {
    std::vector<std::string> more;
    append(more, entry("file", "bar", "submenubutton", "File", {"new", "recent", "quit"}, fileProps, ""));
    append(more, entry("new", "file", "menuitembutton", "New"));
    append(more, entry("recent", "file", "submenubutton", "Recent", {"r1", "r2"}, R"("onopen":"true","onclose":"true")"));
    append(more, entry("r1", "recent", "menuitembutton", "a.txt"));
    append(more, entry("r2", "recent", "menuitembutton", "b.txt"));
    append(more, entry("quit", "file", "menuitembutton", "Quit"));
    append(more, entry("edit", "bar", "submenubutton", "Edit", {"undo", "redo"}, R"("onopen":"true","onclose":"true")", ""));
    append(more, entry("undo", "edit", "menuitembutton", "Undo"));
    append(more, entry("redo", "edit", "menuitembutton", "Redo"));
    loadView({R"({"i":"bar","p":"v","t":"menubar")" + (barProps.empty() ? "" : "," + barProps) +
              R"(,"c":["file","edit"]})"},
             more);
  }

  MenuEntryControl* entryControl(const std::string& id) const {
    return element(id) ? dynamic_cast<MenuEntryControl*>(element(id)->behaviour()) : nullptr;
  }
  bool isOpen(const std::string& id) const { return entryControl(id)->isOpen(); }
  // Whether the popup of sub-menu `id` is shown.
  bool popupShown(const std::string& id) const {
    QQuickItem* menu = entryControl(id)->menuItem();
    return menu && menu->isVisible();
  }
  // The id of the menu entry holding the keyboard focus ("" when none does).
  std::string focusedEntry() const {
    QQuickItem* focus = window.activeFocusItem();
    for (const char* id : {"file", "new", "recent", "r1", "r2", "quit", "edit", "undo", "redo"})
      if (element(id) && focus == skin(id)) return id;
    return "";
  }
  // Events other than "focus" and "blur", as "<id> <name> <data>".
  std::vector<std::string> menuEvents() const {
    std::vector<std::string> out;
    for (const auto& e : backend.events)
      if (e.name != "focus" && e.name != "blur") out.push_back(e.id + " " + e.name + (e.data.empty() ? "" : " " + e.data));
    return out;
  }
  void key(Qt::Key k) {
    QTest::keyClick(&window, k);
    layout();
  }
  QPoint centreOf(const std::string& id) const {
    return host(id)->mapToScene(QPointF(host(id)->width() / 2, host(id)->height() / 2)).toPoint();
  }
  void click(const std::string& id) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(id));
    layout();
  }
  void hover(const std::string& id) {
    QTest::mouseMove(&window, centreOf(id));
    layout();
  }
  void focus(const std::string& id) {
    skin(id)->forceActiveFocus(Qt::TabFocusReason);
    backend.events.clear();
  }
};

}  // namespace dorvo::uitest
