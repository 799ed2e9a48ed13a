#pragma once
// A fixture for lazy lists and grids: a 400×300 page whose view holds the list under test, rows
// made in bulk, and access to the list's viewport, model and mounted rows.
#include <QTest>
#include <string>
#include <vector>

#include "ui/controls/lists/divider_lines.h"
#include "ui/controls/lists/lazy_view_control.h"
#include "ui/layout/scroll_layout.h"
#include "ui/ui_fixture.h"

namespace dorvo::uitest {

class ListsFixture : public UiFixture {
 protected:
  // `type` "l" with `props` (JSON members) in the view, with `count` text rows "r0".. whose own
  // members are `rowProps` (a row i may say "{i}" for its index).
  void loadList(const std::string& type, const std::string& props, int count, const std::string& rowProps = "",
                const std::string& rowType = "text") {
    std::vector<std::string> rows;
    rows.reserve(size_t(count));
    std::string ids;
    for (int i = 0; i < count; ++i) {
      const std::string id = "r" + std::to_string(i);
      ids += (i ? ",\"" : "\"") + id + "\"";
      rows.push_back(row(id, i, rowProps, rowType));
    }
    std::string list = R"({"i":"l","p":"v","t":")" + type + "\"" + (props.empty() ? "" : "," + props) + R"(,"c":[)" + ids + "]}";
    loadView({list}, rows);
    settle();
  }
  static std::string row(const std::string& id, int index, std::string props, const std::string& type = "text") {
    for (size_t at = props.find("{i}"); at != std::string::npos; at = props.find("{i}")) props.replace(at, 3, std::to_string(index));
    return R"({"i":")" + id + R"(","p":"l","t":")" + type + R"(","value":"Row )" + std::to_string(index) + "\"" +
           (props.empty() ? "" : "," + props) + "}";
  }
  // Runs layout passes until none is pending (a moved window asks for one more).
  void settle() {
    for (int i = 0; i < 8; ++i) layout();
  }

  ScrollViewport* viewport() const {
    auto* layout = dynamic_cast<ScrollLayout*>(host("l")->layoutStrategy());
    return layout ? layout->viewport() : nullptr;
  }
  const LazyItems& items() const { return dynamic_cast<LazyViewControl*>(element("l")->behaviour())->items(); }
  size_t mountedCount() const { return element("l")->children().size(); }
  bool mounted(const std::string& id) const { return element(id) != nullptr; }
  void scrollTo(double offset) {
    viewport()->jumpTo(offset);
    settle();
  }
  // Where `id` lies in the list's box.
  QRectF rectInList(const std::string& id) const {
    return host(id)->mapRectToItem(host("l"), QRectF(QPointF(), host(id)->size()));
  }
  DividerLines* dividers() const {
    for (QQuickItem* item : viewport()->contentItem()->childItems())
      if (auto* lines = qobject_cast<DividerLines*>(item)) return lines;
    return nullptr;
  }
};

}  // namespace dorvo::uitest
