#pragma once
// The layouts of the navigation bar, rail and drawer. Each child host has a role its owner gives
// (a destination, the rail's leading or trailing child, or another child of a drawer).
//  - bar: one row of equal destinations across the width, `extent` high (right to left: reversed);
//  - rail: a column `extent` wide — the leading child on top, then the destinations and the
//    trailing child as one group placed in the height left by `groupAlignment` (-1 top, 0 centre,
//    1 bottom);
//  - drawer: a column `extent` wide (at most the width offered) of its items, the destinations
//    `tileHeight` high, inset by `padding`.
#include <vector>

#include "core/decode/edge_insets.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

enum class NavigationSlot { Destination, Leading, Trailing, Other };

struct NavigationLayoutParams {
  enum class Kind { Bar, Rail, Drawer } kind = Kind::Bar;
  double extent = 80;
  double groupAlignment = -1;
  double tileHeight = 56;
  EdgeInsets padding;
  bool rightToLeft = false;
  friend bool operator==(const NavigationLayoutParams&, const NavigationLayoutParams&) = default;
};

class NavigationLayout : public LayoutStrategy {
 public:
  // True when something changed (the host must then be laid out again).
  bool setParams(const NavigationLayoutParams& params);
  bool setSlots(std::vector<NavigationSlot> slots);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  struct Placement {
    QSizeF size;
    std::vector<QRectF> rects;
  };
  Placement place(ControlHost& host, const BoxConstraints& constraints);
  Placement placeBar(ControlHost& host, const BoxConstraints& constraints);
  Placement placeRail(ControlHost& host, const BoxConstraints& constraints);
  Placement placeDrawer(ControlHost& host, const BoxConstraints& constraints);
  NavigationSlot slotOf(size_t index) const {
    return index < slots_.size() ? slots_[index] : NavigationSlot::Destination;
  }

  NavigationLayoutParams params_;
  std::vector<NavigationSlot> slots_;
};

}  // namespace dorvo
