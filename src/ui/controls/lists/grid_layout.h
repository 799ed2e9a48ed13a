#pragma once
// GridLayout: the geometry of a lazy grid. Tiles of one size fill runs across the axis: a given
// number of them ("runsCount"), or as many as fit when no tile may be wider than "maxExtent".
// A tile's length along the axis is its breadth divided by "childAspectRatio"; "spacing" lies
// between tiles along the axis and "runSpacing" across it.
#include <optional>

#include "ui/controls/lists/lazy_layout.h"

namespace dorvo {

struct GridParams {
  int runsCount = 1;
  std::optional<double> maxExtent;
  double spacing = 10, runSpacing = 10;
  double aspectRatio = 1;
  friend bool operator==(const GridParams&, const GridParams&) = default;
};

// Tiles across, and a tile's breadth and length, for `cross` pixels across.
struct GridTiles {
  int count = 1;
  double breadth = 0, length = 0;
};
GridTiles gridTiles(const GridParams& params, double cross);

class GridLayout : public LazyLayout {
 public:
  using LazyLayout::LazyLayout;
  bool setGridParams(const GridParams& params);

 protected:
  double measureMounted(double cross) override;
  double itemsExtent(double cross) override;
  std::pair<int, int> range(double from, double to, double cross) const override;
  ItemSpan span(int index, double cross, QSizeF measured) const override;

 private:
  GridParams grid_;
};

}  // namespace dorvo
