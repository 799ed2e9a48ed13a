/*
 * Implements the flex line with a single routine, compute, which both measure and arrange call;
 * AxisView maps main and cross onto width and height so rows and columns share it. compute removes
 * the padding from the constraints, measures inflexible children with an unbounded main axis,
 * splits the main space left among flex children by share, and derives the line's size. Given a
 * final size, it also spreads the leftover space by the main alignment and places each child by
 * the cross alignment.
 */
#include "ui/layout/flex_layout.h"

#include "core/decode/safe_numbers.h"

#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

// Main/cross helpers so that one algorithm serves rows and columns.
struct AxisView {
  Axis axis;
  double main(QSizeF s) const { return axis == Axis::Horizontal ? s.width() : s.height(); }
  double cross(QSizeF s) const { return axis == Axis::Horizontal ? s.height() : s.width(); }
  QSizeF size(double main, double cross) const {
    return axis == Axis::Horizontal ? QSizeF(main, cross) : QSizeF(cross, main);
  }
  QPointF point(double main, double cross) const {
    return axis == Axis::Horizontal ? QPointF(main, cross) : QPointF(cross, main);
  }
  double maxMain(const BoxConstraints& c) const { return axis == Axis::Horizontal ? c.maxWidth : c.maxHeight; }
  double minMain(const BoxConstraints& c) const { return axis == Axis::Horizontal ? c.minWidth : c.minHeight; }
  double maxCross(const BoxConstraints& c) const { return axis == Axis::Horizontal ? c.maxHeight : c.maxWidth; }
  double minCross(const BoxConstraints& c) const { return axis == Axis::Horizontal ? c.minHeight : c.minWidth; }
  BoxConstraints make(double minMain, double maxMain, double minCross, double maxCross) const {
    return axis == Axis::Horizontal ? BoxConstraints{minMain, maxMain, minCross, maxCross}
                                    : BoxConstraints{minCross, maxCross, minMain, maxMain};
  }
};

}  // namespace

// Spreading alignments add their own spacing in compute, so a fixed gap there would be counted
// twice. Spacing 8 with Center gives 8, with SpaceBetween 0; spacing 0 or below always gives 0.
double flexGap(double spacing, MainAxisAlignment a) {
  const bool spreads = a == MainAxisAlignment::SpaceBetween || a == MainAxisAlignment::SpaceAround ||
                       a == MainAxisAlignment::SpaceEvenly;
  return spacing > 0 && !spreads ? spacing : 0;
}

bool FlexLayout::setParams(FlexParams params) {
  // Unusable lengths are normalised before the comparison, so parameters that differ only there
  // count as unchanged and do not dirty the host.
  params.gap = usableLength(params.gap).value_or(0);
  params.padding = usableInsets(params.padding);
  if (params == params_) return false;
  params_ = params;
  return true;
}

