/*
 * Sizes and places a box around at most one child. compute narrows the parent's constraints by the
 * margin, then by any fixed width or height, then by the padding. It sizes the box from the child
 * or from the free space, then places the decoration and the child. measure and arrange share it,
 * and arrange passes the parent's final size, so both follow the same rules.
 */
#include "ui/layout/box_layout.h"

#include "core/decode/safe_numbers.h"

#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

EdgeInsets lerpInsets(const EdgeInsets& a, const EdgeInsets& b, double t) {
  return {lerp(a.left, b.left, t), lerp(a.top, b.top, t), lerp(a.right, b.right, t), lerp(a.bottom, b.bottom, t)};
}

std::optional<double> lerpOptional(std::optional<double> a, std::optional<double> b, double t) {
  if (a && b) return lerp(*a, *b, t);
  // With one side missing there is no middle: a width of 100 going to none stays 100 until t
  // reaches 1.
  return t >= 1 ? b : a;
}

}  // namespace

BoxParams lerpBoxParams(const BoxParams& a, const BoxParams& b, double t) {
  if (t >= 1) return b;
  BoxParams p;
  p.width = lerpOptional(a.width, b.width, t);
  p.height = lerpOptional(a.height, b.height, t);
  p.margin = lerpInsets(a.margin, b.margin, t);
  p.padding = lerpInsets(a.padding, b.padding, t);
  if (a.alignment && b.alignment)
    p.alignment = Alignment{lerp(a.alignment->x, b.alignment->x, t), lerp(a.alignment->y, b.alignment->y, t)};
  else
    p.alignment = a.alignment;
  return p;
}

bool BoxLayout::setParams(BoxParams params) {
  // Filtered before comparing, so parameters that differ only by unusable values report no change.
  params.width = usableLength(params.width);
  params.height = usableLength(params.height);
  params.margin = usableInsets(params.margin);
  params.padding = usableInsets(params.padding);
  if (params == params_) return false;
  params_ = params;
  return true;
}

BoxPlacement BoxLayout::compute(ControlHost& host, const BoxConstraints& c, const QSizeF* finalSize) {
  const BoxParams& p = params_;
  ControlHost* child = host.childHosts().empty() ? nullptr : host.childHosts().front();
  const BoxConstraints outer = c.deflate(p.margin.horizontal(), p.margin.vertical());
  // A fixed width of 80 inside an outer range of 0 to 300 gives a tight 80; with no width the
  // outer range stays.
  const BoxConstraints box = BoxConstraints{p.width.value_or(0), p.width.value_or(kInfinity), p.height.value_or(0),
                                            p.height.value_or(kInfinity)}
                                 .enforce(outer);
  const BoxConstraints inside = box.deflate(p.padding.horizontal(), p.padding.vertical());
  QSizeF boxSize, childSize;
  if (!child) {
    // Bounded sides take their maximum; unbounded ones start at 0 and are raised only to the
    // minimum.
    boxSize = box.constrain(QSizeF(box.hasBoundedWidth() ? box.maxWidth : 0, box.hasBoundedHeight() ? box.maxHeight : 0));
  } else if (p.alignment) {
    childSize = child->measure(inside.loosen());
    // The child measures loosely and the box takes all bounded space, leaving room to align the
    // child in it.
    const double w = inside.hasBoundedWidth() ? inside.maxWidth : childSize.width();
    const double h = inside.hasBoundedHeight() ? inside.maxHeight : childSize.height();
    boxSize = box.constrain(QSizeF(w + p.padding.horizontal(), h + p.padding.vertical()));
  } else {
    childSize = child->measure(inside);
    boxSize = box.constrain(
        QSizeF(childSize.width() + p.padding.horizontal(), childSize.height() + p.padding.vertical()));
  }
  BoxPlacement placement;
  // The margin goes back on, and the result still obeys the parent's constraints.
  placement.size = c.constrain(QSizeF(boxSize.width() + p.margin.horizontal(), boxSize.height() + p.margin.vertical()));
  // Arranging uses the size the parent gave, which can differ from the measured one.
  const QSizeF size = finalSize ? *finalSize : placement.size;
  placement.decoration = QRectF(p.margin.left, p.margin.top, std::max(0.0, size.width() - p.margin.horizontal()),
                                std::max(0.0, size.height() - p.margin.vertical()));
  if (child) {
    const QRectF content = placement.decoration.adjusted(p.padding.left, p.padding.top, -p.padding.right,
                                                         -p.padding.bottom);
    QPointF at = content.topLeft();
    if (p.alignment) {
      // -1 puts the child at the start and 1 at the end: x = 0 in content 200 wide with a child 50
      // wide gives (0+1)/2*150 = 75.
      at += QPointF((p.alignment->x + 1) / 2 * (content.width() - childSize.width()),
                    (p.alignment->y + 1) / 2 * (content.height() - childSize.height()));
    }
    placement.child = QRectF(at, childSize);
  }
  return placement;
}

QSizeF BoxLayout::measure(ControlHost& host, const BoxConstraints& c) { return compute(host, c, nullptr).size; }

void BoxLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  const BoxPlacement placement = compute(host, c, &size);
  if (QQuickItem* content = host.content()) {
    // The content item spans the whole host, margin included; the decoration rectangle is reported
    // separately.
    content->setPosition(QPointF(0, 0));
    content->setSize(size);
  }
  if (!host.childHosts().empty()) host.childHosts().front()->arrange(placement.child);
  if (arranged_) arranged_(placement.decoration, size);
}

}  // namespace dorvo
