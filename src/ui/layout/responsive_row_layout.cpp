/*
 * Gives WrapLayout its per-child constraints: a child with a grid span gets an exact width, a
 * child without one gets a loose width.
 */
#include "ui/layout/responsive_row_layout.h"

namespace dorvo {

bool ResponsiveRowLayout::setGrid(const ResponsiveGrid& grid) {
  if (grid == grid_) return false;
  grid_ = grid;
  return true;
}

double ResponsiveRowLayout::childWidth(const ResponsiveGrid& g, double col, double maxWidth) {
  // Zero or negative columns would divide by zero, so they give width 0.
  if (g.columns <= 0) return 0;
  // With maxWidth 1000, 12 columns and spacing 10, a column is 890/12 ≈ 74.17, so a span of 3 is
  // 222.5 + 20 = 242.5.
  const double column = (maxWidth - g.spacing * (g.columns - 1)) / g.columns;
  return std::max(0.0, column * col + g.spacing * (col - 1));
}

BoxConstraints ResponsiveRowLayout::childConstraints(size_t index, const BoxConstraints& c) const {
  // A wrapping grid may grow downward without limit.
  const double height = params().wrap ? kInfinity : c.maxHeight;
  // Without a width limit (inside a horizontal scroll) there is no grid: natural widths.
  if (!c.hasBoundedWidth() || index >= grid_.cols.size()) return {0, c.maxWidth, 0, height};
  const double w = childWidth(grid_, grid_.cols[index], c.maxWidth);
  return {w, w, 0, height};
}

}  // namespace dorvo
