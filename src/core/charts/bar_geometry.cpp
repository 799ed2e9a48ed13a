/*
 * Turns bar chart data into pixel rectangles and answers hit tests on them. barValueRange picks
 * the vertical value range, and layoutBars stores it in a BarGeometry so that span can map values
 * through yToPixel; it then places the groups left to right and each rod inside its group.
 * hitTestBars reads only the resulting geometry, so it must be given the output of layoutBars for
 * the plot the point belongs to.
 */
#include "core/charts/bar_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace dorvo {

namespace {

// Side by side, the width is the rods plus barsSpace between each pair, with negative spacing
// counted as zero: rods 10 and 20 with barsSpace 4 give 34. Stacked vertically, it is the widest
// rod, 20. A group with no rods is 0 wide either way.
double groupWidth(const BarChartGroupData& g) {
  double sum = 0, widest = 0;
  for (const auto& rod : g.rods) {
    sum += rod.width;
    widest = std::max(widest, rod.width);
  }
  if (g.groupVertically) return widest;
  return g.rods.empty() ? 0 : sum + std::max(0.0, g.barsSpace) * double(g.rods.size() - 1);
}

// The rectangle between two values at [left, left + width]; empty when either is not a number.
Rect span(const BarGeometry& g, double left, double width, double from, double to) {
  const double a = g.yToPixel(from), b = g.yToPixel(to);
  // A NaN from an empty range or a non-finite value leaves a zero-width rect, which contains never
  // hits.
  if (!std::isfinite(a) || !std::isfinite(b)) return {left, 0, 0, 0};
  return {left, std::min(a, b), width, std::abs(a - b)};
}

bool contains(const Rect& r, Offset p) {
  // A zero-width rect never hits, so the empty rects from span are skipped; the edges themselves
  // count as inside.
  return r.width > 0 && p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

}  // namespace

double BarGeometry::yToPixel(double y) const {
  if (!hasRange()) return std::numeric_limits<double>::quiet_NaN();
  // maxY maps to the plot's top and minY to its bottom: for range 0..100 over a plot at y 10 with
  // height 200, value 25 gives 10 + 75/100*200 = 160.
  return plot.y + (maxY - y) / (maxY - minY) * plot.height;
}

std::pair<double, double> barValueRange(const BarChartData& data) {
  // Starting from the baseline keeps it inside the range, so a rod drawn from the baseline always
  // fits. Non-finite values are skipped.
  double lo = data.baselineY, hi = data.baselineY;
  auto take = [&](double v) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  };
  for (const auto& g : data.groups)
    for (const auto& rod : g.rods) {
      if (rod.fromY) take(*rod.fromY);
      take(rod.toY);
      for (const auto& item : rod.stackItems) {
        take(item.fromY);
        take(item.toY);
      }
    }
  // An explicit minY or maxY replaces the data bound even when it cuts rods off. If that leaves
  // minY >= maxY, hasRange is false and every rect comes out empty.
  const double minY = data.minY && std::isfinite(*data.minY) ? *data.minY : lo;
  const double maxY = data.maxY && std::isfinite(*data.maxY) ? *data.maxY : hi;
  return {minY, maxY};
}

BarGeometry layoutBars(const BarChartData& data, const Rect& plot) {
  BarGeometry g;
  g.plot = plot;
  std::tie(g.minY, g.maxY) = barValueRange(data);
  const size_t n = data.groups.size();
  double total = 0;
  for (const auto& group : data.groups) total += groupWidth(group);
  double gap, left;
  // With groupsSpace, the block of groups and gaps is centred: plot width 300, groups totalling
  // 100 and three groups with space 20 give left = (300-100-40)/2 = 80 past plot.x. Without it,
  // the free width is split into n+1 equal gaps, one before the first group: (300-100)/4 = 50.
  if (data.groupsSpace) {
    gap = *data.groupsSpace;
    left = plot.x + (plot.width - total - gap * double(n ? n - 1 : 0)) / 2;
  } else {
    gap = std::max(0.0, (plot.width - total) / double(n + 1));
    left = plot.x + gap;
  }
  for (const auto& group : data.groups) {
    BarGroupGeometry gg;
    gg.left = left;
    gg.width = groupWidth(group);
    double x = left;
    for (const auto& rod : group.rods) {
      BarRodGeometry rg;
      // Stacked rods are centred in the group's width. Side-by-side rods start at x, which
      // advances by each rod's width plus barsSpace.
      const double rodLeft = group.groupVertically ? left + (gg.width - rod.width) / 2 : x;
      rg.rect = span(g, rodLeft, rod.width, rod.fromY.value_or(data.baselineY), rod.toY);
      // A background without bounds spans the whole value range.
      if (rod.background)
        rg.background = span(g, rodLeft, rod.width, rod.background->fromY.value_or(g.minY),
                             rod.background->toY.value_or(g.maxY));
      for (const auto& item : rod.stackItems) rg.stackItems.push_back(span(g, rodLeft, rod.width, item.fromY, item.toY));
      gg.rods.push_back(std::move(rg));
      if (!group.groupVertically) x += rod.width + std::max(0.0, group.barsSpace);
    }
    left += gg.width + gap;
    g.groups.push_back(std::move(gg));
  }
  return g;
}

BarHit hitTestBars(const BarGeometry& g, Offset p) {
  // Later rods are drawn over earlier ones (rods grouped vertically): the last one hit wins.
  for (size_t gi = g.groups.size(); gi-- > 0;) {
    const auto& rods = g.groups[gi].rods;
    for (size_t ri = rods.size(); ri-- > 0;) {
      const BarRodGeometry& rod = rods[ri];
      // A point on the rod's background counts as a hit on that rod, even outside the rod itself.
      if (!contains(rod.rect, p) && !(rod.background && contains(*rod.background, p))) continue;
      BarHit hit{int(gi), int(ri), std::nullopt};
      // Stack items are also searched last to first, so the one drawn on top wins.
      for (size_t si = rod.stackItems.size(); si-- > 0;)
        if (contains(rod.stackItems[si], p)) {
          hit.stackItem = int(si);
          break;
        }
      return hit;
    }
  }
  // Outside every rod, all three indices stay nullopt.
  return {};
}

}  // namespace dorvo
