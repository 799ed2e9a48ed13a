/*
 * Measures and places menu bars, menu columns and menu entries on ControlHosts. Each arrange
 * measures its children again under the final sizes before placing them, so measure and arrange
 * agree without keeping sizes between passes. The entry layout also drives a sub-menu's column:
 * measure reports the column's size through onMenuSized, and arrange places the column at its own
 * origin.
 */
#include "ui/controls/menus/menu_layouts.h"

#include <algorithm>

#include "ui/layout/control_host.h"

namespace dorvo {

// ---- bar ----------------------------------------------------------------------------------

QSizeF MenuBarLayout::measure(ControlHost& host, const BoxConstraints& c) {
  // Example: two entries 80 and 100 wide make a bar 188 wide, with 4 of padding on each side;
  // under a bounded width the bar takes the full maxWidth instead.
  double width = 2 * kPadding, height = 0;
  for (ControlHost* child : host.childHosts()) {
    // Children get an unbounded width and the bar's maximum height, so each one reports its
    // natural size.
    const QSizeF size = child->measure(BoxConstraints{0, kInfinity, 0, c.maxHeight});
    width += size.width();
    height = std::max(height, size.height());
  }
  return c.constrain(QSizeF(c.hasBoundedWidth() ? c.maxWidth : width, height + 2 * kPadding));
}

void MenuBarLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  if (QQuickItem* skin = host.content()) {
    skin->setPosition(QPointF(0, 0));
    skin->setSize(size);
  }
  const double height = std::max(0.0, size.height() - 2 * kPadding);
  double x = kPadding;
  for (ControlHost* child : host.childHosts()) {
    const QSizeF natural = child->measure(BoxConstraints{0, kInfinity, 0, c.maxHeight});
    // In the second pass, each entry keeps its natural width but is forced to the bar's inner
    // height, so all entries are equally tall.
    const QSizeF placed = child->measure(BoxConstraints::tight(QSizeF(natural.width(), height)));
    child->arrange(QRectF(QPointF(x, kPadding), placed));
    x += placed.width();
  }
}

// ---- menu column --------------------------------------------------------------------------

double MenuColumnLayout::width(ControlHost& host) const {
  // Example: entries 90 and 150 wide give 150; entries all narrower than 112 give 112; the result
  // is capped at 280.
  double widest = kMinWidth;
  for (ControlHost* child : host.childHosts())
    widest = std::max(widest, child->measure(BoxConstraints{0, kMaxWidth, 0, kInfinity}).width());
  return std::min(widest, kMaxWidth);
}

QSizeF MenuColumnLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const double w = width(host);
  double height = 0;
  for (ControlHost* child : host.childHosts())
    height += child->measure(BoxConstraints{w, w, 0, kInfinity}).height();
  return c.constrain(QSizeF(w, height));
}

void MenuColumnLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  double y = 0;
  for (ControlHost* child : host.childHosts()) {
    // Each entry is measured again at the arranged width and stacked from y 0; the column adds no
    // padding of its own.
    const QSizeF placed = child->measure(BoxConstraints{size.width(), size.width(), 0, kInfinity});
    child->arrange(QRectF(QPointF(0, y), placed));
    y += placed.height();
  }
}

// ---- entry --------------------------------------------------------------------------------

bool MenuEntryLayout::setGeometry(const Geometry& geometry) {
  // An equal geometry returns false, so the caller skips marking the host for layout.
  if (geometry == geometry_) return false;
  geometry_ = geometry;
  return true;
}

QSizeF MenuEntryLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const auto& parts = host.childHosts();
  // count leaves out the column, which childrenChanged appends after the parts.
  const int count = std::min<int>(geometry_.parts, int(parts.size()));
  double width = 2 * kPadding + geometry_.endSpace, height = 0;
  for (int i = 0; i < count; ++i) {
    const QSizeF size = parts[size_t(i)]->measure(BoxConstraints{0, kInfinity, 0, kInfinity});
    width += size.width() + (i > 0 ? kGap : 0);
    height = std::max(height, size.height());
  }
  if (column_) {
    // The column is measured with empty constraints on every measure of the entry, so the popup's
    // size is reported again each time.
    const QSizeF menu = column_->measure(BoxConstraints{});
    if (onMenuSized) onMenuSized(menu);
  }
  // Example: parts 24, 80 and 24 wide with endSpace 0 give 24+80+24 plus two gaps of 12 plus 12 of
  // padding on each side, 176 in all; the height is the tallest part plus 16, but at least
  // minHeight.
  return c.constrain(QSizeF(width, std::max(geometry_.minHeight, height + 16)));
}

void MenuEntryLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* skin = host.content()) {
    skin->setPosition(QPointF(0, 0));
    skin->setSize(size);
  }
  const auto& parts = host.childHosts();
  const int count = std::min<int>(geometry_.parts, int(parts.size()));
  // Natural sizes; the label takes what the others leave.
  std::vector<QSizeF> sizes;
  // others holds everything but the label: the padding, endSpace and gaps, plus the widths of the
  // other parts added below.
  double others = 2 * kPadding + geometry_.endSpace + kGap * std::max(0, count - 1);
  for (int i = 0; i < count; ++i) {
    sizes.push_back(parts[size_t(i)]->measure(BoxConstraints{0, kInfinity, 0, kInfinity}));
    if (i != geometry_.labelIndex) others += sizes.back().width();
  }
  double x = kPadding;
  for (int i = 0; i < count; ++i) {
    ControlHost* part = parts[size_t(i)];
    QSizeF s = sizes[size_t(i)];
    // The label is measured again with at most the width the others leave, so a long label is
    // squeezed instead of pushing the trailing part out.
    if (i == geometry_.labelIndex) s = part->measure(BoxConstraints{0, std::max(0.0, size.width() - others), 0, kInfinity});
    // The trailing part is pushed right so that it ends before the padding and the arrow space,
    // but never further left than the row has already reached.
    if (geometry_.trailing && i == count - 1) x = std::max(x, size.width() - kPadding - geometry_.endSpace - s.width());
    part->arrange(QRectF(QPointF(x, (size.height() - s.height()) / 2), s));
    x += s.width() + kGap;
  }
  // The column is placed at its own origin, because the popup item it lives in does the
  // positioning.
  if (column_) column_->arrange(QRectF(QPointF(0, 0), column_->measure(BoxConstraints{})));
}

}  // namespace dorvo
