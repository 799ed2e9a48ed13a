/*
 * NavigationLayout lays out a navigation control's child hosts as a bar, a rail or a drawer,
 * chosen by params_.kind. setParams and setSlots store new values and report whether anything
 * changed. measure and arrange both call place, which measures the children and returns the
 * control's size and one rectangle per child. arrange places again under tight constraints of the
 * final size, so children are measured again before being arranged by index.
 */
#include "ui/controls/navigation/navigation_layouts.h"

#include <algorithm>

#include "ui/layout/control_host.h"

namespace dorvo {

// Returns false for equal params, so the owner skips markNeedsLayout.
bool NavigationLayout::setParams(const NavigationLayoutParams& params) {
  if (params == params_) return false;
  params_ = params;
  return true;
}

bool NavigationLayout::setSlots(std::vector<NavigationSlot> slots) {
  if (slots == slots_) return false;
  slots_ = std::move(slots);
  return true;
}

QSizeF NavigationLayout::measure(ControlHost& host, const BoxConstraints& constraints) {
  return place(host, constraints).size;
}

void NavigationLayout::arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) {
  // The content item (the surface) covers the whole area.
  if (QQuickItem* content = host.content()) content->setSize(size);
  const Placement placement = place(host, BoxConstraints::tight(size));
  const auto& children = host.childHosts();
  // Rectangles pair with child hosts by index; children past the last rectangle are not arranged.
  // The incoming constraints are replaced by the tight size.
  for (size_t i = 0; i < children.size() && i < placement.rects.size(); ++i) children[i]->arrange(placement.rects[i]);
  (void)constraints;
}

NavigationLayout::Placement NavigationLayout::place(ControlHost& host, const BoxConstraints& constraints) {
  switch (params_.kind) {
    case NavigationLayoutParams::Kind::Bar: return placeBar(host, constraints);
    case NavigationLayoutParams::Kind::Rail: return placeRail(host, constraints);
    case NavigationLayoutParams::Kind::Drawer: return placeDrawer(host, constraints);
  }
  // Reached only for a kind outside the enum; it gives an empty placement.
  return {};
}

// Height is extent constrained. With unbounded width, the natural width is the sum of each child's
// width at that height; otherwise the width is the maximum. The width is then split equally: 400
// wide with 4 children gives each 100, and right to left child 0 goes to x = 300.
NavigationLayout::Placement NavigationLayout::placeBar(ControlHost& host, const BoxConstraints& constraints) {
  const auto& children = host.childHosts();
  const double height = constraints.constrainHeight(params_.extent);
  double natural = 0;
  if (!constraints.hasBoundedWidth())
    for (ControlHost* child : children) natural += child->measure({0, kInfinity, height, height}).width();
  const double width = constraints.constrainWidth(constraints.hasBoundedWidth() ? constraints.maxWidth : natural);
  Placement p{{width, height}, {}};
  // Guards against dividing by zero with no children.
  const double each = children.empty() ? 0 : width / double(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->measure(BoxConstraints::tight({each, height}));
    const size_t at = params_.rightToLeft ? children.size() - 1 - i : i;
    p.rects.emplace_back(each * double(at), 0, each, height);
  }
  return p;
}

NavigationLayout::Placement NavigationLayout::placeRail(ControlHost& host, const BoxConstraints& constraints) {
  const auto& children = host.childHosts();
  const double width = constraints.constrainWidth(params_.extent);
  constexpr double kTopGap = 8;  // above the leading child and the destinations
  std::vector<QSizeF> sizes;
  double leading = 0, group = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    const bool destination = slotOf(i) == NavigationSlot::Destination;
    // Destinations are forced to the full rail width; other children may be narrower and are
    // centred.
    const BoxConstraints c = destination ? BoxConstraints{width, width, 0, kInfinity} : BoxConstraints{0, width, 0, kInfinity};
    sizes.push_back(children[i]->measure(c));
    (slotOf(i) == NavigationSlot::Leading ? leading : group) += sizes.back().height();
  }
  // With a 56-high leading child, top = 8 + 56 + 8 = 72; without one, it is 8.
  const double top = kTopGap + (leading > 0 ? leading + kTopGap : 0);
  const double natural = top + group + kTopGap;
  const double height = constraints.constrainHeight(constraints.hasBoundedHeight() ? constraints.maxHeight : natural);
  const double free = std::max(0.0, height - natural);
  // Alignment -1 puts the group at top, 0 at top + free/2, 1 at top + free. With height 500 and
  // natural 300, free is 200, so alignment 0 starts the group 100 lower.
  double y = top + free * (std::clamp(params_.groupAlignment, -1.0, 1.0) + 1) / 2;
  Placement p{{width, height}, {}};
  for (size_t i = 0; i < children.size(); ++i) {
    const QSizeF s = sizes[i];
    if (slotOf(i) == NavigationSlot::Leading) {
      // The leading child stays at the top gap, not shifted by the alignment.
      p.rects.emplace_back((width - s.width()) / 2, kTopGap, s.width(), s.height());
      continue;
    }
    const double x = slotOf(i) == NavigationSlot::Destination ? 0 : (width - s.width()) / 2;
    p.rects.emplace_back(x, y, s.width(), s.height());
    y += s.height();
  }
  return p;
}

NavigationLayout::Placement NavigationLayout::placeDrawer(ControlHost& host, const BoxConstraints& constraints) {
  const auto& children = host.childHosts();
  const EdgeInsets& pad = params_.padding;
  // The min with maxWidth keeps the drawer within the offered width even when extent is larger.
  const double width = constraints.constrainWidth(std::min(params_.extent, constraints.maxWidth));
  // Clamped so padding wider than the drawer gives zero, not a negative width.
  const double inner = std::max(0.0, width - pad.left - pad.right);
  std::vector<QSizeF> sizes;
  double natural = pad.top + pad.bottom;
  for (size_t i = 0; i < children.size(); ++i) {
    const bool destination = slotOf(i) == NavigationSlot::Destination;
    // Destinations are exactly inner by tileHeight; other items span inner width at their own
    // height.
    sizes.push_back(children[i]->measure(destination ? BoxConstraints::tight({inner, params_.tileHeight})
                                                     : BoxConstraints{inner, inner, 0, kInfinity}));
    natural += sizes.back().height();
  }
  // The height is the content's natural height, constrained.
  const double height = constraints.constrainHeight(natural);
  Placement p{{width, height}, {}};
  double y = pad.top;
  for (const QSizeF& s : sizes) {
    // Right to left, the x offset is the right padding, which mirrors the insets for items that
    // fill the inner width.
    p.rects.emplace_back(params_.rightToLeft ? pad.right : pad.left, y, s.width(), s.height());
    y += s.height();
  }
  return p;
}

}  // namespace dorvo
