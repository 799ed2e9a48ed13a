/*
 * Places a host's children on top of each other. Non-positioned children are measured with
 * constraints chosen by the fit and placed by the alignment, and only they set the stack's size.
 * Positioned children are then measured against that size from their edges. arrange measures each
 * child again rather than reusing measure's results. The host's own content item is stretched over
 * the whole stack last.
 */
#include "ui/layout/stack_layout.h"

#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

BoxConstraints nonPositionedConstraints(StackFit fit, const BoxConstraints& c) {
  switch (fit) {
    // Expand forces each child to the largest allowed size, Passthrough hands the constraints on
    // unchanged, and Loose keeps the maxima but drops the minima.
    case StackFit::Expand: return BoxConstraints::tight(c.biggest());
    case StackFit::Passthrough: return c;
    case StackFit::Loose: break;
  }
  return c.loosen();
}

// A positioned child's constraints: both edges of an axis make that extent tight; otherwise the
// axis is unbounded.
BoxConstraints positionedConstraints(const LayoutParams& p, QSizeF stack) {
  BoxConstraints c;
  // Example: a stack 300 wide with left 10 and right 20 gives a tight width of 270; a negative
  // remainder is clamped to 0.
  if (p.left && p.right) c.minWidth = c.maxWidth = std::max(0.0, stack.width() - *p.left - *p.right);
  if (p.top && p.bottom) c.minHeight = c.maxHeight = std::max(0.0, stack.height() - *p.top - *p.bottom);
  return c;
}

// Maps an alignment fraction in [-1, 1] onto the free space: -1 gives 0, 0 gives half, 1 gives
// all; 100 free at 0 gives 50.
double alignedOffset(double free, double fraction) { return free * (fraction + 1) / 2; }

}  // namespace

bool StackLayout::setParams(const StackParams& params) {
  // Returns whether anything changed, so a caller can skip a relayout when the parameters are
  // equal.
  if (params == params_) return false;
  params_ = params;
  return true;
}

Alignment StackLayout::effectiveAlignment() const {
  if (params_.alignment) return *params_.alignment;
  // With no alignment given, the default is the top-start corner: x is 1 in right-to-left text and
  // -1 otherwise, and y is -1.
  return {params_.rightToLeft ? 1.0 : -1.0, -1.0};
}

QSizeF StackLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const BoxConstraints childC = nonPositionedConstraints(params_.fit, c);
  double width = 0, height = 0;
  bool any = false;
  for (ControlHost* child : host.childHosts()) {
    if (child->layoutParams().isPositioned()) continue;
    const QSizeF s = child->measure(childC);
    width = std::max(width, s.width());
    height = std::max(height, s.height());
    any = true;
  }
  if (!any) {
    // Only positioned children: as large as allowed (the smallest size on an unbounded axis).
    const QSizeF big = c.biggest();
    // An infinite limit becomes 0 before constraining, so an unbounded stack holding only
    // positioned children takes its minimum on that axis.
    return c.constrain(QSizeF(std::isfinite(big.width()) ? big.width() : 0,
                              std::isfinite(big.height()) ? big.height() : 0));
  }
  return c.constrain(QSizeF(width, height));
}

void StackLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  const BoxConstraints childC = nonPositionedConstraints(params_.fit, c);
  const Alignment align = effectiveAlignment();
  for (ControlHost* child : host.childHosts()) {
    const LayoutParams& p = child->layoutParams();
    if (!p.isPositioned()) {
      const QSizeF s = child->measure(childC);
      child->arrange(QRectF(QPointF(alignedOffset(size.width() - s.width(), align.x),
                                    alignedOffset(size.height() - s.height(), align.y)),
                            s));
      continue;
    }
    const QSizeF s = child->measure(positionedConstraints(p, size));
    // Left wins over right. With only right set, the child's right edge sits right pixels inside
    // the stack. With neither, the child falls back to the stack's alignment.
    const double x = p.left    ? *p.left
                     : p.right ? size.width() - *p.right - s.width()
                               : alignedOffset(size.width() - s.width(), align.x);
    const double y = p.top       ? *p.top
                     : p.bottom ? size.height() - *p.bottom - s.height()
                                : alignedOffset(size.height() - s.height(), align.y);
    child->arrange(QRectF(QPointF(x, y), s));
  }
  if (QQuickItem* content = host.content()) {
    content->setPosition(QPointF());
    content->setSize(size);
  }
}

}  // namespace dorvo
