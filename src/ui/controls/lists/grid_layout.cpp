/*
 * Computes grid geometry from GridParams. gridTiles turns the room across into a tile count and a
 * tile size, and GridLayout uses that to measure mounted tiles, give the total extent, find the
 * indexes in a stretch of the main axis and place each tile. Positions are in the items' own
 * coordinates, without padding.
 */
#include "ui/controls/lists/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "core/decode/safe_numbers.h"
#include "ui/layout/control_host.h"

namespace dorvo {

GridTiles gridTiles(const GridParams& p, double cross) {
  GridTiles t;
  // With infinite room across, the tile count cannot come from the room, so a maxExtent grid gets
  // a single tile of that breadth.
  if (!std::isfinite(cross)) {
    // Nothing bounds the grid across: one run of tiles as wide as they may be.
    t.count = p.maxExtent ? 1 : p.runsCount;
    t.breadth = p.maxExtent.value_or(0);
  } else {
    // With maxExtent 100, runSpacing 10 and 350 pixels across, the count is ceil(350 / 110) = 4
    // and the breadth is (350 − 30) / 4 = 80.
    t.count = p.maxExtent ? std::max(1, int(std::ceil(cross / (*p.maxExtent + p.runSpacing)))) : p.runsCount;
    t.breadth = std::max(0.0, (cross - p.runSpacing * (t.count - 1)) / t.count);
  }
  // The length is the breadth divided by the aspect ratio, capped at kMaxLength; a breadth of 80
  // with ratio 2 gives 40.
  t.length = std::min(t.breadth / p.aspectRatio, kMaxLength);
  return t;
}

bool GridLayout::setGridParams(const GridParams& params) {
  if (params == grid_) return false;
  grid_ = params;
  return true;
}

double GridLayout::measureMounted(double cross) {
  const GridTiles t = gridTiles(grid_, cross);
  const BoxConstraints c = BoxConstraints::tight(fromAxes(t.length, t.breadth));
  for (const auto& [index, host] : mounted()) host->measure(c);
  // Tiles are measured at the tight tile size, and the result is their extent across, including
  // the gaps between them.
  return t.count * t.breadth + grid_.runSpacing * (t.count - 1);
}

double GridLayout::itemsExtent(double cross) {
  const GridTiles t = gridTiles(grid_, cross);
  // Rows round up: 10 items at 4 across give 3 rows, spanning 3 lengths plus 2 spacings.
  const int rows = (items().count() + t.count - 1) / t.count;
  return rows == 0 ? 0 : rows * t.length + grid_.spacing * (rows - 1);
}

std::pair<int, int> GridLayout::range(double from, double to, double cross) const {
  const GridTiles t = gridTiles(grid_, cross);
  const int n = items().count();
  const double stride = t.length + grid_.spacing;
  if (n == 0 || stride <= 0 || to < 0) return {0, 0};
  const double rows = std::ceil(double(n) / t.count);
  // With stride 50, from 120, to 260, 4 across and 10 items, there are 3 rows. firstRow is 2 and
  // lastRow is min(6, 3) = 3, so the result is {8, 10}.
  const double firstRow = std::clamp(std::floor(from / stride), 0.0, rows);
  const double lastRow = std::clamp(std::floor(to / stride) + 1, firstRow, rows);
  return {int(std::min<double>(n, firstRow * t.count)), int(std::min<double>(n, lastRow * t.count))};
}

ItemSpan GridLayout::span(int index, double cross, QSizeF) const {
  const GridTiles t = gridTiles(grid_, cross);
  // Items fill row by row; index 5 at 4 across is row 1, column 1.
  const int row = index / t.count, column = index % t.count;
  return {row * (t.length + grid_.spacing), t.length, column * (t.breadth + grid_.runSpacing), t.breadth};
}

}  // namespace dorvo
