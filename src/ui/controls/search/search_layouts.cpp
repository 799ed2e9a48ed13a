/*
 * Lays out the search bar and its view. Both use placeParts, which puts an optional leading part
 * at the start and the trailing parts right to left from the end, each centred vertically, and
 * returns how far the text must stay from each edge. The bar measures the view in the same pass,
 * with the room its viewRoom callback gives, and reports the size through onViewSized. The view
 * stacks a header, a 1 px divider and the list, which is its last child host.
 */
#include "ui/controls/search/search_layouts.h"

#include <algorithm>

#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

constexpr double kGap = 8;           // around the parts, and between text and parts
constexpr double kGlyphArea = 56;    // the skin's own leading glyph or back arrow, with its gaps
constexpr double kTextEnd = 16;      // after the text when there is no trailing part

QSizeF natural(ControlHost* part, double maxHeight) { return part->measure(BoxConstraints{0, kInfinity, 0, maxHeight}); }

// Places the leading part (when `parts` has one) and the trailing parts in a band of `size`
// `inset` from its sides; returns where the text between them goes.
TextArea placeParts(const std::vector<ControlHost*>& hosts, const SearchParts& parts, QSizeF size, double inset) {
  // Used when no part is present: 56 on the left for the skin's own glyph, 16 on the right.
  TextArea area{kGlyphArea, kTextEnd};
  size_t at = 0;
  if (parts.leading && at < hosts.size()) {
    const QSizeF s = natural(hosts[at], size.height());
    // For example, with inset 8 and a leading part 40 wide, area.left = 8 + 40 + 8 = 56.
    hosts[at++]->arrange(QRectF(QPointF(inset, (size.height() - s.height()) / 2), s));
    area.left = inset + s.width() + kGap;
  }
  double x = size.width() - inset;
  // Trailing parts are placed right to left with no gap between them; the loop stops early when
  // there are fewer hosts than the count.
  for (int i = 0; i < parts.trailing && at + size_t(i) < hosts.size(); ++i) {
    ControlHost* part = hosts[at + size_t(i)];
    const QSizeF s = natural(part, size.height());
    x -= s.width();
    part->arrange(QRectF(QPointF(x, (size.height() - s.height()) / 2), s));
  }
  // For example, width 360, inset 8 and two parts 48 wide leave x at 360 − 8 − 96 = 256, so
  // area.right = 360 − 256 + 8 = 112.
  if (parts.trailing > 0) area.right = size.width() - x + kGap;
  return area;
}

double tallestPart(const std::vector<ControlHost*>& hosts, const SearchParts& parts) {
  double tallest = 0;
  // Only the leading and trailing hosts are counted, not the view or list appended after them.
  const size_t count = std::min(hosts.size(), size_t(parts.trailing + (parts.leading ? 1 : 0)));
  for (size_t i = 0; i < count; ++i) tallest = std::max(tallest, natural(hosts[i], kInfinity).height());
  return tallest;
}

}  // namespace

// ---- bar ----------------------------------------------------------------------------------

bool SearchBarLayout::setParts(const SearchParts& parts) {
  if (parts == parts_) return false;
  parts_ = parts;
  return true;
}

QSizeF SearchBarLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const double width = c.hasBoundedWidth() ? c.maxWidth : kUnboundedWidth;
  // At least 56 tall, or as tall as the tallest part, then fitted to the constraints.
  const QSizeF size = c.constrain(QSizeF(width, std::max(kHeight, tallestPart(host.childHosts(), parts_))));
  if (view_ && viewRoom) {
    const ViewRoom room = viewRoom();
    // The view takes exactly room.width; a full-screen view has its height fixed at
    // room.maxHeight, otherwise it may be anything from 0 up to it.
    const QSizeF view = view_->measure(BoxConstraints{room.width, room.width, room.fills ? room.maxHeight : 0, room.maxHeight});
    if (onViewSized) onViewSized(view);
  }
  return size;
}

void SearchBarLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* skin = host.content()) {
    skin->setPosition(QPointF(0, 0));
    skin->setSize(size);
  }
  const TextArea area = placeParts(host.childHosts(), parts_, size, kGap);
  if (onTextArea) onTextArea(area);
  // Placed at (0, 0) of its parent at the size measured above.
  if (view_) view_->arrange(QRectF(QPointF(0, 0), view_->measuredSize()));
}

// ---- view ---------------------------------------------------------------------------------

bool SearchViewLayout::setParts(const SearchParts& parts, double headerHeight) {
  if (parts == parts_ && headerHeight == headerHeight_) return false;
  parts_ = parts;
  headerHeight_ = headerHeight;
  return true;
}

ControlHost* SearchViewLayout::list(ControlHost& host) const {
  return host.childHosts().empty() ? nullptr : host.childHosts().back();
}

QSizeF SearchViewLayout::measure(ControlHost& host, const BoxConstraints& c) {
  const double width = c.hasBoundedWidth() ? c.maxWidth : SearchBarLayout::kUnboundedWidth;
  // The extra 1 is the divider under the header.
  const double header = headerHeight_ + 1;
  double height = header;
  if (ControlHost* l = list(host))
    height += l->measure(BoxConstraints{width, width, 0, std::max(0.0, c.maxHeight - header)}).height();
  return c.constrain(QSizeF(width, height));
}

void SearchViewLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  // The header parts sit 4 in from the view's sides, in a band headerHeight tall.
  const TextArea area = placeParts(host.childHosts(), parts_, QSizeF(size.width(), headerHeight_), 4);
  if (onFieldArea) onFieldArea(area);
  const double top = headerHeight_ + 1;
  if (ControlHost* l = list(host)) {
    const QSizeF room(size.width(), std::max(0.0, size.height() - top));
    // Measured again with tight constraints so the list fills exactly what is left under the
    // divider, whatever it asked for in measure.
    l->measure(BoxConstraints::tight(room));
    l->arrange(QRectF(QPointF(0, top), room));
  }
}

}  // namespace dorvo
