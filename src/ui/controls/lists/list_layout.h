#pragma once
// ListLayout: the geometry of a lazy list. Items follow one another along the axis and fill it
// across. Their extents are fixed ("itemExtent"), taken from the first item (the prototype),
// or measured one by one (an estimate for those not measured yet). The separated form puts a
// gap of "spacing" between items, with a divider line across its middle when "dividerThickness"
// is above 0; it measures every item.
#include <QColor>
#include <QPointer>
#include <optional>

#include "ui/controls/lists/divider_lines.h"
#include "ui/controls/lists/lazy_layout.h"

namespace dorvo {

struct ListParams {
  double spacing = 0;
  double dividerThickness = 0;
  std::optional<double> itemExtent;
  bool prototype = false;
  bool separated() const { return spacing > 0; }
  friend bool operator==(const ListParams&, const ListParams&) = default;
};

class ListLayout : public LazyLayout {
 public:
  using LazyLayout::LazyLayout;
  bool setListParams(const ListParams& params);
  // Where the divider lines go (in the scrolling content), and their colour.
  void setDividers(DividerLines* dividers) { dividers_ = dividers; }

  // The length an item is given before it was measured.
  static constexpr double kEstimatedExtent = 48;

 protected:
  double measureMounted(double cross) override;
  double itemsExtent(double cross) override;
  std::pair<int, int> range(double from, double to, double cross) const override;
  ItemSpan span(int index, double cross, QSizeF measured) const override;
  void placeExtras(const std::function<QRectF(const ItemSpan&)>& toContent) override;

 private:
  double gap() const { return list_.separated() ? list_.spacing : 0; }
  double start(int index) const;
  double length(int index) const;

  ListParams list_;
  std::optional<double> fixed_;  // every item's extent, when fixed or taken from the prototype
  std::vector<double> starts_;   // where each item starts, without a fixed extent
  std::pair<uint64_t, double> startsFor_{~uint64_t(0), 0};  // the items' revision and the gap they hold for
  QPointer<DividerLines> dividers_;
};

}  // namespace dorvo