FlexLayout::Result FlexLayout::compute(ControlHost& host, const BoxConstraints& outer, const QSizeF* finalSize) {
  const AxisView ax{params_.axis};
  const EdgeInsets& pad = params_.padding;
  // Children are laid out in the box left inside the padding; the padding is added back to the
  // size at the end.
  const BoxConstraints c = outer.deflate(pad.horizontal(), pad.vertical());
  const auto& children = host.childHosts();
  const size_t n = children.size();
  const double maxMain = ax.maxMain(c);
  const bool boundedMain = std::isfinite(maxMain);
  // Stretch needs a bounded cross axis; otherwise children get loose cross constraints, as with
  // start alignment.
  const bool stretch = params_.crossAlignment == CrossAxisAlignment::Stretch && std::isfinite(ax.maxCross(c));
  // n children have n−1 gaps, so 4 children with gap 8 use 24.
  const double totalGaps = n > 1 ? params_.gap * double(n - 1) : 0;

  std::vector<QSizeF> sizes(n);
  double allocated = 0, crossExtent = 0;
  int totalFlex = 0;
  auto flexOf = [&](const ControlHost* child) {
    const auto& f = child->layoutParams().flex;
    // A flex share counts only when positive and when the main axis is bounded; otherwise the
    // child is measured as inflexible, since there is no leftover space to divide.
    return boundedMain && f && *f > 0 ? *f : 0;
  };
  // Inflexible children first, with an unbounded main axis.
  for (size_t i = 0; i < n; ++i) {
    if (int f = flexOf(children[i])) {
      totalFlex += f;
      continue;
    }
    const double crossMax = ax.maxCross(c);
    // The main axis is unbounded so that the child reports its natural length.
    const BoxConstraints childC = stretch ? ax.make(0, kInfinity, crossMax, crossMax) : ax.make(0, kInfinity, 0, crossMax);
    sizes[i] = children[i]->measure(childC);
    allocated += ax.main(sizes[i]);
    crossExtent = std::max(crossExtent, ax.cross(sizes[i]));
  }
  // Flexible children share what is left.
  if (totalFlex > 0) {
    // Space left after inflexible children and gaps, never negative. With maxMain 300, allocated
    // 100, gaps 20 and shares 1 and 3, free is 180 and perFlex 45, so the shares are 45 and 135.
    const double free = std::max(0.0, maxMain - allocated - totalGaps);
    const double perFlex = free / totalFlex;
    for (size_t i = 0; i < n; ++i) {
      const int f = flexOf(children[i]);
      if (!f) continue;
      const double share = perFlex * f;
      const double crossMax = ax.maxCross(c);
      // A tight child must fill its share exactly; a loose one may take anything up to it, and
      // only its actual length is added to allocated.
      const double minMain = children[i]->layoutParams().flexLoose ? 0 : share;
      const BoxConstraints childC =
          stretch ? ax.make(minMain, share, crossMax, crossMax) : ax.make(minMain, share, 0, crossMax);
      sizes[i] = children[i]->measure(childC);
      allocated += ax.main(sizes[i]);
      crossExtent = std::max(crossExtent, ax.cross(sizes[i]));
    }
  }

  const double used = allocated + totalGaps;
  // With mainAxisMax on a bounded axis the line takes the whole main extent; otherwise it takes
  // only what the children and gaps use, but at least the minimum.
  double mainSize = params_.mainAxisMax && boundedMain ? maxMain : std::max(used, ax.minMain(c));
  // The std::max keeps clamp's upper bound from falling below its lower bound.
  double crossSize = stretch ? ax.maxCross(c) : std::clamp(crossExtent, ax.minCross(c), std::max(ax.minCross(c), ax.maxCross(c)));
  const QSizeF inner = c.constrain(ax.size(mainSize, crossSize));
  Result result;
  result.size = outer.constrain(QSizeF(inner.width() + pad.horizontal(), inner.height() + pad.vertical()));
  // measure stops here, before any rectangles are computed.
  if (!finalSize) return result;

  // Distribute along the main axis within the final size.
  const QSizeF box(finalSize->width() - pad.horizontal(), finalSize->height() - pad.vertical());
  mainSize = ax.main(box);
  crossSize = ax.cross(box);
  // Leftover space in the final box; a line that overflows gets 0 and starts at the leading edge.
  const double remaining = std::max(0.0, mainSize - used);
  double leading = 0, between = params_.gap;
  // With remaining 90 and 4 children: SpaceBetween adds 30 between children; SpaceAround adds 22.5
  // between and 11.25 before; SpaceEvenly adds 18 in both places.
  switch (params_.mainAlignment) {
    case MainAxisAlignment::Start: break;
    case MainAxisAlignment::End: leading = remaining; break;
    case MainAxisAlignment::Center: leading = remaining / 2; break;
    case MainAxisAlignment::SpaceBetween: between += n > 1 ? remaining / double(n - 1) : 0; break;
    case MainAxisAlignment::SpaceAround:
      between += n ? remaining / double(n) : 0;
      leading = n ? remaining / double(n) / 2 : 0;
      break;
    case MainAxisAlignment::SpaceEvenly:
      between += remaining / double(n + 1);
      leading = remaining / double(n + 1);
      break;
  }
  // Only horizontal lines are mirrored. A child at pos 0 with main length 50 in a 300-wide line
  // lands at 250.
  const bool reversed = params_.axis == Axis::Horizontal && params_.rightToLeft;
  double pos = leading;
  result.childRects.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const double childMain = ax.main(sizes[i]), childCross = ax.cross(sizes[i]);
    double crossPos = 0;
    switch (params_.crossAlignment) {
      case CrossAxisAlignment::End: crossPos = crossSize - childCross; break;
      case CrossAxisAlignment::Center: crossPos = (crossSize - childCross) / 2; break;
      default: break;  // start, stretch, baseline (text lines share a top edge)
    }
    const double mainPos = reversed ? mainSize - pos - childMain : pos;
    // Rectangles are in the host's coordinates, shifted by the left and top padding.
    result.childRects[i] = QRectF(ax.point(mainPos, crossPos) + QPointF(pad.left, pad.top), sizes[i]);
    pos += childMain + between;
  }
  return result;
}

QSizeF FlexLayout::measure(ControlHost& host, const BoxConstraints& constraints) {
  return compute(host, constraints, nullptr).size;
}

void FlexLayout::arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) {
  const Result r = compute(host, constraints, &size);
  const auto& children = host.childHosts();
  // compute sizes childRects to the current child count, so the indices match.
  for (size_t i = 0; i < children.size(); ++i) children[i]->arrange(r.childRects[i]);
}

}  // namespace dorvo
