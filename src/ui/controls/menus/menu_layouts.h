#pragma once
// The layouts of the menus: a bar's entries in a row, an entry's leading, label and trailing
// parts in a row (and a sub-menu's menu column, measured in the same pass and placed in its
// popup), and a menu's entries in a column as wide as the widest.
#include <QSizeF>
#include <functional>

#include "ui/layout/layout_strategy.h"

namespace dorvo {

// The bar's entries side by side, as tall as the tallest; the bar fills a bounded width.
class MenuBarLayout : public LayoutStrategy {
 public:
  static constexpr double kPadding = 4;
  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;
};

// A menu's entries one under the other, all as wide as the widest (within the menu's minimum
// and maximum widths).
class MenuColumnLayout : public LayoutStrategy {
 public:
  static constexpr double kMinWidth = 112, kMaxWidth = 280;
  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  double width(ControlHost& host) const;
};

// An entry: its skin fills the host; the parts (the child hosts before the menu column, in the
// order leading, label, trailing as present) sit in a row inside the padding, the label taking
// the room left and the trailing part at the end; the entry is at least `minHeight` tall and
// leaves `endSpace` for the skin's arrow. The menu column, when there is one, is measured with
// the entry and its size handed to `onMenuSized`, which sizes the popup it lives in.
class MenuEntryLayout : public LayoutStrategy {
 public:
  static constexpr double kPadding = 12, kGap = 12;
  struct Geometry {
    int parts = 0;
    int labelIndex = -1;  // which part is the label (-1: none)
    bool trailing = false;  // the last part is the trailing one
    double minHeight = 48, endSpace = 0;
    friend bool operator==(const Geometry&, const Geometry&) = default;
  };
  // True when it changed (the host must then be marked dirty).
  bool setGeometry(const Geometry& geometry);
  void setColumn(ControlHost* column) { column_ = column; }
  std::function<void(QSizeF)> onMenuSized;

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  Geometry geometry_;
  ControlHost* column_ = nullptr;
};

}  // namespace dorvo
