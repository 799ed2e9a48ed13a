/*
 * Computes where a lazy list's items lie along its axis. The extent of every item is either one
 * fixed value (from "itemExtent", or the first item's measured length when it is the prototype) or
 * taken item by item, with an estimate for items not yet measured. Per-item starts are summed into
 * `starts_`, which is rebuilt only when the items' revision or the gap changes. `range` finds the
 * visible window by division on fixed extents, or by binary search on `starts_`. `placeExtras`
 * reads the same starts to put divider lines in the middle of each gap.
 */
#include "ui/controls/lists/list_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/layout/control_host.h"

namespace dorvo {

bool ListLayout::setListParams(const ListParams& params) {
  if (params == list_) return false;
  list_ = params;
  // A new parameter set can switch between fixed and measured extents, so the old fixed value must
  // not outlive it.
  fixed_.reset();
  items().setPinFirst(list_.prototype && !list_.separated());
  return true;
}

double ListLayout::measureMounted(double cross) {
  const bool bounded = std::isfinite(cross);
  BoxConstraints c;
  (vertical() ? c.minWidth : c.minHeight) = bounded ? cross : 0;
  (vertical() ? c.maxWidth : c.maxHeight) = cross;
  fixed_.reset();
  // The separated form ignores "itemExtent", so every item in it is measured.
  if (!list_.separated() && list_.itemExtent) {
    fixed_ = list_.itemExtent;
  } else if (items().pinned() == 0) {
    // The prototype: the first item, measured at its natural length, sets every item's length.
    for (const auto& [index, host] : mounted())
      if (index == 0) fixed_ = mainOf(host->measure(c));
  }
  // With a fixed extent, every host is forced to exactly that length along the axis, the prototype
  // included.
  if (fixed_) {
    (vertical() ? c.minHeight : c.minWidth) = *fixed_;
    (vertical() ? c.maxHeight : c.maxWidth) = *fixed_;
  }
  double widest = 0;
  for (const auto& [index, host] : mounted()) {
    const QSizeF s = host->measure(c);
    // Measured extents are stored only when there is no fixed extent; `itemsExtent` reads them
    // back through `items()`.
    if (!fixed_) items().setExtent(index, mainOf(s));
    widest = std::max(widest, crossOf(s));
  }
  return widest;
}

double ListLayout::itemsExtent(double) {
  const int n = items().count();
  if (n == 0) return 0;
  // For example, 3 items of 40 with a gap of 8 give 3*40 + 8*2 = 136.
  if (fixed_) return n * *fixed_ + gap() * (n - 1);
  // Positions of every item, measured or estimated: one pass of additions, cheap even for a
  // hundred thousand rows, exact as soon as rows are measured, and done again only once an item
  // or an extent changed (a layout pass asks several times).
  if (startsFor_ != std::pair(items().revision(), gap())) {
    startsFor_ = {items().revision(), gap()};
    starts_.resize(size_t(n) + 1);
    const double estimate = items().estimate(kEstimatedExtent);
    double at = 0;
    for (int i = 0; i < n; ++i) {
      starts_[size_t(i)] = at;
      // For example, with gap 0, an estimate of 48, and only item 0 measured at 30, the starts are
      // 0, 30, 78, 126, and the extent is 126.
      at += (items().isMeasured(i) ? items().extent(i, estimate) : estimate) + gap();
    }
    starts_[size_t(n)] = at;
  }
  // The last entry holds one trailing gap, which is dropped here.
  return starts_[size_t(n)] - gap();
}

double ListLayout::start(int index) const {
  // `starts_` is valid only after `itemsExtent` has run for the current revision.
  return fixed_ ? index * (*fixed_ + gap()) : starts_[size_t(index)];
}

double ListLayout::length(int index) const {
  return fixed_ ? *fixed_ : starts_[size_t(index) + 1] - starts_[size_t(index)] - gap();
}

std::pair<int, int> ListLayout::range(double from, double to, double) const {
  const int n = items().count();
  if (n == 0 || to < 0) return {0, 0};
  if (fixed_) {
    const double stride = *fixed_ + gap();
    if (stride <= 0) return {0, 0};  // items of no length show nothing
    // For example, with stride 48, `from` 100 and `to` 200, first is floor(100/48) = 2 and the end
    // is floor(200/48) + 1 = 5, both clamped to n.
    const int first = int(std::clamp(std::floor(from / stride), 0.0, double(n)));
    return {first, int(std::clamp(std::floor(to / stride) + 1, double(first), double(n)))};
  }
  const auto begin = starts_.begin(), end = starts_.begin() + n;
  // The last start not after `from` is the item that contains it.
  const int first = std::max(0, int(std::upper_bound(begin, end, from) - begin) - 1);
  const int last = int(std::upper_bound(begin, end, to) - begin);
  return {first, std::max(first, last)};
}

ItemSpan ListLayout::span(int index, double cross, QSizeF measured) const {
  return {start(index), length(index), 0, std::isfinite(cross) ? cross : crossOf(measured)};
}

void ListLayout::placeExtras(const std::function<QRectF(const ItemSpan&)>& toContent) {
  if (!dividers_) return;
  std::vector<QRectF> lines;
  const double thickness = list_.dividerThickness;
  if (list_.separated() && thickness > 0) {
    double across = 0;
    for (const auto& [index, host] : mounted()) across = std::max(across, crossOf(host->measuredSize()));
    for (int i = items().first(); i + 1 < items().last(); ++i) {
      // The divider is centred in the gap after item i and spans the widest measured host.
      const double middle = start(i) + length(i) + list_.spacing / 2;
      lines.push_back(toContent({middle - thickness / 2, thickness, 0, across}));
    }
  }
  dividers_->setLines(std::move(lines));
}

}  // namespace dorvo
