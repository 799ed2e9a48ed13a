/*
 * Lays out an alert dialog's child hosts as a column of optional icon, title and content rows,
 * followed by a run of actions. Hosts are taken by position: rowsOf claims the first ones for the
 * parts that are present, and actionsOf takes the last parts_.actions hosts. measure chooses a
 * width from the widest part and, when the column is taller than allowed, records a squeezed
 * content height in contentHeight_. arrange depends on that measure pass: it re-measures the rows
 * with the recorded height, then places the actions in an aligned row or stacks them in a column.
 */
#include "ui/controls/overlays/dialog_layout.h"

#include <algorithm>

#include "ui/layout/control_host.h"

namespace dorvo {

// Returns whether anything changed, so the caller can ask for a relayout only then.
bool DialogLayout::setParts(const DialogParts& parts) {
  if (parts == parts_) return false;
  parts_ = parts;
  return true;
}

// Hosts are claimed in order for icon, title and content; a missing part claims none, and the
// index stops at the end, so fewer hosts give fewer rows. The title is centred only when the icon
// part is set.
std::vector<DialogLayout::Row> DialogLayout::rowsOf(ControlHost& host) const {
  const auto& hosts = host.childHosts();
  std::vector<Row> rows;
  size_t i = 0;
  auto take = [&](bool present, const EdgeInsets& padding, bool centred) {
    if (present && i < hosts.size()) rows.push_back({hosts[i++], padding, centred});
  };
  take(parts_.icon, parts_.iconPadding, true);
  take(parts_.title, parts_.titlePadding, parts_.icon);
  take(parts_.content, parts_.contentPadding, false);
  return rows;
}

std::vector<ControlHost*> DialogLayout::actionsOf(ControlHost& host) const {
  const auto& hosts = host.childHosts();
  // Takes the last `actions` hosts, clamped to between 0 and the host count; with 3 hosts and
  // actions 5, all 3 are returned.
  const size_t n = std::min<size_t>(size_t(std::max(parts_.actions, 0)), hosts.size());
  return {hosts.end() - long(n), hosts.end()};
}

QSizeF DialogLayout::actionsSize(ControlHost& host, double inner, bool* fits) const {
  // Both arrangements are summed in one pass. For example, actions 100 and 120 wide with spacing 8
  // make a row 228 wide; when inner is 200 the row does not fit, and the column (120 wide, heights
  // plus overflowSpacing) is returned instead.
  double rowWidth = 0, rowHeight = 0, columnWidth = 0, columnHeight = 0;
  const auto actions = actionsOf(host);
  for (size_t i = 0; i < actions.size(); ++i) {
    const QSizeF s = actions[i]->measure(BoxConstraints::loose(QSizeF(inner, kInfinity)));
    rowWidth += s.width() + (i ? parts_.actionSpacing : 0);
    rowHeight = std::max(rowHeight, s.height());
    columnWidth = std::max(columnWidth, s.width());
    columnHeight += s.height() + (i ? parts_.overflowSpacing : 0);
  }
  *fits = rowWidth <= inner;
  return *fits ? QSizeF(rowWidth, rowHeight) : QSizeF(columnWidth, columnHeight);
}

QSizeF DialogLayout::measure(ControlHost& host, const BoxConstraints& c) {
  // An unbounded width falls back to 560.
  const double maxWidth = c.hasBoundedWidth() ? c.maxWidth : 560;
  const auto rows = rowsOf(host);
  // The widest part decides the width.
  double width = std::min(kMinWidth, maxWidth);
  // The starting width of kMinWidth (or maxWidth, if smaller) is the floor; each row is measured
  // in the width left after its padding.
  for (const Row& r : rows) {
    const QSizeF s = r.host->measure(BoxConstraints::loose(QSizeF(maxWidth - r.padding.horizontal(), kInfinity)));
    width = std::max(width, s.width() + r.padding.horizontal());
  }
  bool fits = true;
  const EdgeInsets& ap = parts_.actionsPadding;
  if (parts_.actions > 0) {
    const QSizeF a = actionsSize(host, maxWidth - ap.horizontal(), &fits);
    width = std::max(width, a.width() + ap.horizontal());
  }
  // The width is capped at maxWidth, then fitted to the constraints.
  width = c.constrainWidth(std::min(width, maxWidth));
  // Heights at that width; an overlong dialog squeezes its content.
  double height = 0;
  double contentNatural = 0;
  // rowsOf adds content last, so when the content part is set the last row is the content.
  ControlHost* content = parts_.content && !rows.empty() ? rows.back().host : nullptr;
  for (const Row& r : rows) {
    // Rows are measured again at the final width, which can be narrower than in the first pass, so
    // their heights can grow.
    const QSizeF s = r.host->measure(BoxConstraints::loose(QSizeF(width - r.padding.horizontal(), kInfinity)));
    if (r.host == content) contentNatural = s.height();
    height += s.height() + r.padding.vertical();
  }
  // The actions are re-measured at the final width, which can switch them from a row to a column.
  if (parts_.actions > 0) height += actionsSize(host, width - ap.horizontal(), &fits).height() + ap.vertical();
  // Reset on every measure, so a dialog that now fits drops an earlier squeeze.
  contentHeight_ = -1;
  // Only the content shrinks, by the overflow. For example, content 500 in a column of 900 with
  // maxHeight 700 gets 300; it never goes below 0, and the height becomes maxHeight either way.
  if (content && c.hasBoundedHeight() && height > c.maxHeight) {
    contentHeight_ = std::max(0.0, contentNatural - (height - c.maxHeight));
    const EdgeInsets& cp = parts_.contentPadding;
    content->measure(BoxConstraints{0, width - cp.horizontal(), 0, contentHeight_});
    height = c.maxHeight;
  }
  return c.constrain(QSizeF(width, height));
}

void DialogLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* surface = host.content()) surface->setSize(size);
  double y = 0;
  const double width = size.width();
  const auto rows = rowsOf(host);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const double inner = width - r.padding.horizontal();
    // Only the last row, the content, takes the recorded squeezed height; every other row keeps
    // its natural size.
    const bool squeezed = contentHeight_ >= 0 && parts_.content && i + 1 == rows.size();
    const BoxConstraints c = squeezed ? BoxConstraints{0, inner, 0, contentHeight_}
                                      : BoxConstraints::loose(QSizeF(inner, kInfinity));
    const QSizeF s = r.host->measure(c);
    // Centred rows are centred in the padded width; other rows start at the left padding, or in
    // right-to-left end at the right padding.
    double x = r.padding.left;
    if (r.centred) x += (inner - s.width()) / 2;
    else if (parts_.rightToLeft) x = width - r.padding.right - s.width();
    r.host->arrange(QRectF(QPointF(x, y + r.padding.top), s));
    y += s.height() + r.padding.vertical();
  }
  if (parts_.actions <= 0) return;
  const EdgeInsets& ap = parts_.actionsPadding;
  const double inner = width - ap.horizontal();
  bool fits = true;
  // Recomputed at the final width, because measure may have run with different constraints.
  const QSizeF all = actionsSize(host, inner, &fits);
  const auto actions = actionsOf(host);
  y += ap.top;
  const size_t n = actions.size();
  // Row: placed by the alignment (start..end in reading order); column: each at the end.
  double free = inner - all.width(), gap = parts_.actionSpacing, x = 0;
  // Alignment applies only to a row, spreading the free space. For example, inner 300 with actions
  // 100 and 80 and spacing 8 leaves 112 free: SpaceBetween makes the gap 120, and Center starts at
  // 56.
  if (fits) {
    switch (parts_.actionsAlignment) {
      case MainAxisAlignment::Start: break;
      case MainAxisAlignment::End: x = free; break;
      case MainAxisAlignment::Center: x = free / 2; break;
      case MainAxisAlignment::SpaceBetween: gap += n > 1 ? free / double(n - 1) : 0; break;
      case MainAxisAlignment::SpaceAround: gap += free / double(n); x = free / double(n) / 2; break;
      case MainAxisAlignment::SpaceEvenly: gap += free / double(n + 1); x = free / double(n + 1); break;
    }
  }
  for (ControlHost* a : actions) {
    const QSizeF s = a->measuredSize();
    if (fits) {
      // In right-to-left the running offset counts from the right edge, so the first action ends
      // up rightmost.
      const double left = parts_.rightToLeft ? inner - x - s.width() : x;
      // Each action is centred vertically within the row's tallest height.
      a->arrange(QRectF(QPointF(ap.left + left, y + (all.height() - s.height()) / 2), s));
      x += s.width() + gap;
    } else {
      // Stacked actions sit flush right, or flush left in right-to-left, one under the other.
      const double left = parts_.rightToLeft ? 0 : inner - s.width();
      a->arrange(QRectF(QPointF(ap.left + left, y), s));
      y += s.height() + parts_.overflowSpacing;
    }
  }
}

}  // namespace dorvo
