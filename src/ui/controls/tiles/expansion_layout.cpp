/*
 * Computes one Placement for a header and its body, used both to measure and to arrange. place()
 * works from maxWidth alone. A panel header or a tile row gives the header box, body children are
 * measured into a padded column under it, and the body's height is scaled by the opened fraction.
 * measure() constrains that size. arrange() recomputes it at the given width, places every child,
 * hides and clips the body as needed, and reports the header and chevron boxes.
 */
#include "ui/controls/tiles/expansion_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/layout/control_host.h"

namespace dorvo {

bool ExpansionLayout::setParams(const ExpansionParams& params) {
  // Returns whether anything changed, so callers can skip relayout when the params are equal.
  if (params == params_) return false;
  params_ = params;
  return true;
}

ExpansionLayout::Placement ExpansionLayout::place(ControlHost& host, double maxWidth) const {
  const ExpansionParams& p = params_;
  const auto& children = host.childHosts();
  // With fewer children than the header expects, the header takes what exists, and every child
  // after the header is body.
  const size_t headerCount = std::min(children.size(), size_t(p.headerCount()));
  const bool bounded = std::isfinite(maxWidth);
  Placement out;
  if (p.panelHeader) {
    // A panel's header: its child at the start, the button at the end, margins while open.
    const EdgeInsets m = p.panelHeaderMargin;
    // Margins scale with opened; for example, a top margin of 16 at half open adds 8.
    const double mt = m.top * p.opened, mb = m.bottom * p.opened;
    // The child leaves room for the button. Unbounded, the child keeps its natural width and the
    // header is that width plus the button.
    const double inner = bounded ? std::max(0.0, maxWidth - p.panelButtonWidth) : kInfinity;
    const QSizeF s = headerCount ? children[0]->measure(BoxConstraints::loose({inner, kInfinity})) : QSizeF();
    const double height = std::max(p.panelHeaderMinHeight, s.height()) + mt + mb;
    const double width = bounded ? maxWidth : s.width() + p.panelButtonWidth;
    out.header = QRectF(0, 0, width, height);
    // The child is centred vertically between the scaled margins.
    if (headerCount) out.rects.push_back(QRectF(0, mt + (height - mt - mb - s.height()) / 2, bounded ? inner : s.width(), s.height()));
    // A 48-square box starting 4 in from the button's room, centred vertically. With the default
    // 56 button and width 300 it starts at x 248.
    out.chevron = QRectF(width - p.panelButtonWidth + 4, (height - 48) / 2, 48, 48);
  } else {
    std::vector<ControlHost*> row(children.begin(), children.begin() + long(headerCount));
    TilePlacement tile = placeTile(p.header, row, maxWidth);
    out.header = QRectF(QPointF(), tile.size);
    out.rects = std::move(tile.rects);
    out.chevron = tile.reserve;
  }
  // The body: a column under the header.
  const EdgeInsets& pad = p.bodyPadding;
  const double bodyMax = bounded ? std::max(0.0, out.header.width() - pad.horizontal()) : kInfinity;
  // Stretch needs a bounded width. Unbounded, the children get loose constraints and, matching
  // neither Center nor End, sit at the start.
  const bool stretch = p.bodyAlignment == CrossAxisAlignment::Stretch && bounded;
  double y = pad.top, bodyWidth = 0;
  std::vector<QSizeF> sizes;
  for (size_t i = headerCount; i < children.size(); ++i) {
    const BoxConstraints c = stretch ? BoxConstraints{bodyMax, bodyMax, 0, kInfinity}
                                     : BoxConstraints::loose({bodyMax, kInfinity});
    sizes.push_back(children[i]->measure(c));
    bodyWidth = std::max(bodyWidth, sizes.back().width());
  }
  // Bounded, children align within the full padded width. Unbounded, they align within the widest
  // body child.
  const double columnWidth = bounded ? bodyMax : bodyWidth;
  for (const QSizeF& s : sizes) {
    double x = pad.left;
    if (p.bodyAlignment == CrossAxisAlignment::Center) x += (columnWidth - s.width()) / 2;
    else if (p.bodyAlignment == CrossAxisAlignment::End) x += columnWidth - s.width();
    out.rects.push_back(QRectF(x, out.header.height() + y, s.width(), s.height()));
    y += s.height();
  }
  // No body children means no padding either. For example, children of 20 and 30 with padding 8 on
  // each side give 66, and half open adds 33.
  const double body = sizes.empty() ? 0 : y + pad.bottom;
  const double width = bounded ? out.header.width() : std::max(out.header.width(), bodyWidth + pad.horizontal());
  out.size = {width, out.header.height() + body * p.opened};
  return out;
}

QSizeF ExpansionLayout::measure(ControlHost& host, const BoxConstraints& c) {
  return c.constrain(place(host, c.maxWidth).size);
}

void ExpansionLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  const Placement placed = place(host, size.width());
  const auto& children = host.childHosts();
  const size_t headerCount = std::min(children.size(), size_t(params_.headerCount()));
  for (size_t i = 0; i < children.size(); ++i) {
    ControlHost* child = children[i];
    // A child with no rect, for example when a tile row placed fewer, gets an empty box.
    child->arrange(i < placed.rects.size() ? placed.rects[i] : QRectF());
    // A closed body is not drawn and takes no focus.
    if (i >= headerCount) child->setHidden(params_.opened <= 0);
  }
  // The body is cut at the host's edge while it moves.
  host.setClip(params_.opened > 0 && params_.opened < 1);
  // A tile's surface is its header; a panel's surface is the whole panel.
  if (QQuickItem* content = host.content())
    content->setSize(params_.panelHeader ? size : QSizeF(size.width(), placed.header.height()));
  // Fires after all children are arranged and the content is sized.
  if (arranged_) arranged_(placed.header, placed.chevron);
}

}  // namespace dorvo
