/*
 * Lays out a host's children either straight through the wrapped strategy or, when a viewport is
 * set, inside that viewport's moving content. Both passes deflate the offered constraints by the
 * insets and let the content run unbounded along the scroll axis. Arrange then sizes the viewport
 * and its content item, lays the children out in the content and hands the viewport its extents.
 * Tasks queued with runAfterLayout run at the end of the next arrange.
 */
#include "ui/layout/scroll_layout.h"

#include "ui/layout/control_host.h"

namespace dorvo {

// Only the scroll axis is freed, with min 0 and max infinity; the cross axis keeps the viewport's
// limits, so content still wraps or stretches to the viewport's breadth.
BoxConstraints ScrollLayout::contentConstraints(const BoxConstraints& c) const {
  BoxConstraints content = c;
  if (viewport_->axis() == Axis::Vertical) {
    content.minHeight = 0;
    content.maxHeight = kInfinity;
  } else {
    content.minWidth = 0;
    content.maxWidth = kInfinity;
  }
  return content;
}

QSizeF ScrollLayout::measure(ControlHost& host, const BoxConstraints& c) {
  if (!viewport_) return inner_->measure(host, c);
  // Example: a vertical viewport offered at most 600 high with 20 of vertical insets gets 580. A
  // content of natural height 1000 gives a viewport 580 high. A content 200 high gives 200, or 580
  // with fillsAxis.
  const BoxConstraints inner = c.deflate(insets_.horizontal(), insets_.vertical());
  const QSizeF content = inner_->measure(host, contentConstraints(inner));
  QSizeF viewport = inner.constrain(content);
  if (fillsAxis_ && viewport_->axis() == Axis::Vertical && inner.hasBoundedHeight()) viewport.setHeight(inner.maxHeight);
  if (fillsAxis_ && viewport_->axis() == Axis::Horizontal && inner.hasBoundedWidth()) viewport.setWidth(inner.maxWidth);
  return c.constrain(QSizeF(viewport.width() + insets_.horizontal(), viewport.height() + insets_.vertical()));
}

void ScrollLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  // The host's own skin (a view's background) fills it; a viewport may lie inside that skin.
  if (QQuickItem* skin = host.content(); skin && skin != viewport_) {
    skin->setPosition(QPointF());
    skin->setSize(size);
  }
  if (viewport_) {
    const BoxConstraints inner = c.deflate(insets_.horizontal(), insets_.vertical());
    const QSizeF box(std::max(0.0, size.width() - insets_.horizontal()),
                     std::max(0.0, size.height() - insets_.vertical()));
    // The content takes its natural length along the scroll axis and the viewport's breadth.
    const BoxConstraints contentC = contentConstraints(inner.tighten(
        viewport_->axis() == Axis::Vertical ? std::optional<double>(box.width()) : std::nullopt,
        viewport_->axis() == Axis::Horizontal ? std::optional<double>(box.height()) : std::nullopt));
    // The content is measured again with its breadth tightened to the final box, so its natural
    // length matches the breadth it will actually get.
    const QSizeF natural = inner_->measure(host, contentC);
    const bool vertical = viewport_->axis() == Axis::Vertical;
    const QSizeF content = vertical ? QSizeF(box.width(), natural.height()) : QSizeF(natural.width(), box.height());
    viewport_->setPosition(QPointF(insets_.left, insets_.top));
    viewport_->setSize(box);
    viewport_->contentItem()->setSize(content);
    inner_->arrange(host, contentC, content);
    // This runs after the inner arrange and sets the window and content lengths, so the offset is
    // clamped against the new content.
    viewport_->setExtents(vertical ? box.height() : box.width(), vertical ? natural.height() : natural.width());
  } else {
    inner_->arrange(host, c, size);
  }
  // The list is moved out before running, so a task that queues another one waits for the next
  // arrangement instead of growing the list being iterated.
  auto tasks = std::move(afterLayout_);
  afterLayout_.clear();
  for (auto& task : tasks) task();
}

}  // namespace dorvo
