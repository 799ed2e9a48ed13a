#pragma once
// ResponsiveRowLayout: children on a grid of `columns` columns; a child spanning `col` columns
// is exactly ((maxWidth − spacing × (columns − 1)) / columns) × col + spacing × (col − 1) wide.
// The grid is a single line when the spans fit in `columns` and wraps otherwise (the wrap
// parameters carry which, with the gaps and alignments).
#include <vector>

#include "ui/layout/wrap_layout.h"

namespace dorvo {

struct ResponsiveGrid {
  double columns = 12, spacing = 10;
  std::vector<double> cols;  // per child, in layout order
  friend bool operator==(const ResponsiveGrid&, const ResponsiveGrid&) = default;
};

class ResponsiveRowLayout : public WrapLayout {
 public:
  bool setGrid(const ResponsiveGrid& grid);
  const ResponsiveGrid& grid() const { return grid_; }
  // The width of a child spanning `col` columns when the row may be `maxWidth` wide.
  static double childWidth(const ResponsiveGrid& grid, double col, double maxWidth);

 protected:
  BoxConstraints childConstraints(size_t index, const BoxConstraints& constraints) const override;

 private:
  ResponsiveGrid grid_;
};

}  // namespace dorvo
