/*
 * Base geometry for lazy lists and grids. Subclasses give measureMounted, itemsExtent, range and
 * span in the items' own coordinates, and this class adds padding, reversal and right-to-left
 * mirroring. It works out what the viewport shows and moves the LazyItems window to cover that
 * plus cacheExtent. arrange also records the span that the mounted items cover, so covers can tell
 * whether they still fill the view.
 */
#include "ui/controls/lists/lazy_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/layout/control_host.h"

namespace dorvo {
namespace {
// Each arrangement moves the window at most this often: measuring what came may show that
// estimated rows were longer or shorter, which moves what the viewport shows.
constexpr int kWindowRounds = 4;
}  // namespace

bool LazyLayout::setParams(const LazyParams& params) {
  if (params == params_) return false;
  params_ = params;
  return true;
}

double LazyLayout::padBefore() const {
  const EdgeInsets& p = params_.padding;
  // When reversed, items start from the bottom (or right) edge, so that edge's padding comes
  // first.
  if (vertical()) return params_.reverse ? p.bottom : p.top;
  return params_.reverse ? p.right : p.left;
}

double LazyLayout::padAfter() const {
  const EdgeInsets& p = params_.padding;
  if (vertical()) return params_.reverse ? p.top : p.bottom;
  return params_.reverse ? p.left : p.right;
}

std::pair<double, double> LazyLayout::seen(double length) const {
  // Without a viewport, everything counts as seen.
  if (!viewport_) return {0, kInfinity};
  const double window = vertical() ? viewport_->height() : viewport_->width();
  const double room = std::max(0.0, length - window);
  const double offset = std::clamp(viewport_->offset(), 0.0, room);
  const double start = params_.reverse ? room - offset : offset;  // in the content
  // Reversed example: length 1000, window 300, offset 100 and padBefore 10 give start 600 and
  // itemsEnd 990, so the seen stretch is {90, 390}.
  if (!params_.reverse) return {start - padBefore(), start + window - padBefore()};
  const double itemsEnd = length - padBefore();  // the first item's leading edge
  return {itemsEnd - (start + window), itemsEnd - start};
}

QRectF LazyLayout::toContent(const ItemSpan& s) const {
  // When reversed, an item at main with length L lies at contentLength − padBefore − main − L.
  const double main = params_.reverse ? contentLength_ - padBefore() - s.main - s.mainLength : padBefore() + s.main;
  // Right-to-left mirrors the cross axis of vertical lists only.
  const bool mirrored = params_.rightToLeft && vertical();
  const double cross = mirrored ? crossRoom_ - s.cross - s.crossLength : s.cross;
  const double crossStart = vertical() ? params_.padding.left : params_.padding.top;
  const QSizeF size = fromAxes(s.mainLength, s.crossLength);
  return vertical() ? QRectF(QPointF(crossStart + cross, main), size) : QRectF(QPointF(main, crossStart + cross), size);
}

QSizeF LazyLayout::measure(ControlHost&, const BoxConstraints& c) {
  const double crossMax = vertical() ? c.maxWidth : c.maxHeight;
  const double padCross = vertical() ? params_.padding.horizontal() : params_.padding.vertical();
  const double room = std::isfinite(crossMax) ? std::max(0.0, crossMax - padCross) : kInfinity;
  const double widest = measureMounted(room);
  const double length = itemsExtent(room) + padBefore() + padAfter();
  // When the room across is unbounded, the size across is the widest measured item plus padding.
  const double cross = std::isfinite(crossMax) ? crossMax : widest + padCross;
  return c.constrain(fromAxes(length, cross));
}

void LazyLayout::arrange(ControlHost&, const BoxConstraints&, QSizeF size) {
  const double padCross = vertical() ? params_.padding.horizontal() : params_.padding.vertical();
  crossRoom_ = std::max(0.0, crossOf(size) - padCross);
  const double cache = std::max(0.0, params_.cacheExtent);
  // Each round recomputes the content length from the latest measurements. The loop stops once the
  // window holds still, or after kWindowRounds rounds.
  for (int round = 0; round < kWindowRounds; ++round) {
    contentLength_ = contentLength();
    const auto [from, to] = seen(contentLength_);
    const auto [first, last] = range(from - cache, to + cache, crossRoom_);
    if (first == items_->first() && last == items_->last()) break;
    items_->setWindow(first, last);
    // When set, moveWindow is called after the window changes and before the mounted items are
    // measured.
    if (moveWindow) moveWindow();
    measureMounted(crossRoom_);
  }
  contentLength_ = contentLength();
  for (const auto& [index, host] : mounted_) host->arrange(toContent(span(index, crossRoom_, host->measuredSize())));
  placeExtras([this](const ItemSpan& s) { return toContent(s); });
  const int first = items_->first(), last = items_->last();
  // The covered stretch is open-ended at each end the window reaches, and an empty window leaves
  // coveredTo equal to coveredFrom.
  coveredFrom_ = first == 0 ? -kInfinity : span(first, crossRoom_, {}).main;
  if (last >= items_->count() || last <= first) {
    coveredTo_ = last >= items_->count() ? kInfinity : coveredFrom_;
  } else {
    const ItemSpan end = span(last - 1, crossRoom_, {});
    coveredTo_ = end.main + end.mainLength;
  }
}

double LazyLayout::contentLength() {
  const double items = itemsExtent(crossRoom_) + padBefore() + padAfter();
  // Reversed, a short list lies at the far end of its viewport, where it starts.
  if (!params_.reverse || !viewport_) return items;
  // With a viewport, a reversed list is at least as long as the viewport.
  return std::max(items, vertical() ? viewport_->height() : viewport_->width());
}

bool LazyLayout::covers(double margin) const {
  if (!viewport_) return true;
  const auto [from, to] = seen(contentLength_);
  // True only when the covered stretch reaches `margin` beyond the seen stretch on both sides.
  return coveredFrom_ <= from - margin && to + margin <= coveredTo_;
}

}  // namespace dorvo
