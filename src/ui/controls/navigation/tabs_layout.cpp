/*
 * Lays out the tabs control's bar and pager. setBar and setPosition store what layout needs and
 * report whether anything changed, so the caller knows when to mark the host for layout. measure
 * and arrange then read only these stored values. The bar is the host's content item, sized to the
 * whole host. Each child host is one page, placed below the bar and shifted sideways by its
 * distance from the position.
 */
#include "ui/controls/navigation/tabs_layout.h"

#include <cmath>
#include <optional>

#include "ui/layout/control_host.h"

namespace dorvo {

bool TabsLayout::setBar(double height, bool hasPages, bool rightToLeft) {
  if (height == barHeight_ && hasPages == hasPages_ && rightToLeft == rightToLeft_) return false;
  barHeight_ = height;
  hasPages_ = hasPages;
  rightToLeft_ = rightToLeft;
  return true;
}

bool TabsLayout::setPosition(std::optional<double> position) {
  // Optionals compare by value: none equals only none, so going from a position to none counts as
  // a change.
  if (position == position_) return false;
  position_ = position;
  return true;
}

QSizeF TabsLayout::measure(ControlHost& host, const BoxConstraints& c) {
  // The bar's implicit width sets the width only when the constraints leave the width unbounded.
  const double barWidth = host.content() ? host.content()->implicitWidth() : 0;
  const double width = c.constrainWidth(c.hasBoundedWidth() ? c.maxWidth : barWidth);
  if (!hasPages_) return {width, c.constrainHeight(barHeight_)};
  double height = c.maxHeight;
  // With unbounded height, the height is the bar plus the tallest page measured at exactly this
  // width. For example, a bar of 48 with pages 200 and 320 tall gives 368.
  if (!c.hasBoundedHeight()) {
    double tallest = 0;
    for (ControlHost* page : host.childHosts())
      tallest = std::max(tallest, page->measure({width, width, 0, kInfinity}).height());
    height = barHeight_ + tallest;
  }
  return {width, c.constrainHeight(height)};
}

void TabsLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* content = host.content()) content->setSize(size);
  if (QQuickItem* frame = host.childContainer(); frame != &host) frame->setSize(size);
  const QSizeF page(size.width(), std::max(0.0, size.height() - barHeight_));
  const auto& pages = host.childHosts();
  for (size_t k = 0; k < pages.size(); ++k) {
    // This is the offset of page k from the position, in pages. At position 1.5, page 1 has offset
    // -0.5 and page 2 has offset 0.5, so each is half in sight. With no position every offset is
    // 0, but inSight is then false.
    const double offset = position_ ? double(k) - *position_ : 0;
    const bool inSight = hasPages_ && position_ && std::abs(offset) < 1;
    // Pages out of sight are laid out too (where they would be), so that none stays dirty.
    pages[k]->setHidden(!inSight);
    pages[k]->measure(BoxConstraints::tight(page));
    // Each page is shifted by its offset times the page width, mirrored right to left, and sits
    // below the bar.
    pages[k]->arrange(QRectF((rightToLeft_ ? -offset : offset) * page.width(), barHeight_, page.width(), page.height()));
  }
}

}  // namespace dorvo
