/*
 * Sizes and positions the parts of a scaffold. measure fills bounded space and adds up the natural
 * heights of the bars and the body only when the height is unbounded. arrange runs in a fixed
 * order: overlays, app bar, bottom bar, the body between the bars, the button, the scrim and then
 * the two drawers. The z values it sets stack the bars and button at 1, the scrim at 1.5 and the
 * drawers at 2. The result is stored as the geometry and passed to onArranged.
 */
#include "ui/controls/navigation/scaffold_layout.h"

#include <algorithm>
#include <cmath>

namespace dorvo {
namespace {

// A finite extent for an axis that may be unbounded: the natural one.
double bounded(double max, double natural) { return std::isfinite(max) ? max : natural; }

}  // namespace

// Measured at the exact width with an unbounded height; a missing bar contributes 0.
double ScaffoldLayout::barHeight(ControlHost* bar, double width) const {
  return bar ? bar->measure(BoxConstraints{width, width, 0, kInfinity}).height() : 0;
}

QSizeF ScaffoldLayout::measure(ControlHost&, const BoxConstraints& c) {
  // A view fills what it is given; a pagelet in an unbounded column takes its natural height.
  const double width = bounded(c.maxWidth, c.minWidth);
  if (std::isfinite(c.maxHeight)) return c.constrain(QSizeF(width, c.maxHeight));
  // For example, at width 400 an app bar of 64, a bottom bar of 80 and a body of 500 give a
  // natural height of 644, before the constraints apply.
  double natural = barHeight(parts_.appBar, width) + barHeight(parts_.bottomBar, width);
  if (parts_.body) natural += parts_.body->measure(BoxConstraints{width, width, 0, kInfinity}).height();
  return c.constrain(QSizeF(width, natural));
}

QRectF ScaffoldLayout::openDrawerRect(DrawerSide side, QSizeF size) const {
  // For example, a width of 390 gives min(360, 334) = 334, and a width of 40 gives 0.
  const double width = std::max(0.0, std::min(kDrawerMaxWidth, size.width() - kDrawerEdgeGap));
  // The start side is the left edge unless the direction is right-to-left, and the end side is the
  // opposite edge.
  const bool atLeft = (side == DrawerSide::Start) != rightToLeft_;
  return {atLeft ? 0 : size.width() - width, 0, width, size.height()};
}

void ScaffoldLayout::placeDrawer(DrawerSide side, QSizeF size) {
  ControlHost* drawer = parts_.drawers[size_t(side)];
  if (!drawer) return;
  const double progress = progress_[size_t(side)];
  // At progress 0 the drawer is hidden, though it is still placed.
  drawer->setHidden(progress <= 0);
  QRectF rect = openDrawerRect(side, size);
  const bool atLeft = (side == DrawerSide::Start) != rightToLeft_;
  // Slid out by the part not yet shown.
  rect.translate((atLeft ? -1 : 1) * rect.width() * (1 - progress), 0);
  // Above the scrim at 1.5.
  drawer->setZ(2);
  // The drawer is measured tightly to the open rectangle, so its size does not change while it
  // slides.
  drawer->measure(BoxConstraints::tight(rect.size()));
  drawer->arrange(rect);
}

void ScaffoldLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  // The background content item covers the whole scaffold.
  if (QQuickItem* content = host.content()) content->setSize(size);
  ScaffoldGeometry g;
  g.size = size;
  const double w = size.width();
  for (ControlHost* overlay : parts_.overlays) {
    // Overlays are measured loosely and placed at their measured size at the origin.
    overlay->measure(BoxConstraints::loose(size));
    overlay->arrange(QRectF(QPointF(), overlay->measuredSize()));
  }
  if (parts_.appBar) {
    g.appBar = QRectF(0, 0, w, barHeight(parts_.appBar, w));
    parts_.appBar->arrange(g.appBar);
    parts_.appBar->setZ(1);  // over the body's content that scrolls under it
  }
  if (parts_.bottomBar) {
    const double h = barHeight(parts_.bottomBar, w);
    g.bottomBar = QRectF(0, size.height() - h, w, h);
    parts_.bottomBar->arrange(g.bottomBar);
  }
  // Without an app bar, g.appBar stays an empty rectangle whose bottom is 0, so the body starts at
  // the top.
  const double bodyBottom = parts_.bottomBar ? g.bottomBar.top() : size.height();
  g.body = QRectF(0, g.appBar.bottom(), w, std::max(0.0, bodyBottom - g.appBar.bottom()));
  if (parts_.body) {
    parts_.body->measure(BoxConstraints::tight(g.body.size()));
    parts_.body->arrange(g.body);
  }
  if (parts_.fab) {
    // The button is measured loosely within the whole scaffold.
    const QSizeF fabSize = parts_.fab->measure(BoxConstraints{0, w, 0, size.height()});
    FabFrame frame{size, g.appBar.bottom(), std::nullopt, rightToLeft_};
    if (parts_.bottomBar) frame.bottomBar = g.bottomBar;
    g.fab = fabRect(fab_, fabSize, frame);
    // A button counts as docked only when a bottom bar exists to dock into.
    g.fabDocked = parts_.bottomBar && isDocked(fab_);
    parts_.fab->arrange(g.fab);
    parts_.fab->setZ(1);
  }
  if (scrim_) {
    scrim_->setSize(size);
    scrim_->setZ(1.5);  // over the bars and the button, under the drawers
  }
  placeDrawer(DrawerSide::Start, size);
  placeDrawer(DrawerSide::End, size);
  geometry_ = g;
  // Reported after every part has been placed, so the callback sees the final rectangles.
  if (onArranged) onArranged(g);
}

}  // namespace dorvo
