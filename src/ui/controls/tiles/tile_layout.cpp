/*
 * Computes a list tile's geometry. placeTile takes the children in leading, title, subtitle,
 * trailing order, skipping absent ones. It measures the side parts, gives the texts the width that
 * remains, and takes the row height from the content or TileParams::minHeight, whichever is
 * larger. It also places a square reserve of endReserve for a chevron when no part takes that
 * place. TileLayout calls placeTile once to measure and again to arrange at the final width;
 * setParams reports changes so the caller marks layout only then.
 */
#include "ui/controls/tiles/tile_layout.h"

#include <algorithm>

#include "ui/layout/control_host.h"

namespace dorvo {

// Example: a tile with a subtitle, not dense and not three-line, gives 72 plus densityAdjustment.
double TileParams::minHeight() const {
  const double lines = threeLine ? (dense ? 76 : 88) : hasSubtitle ? (dense ? 64 : 72) : (dense ? 48 : 56);
  return lines + densityAdjustment;
}

namespace {

// Top of a part `height` high beside the texts, in a row `rowHeight` high.
double sideTop(const TileParams& p, double height, double rowHeight, double titleTop, double titleHeight) {
  // Top, bottom and centre positions for a side part; only top and bottom include
  // minVerticalPadding.
  const double top = p.padding.top + p.minVerticalPadding;
  const double bottom = rowHeight - p.padding.bottom - p.minVerticalPadding - height;
  const double centre = p.padding.top + (rowHeight - p.padding.vertical() - height) / 2;
  switch (p.alignment) {
    // ThreeLine alignment pins to the top only for three-line tiles and centres otherwise.
    case TileAlignment::ThreeLine: return p.threeLine ? top : centre;
    case TileAlignment::TitleHeight: return titleTop + std::max(0.0, (titleHeight - height) / 2);
    case TileAlignment::Top: return top;
    case TileAlignment::Center: return centre;
    case TileAlignment::Bottom: return bottom;
  }
  return centre;
}

}  // namespace

TilePlacement placeTile(const TileParams& p, const std::vector<ControlHost*>& children, double maxWidth) {
  size_t next = 0;
  // A slot consumes the next child only when its flag is set, so the flags must describe the
  // children in this order.
  auto take = [&](bool present) { return present && next < children.size() ? children[next++] : nullptr; };
  ControlHost* leading = take(p.hasLeading);
  ControlHost* title = take(p.hasTitle);
  ControlHost* subtitle = take(p.hasSubtitle);
  ControlHost* trailing = take(p.hasTrailing);

  const bool bounded = std::isfinite(maxWidth);
  const double inner = bounded ? std::max(0.0, maxWidth - p.padding.horizontal()) : kInfinity;
  const QSizeF leadingSize = leading ? leading->measure(BoxConstraints::loose({inner, kInfinity})) : QSizeF();
  const QSizeF trailingSize = trailing ? trailing->measure(BoxConstraints::loose({inner, kInfinity})) : QSizeF();
  const bool reserveAtStart = p.reserveAtStart && !leading && p.endReserve > 0;
  const double startWidth = leading ? leadingSize.width() : reserveAtStart ? p.endReserve : -1;
  // A startWidth of -1 means nothing at the start, which takes no space. Example: leading width
  // 24, minLeadingWidth 40, horizontalGap 16 gives a start of 56.
  const double start = startWidth >= 0 ? std::max(startWidth, p.minLeadingWidth) + p.horizontalGap : 0;
  const double endWidth = trailing ? trailingSize.width() : reserveAtStart ? 0 : p.endReserve;
  const double end = endWidth > 0 ? endWidth + p.horizontalGap : 0;
  // Example: maxWidth 360, horizontal padding 32, start 56, end 40 leaves 232 for the texts; it
  // never goes below 0.
  const double textMax = bounded ? std::max(0.0, inner - start - end) : kInfinity;
  const QSizeF titleSize = title ? title->measure(BoxConstraints::loose({textMax, kInfinity})) : QSizeF();
  const QSizeF subtitleSize = subtitle ? subtitle->measure(BoxConstraints::loose({textMax, kInfinity})) : QSizeF();
  const double textHeight = titleSize.height() + subtitleSize.height();
  const double textWidth = std::max(titleSize.width(), subtitleSize.width());

  const double content = std::max({textHeight, leadingSize.height(), trailingSize.height()});
  // Example: content 40, minVerticalPadding 8, minHeight 56 and no vertical padding give a height
  // of 56.
  const double height =
      std::max(p.minHeight(), content + 2 * p.minVerticalPadding) + p.padding.vertical();
  // Without a width bound, the tile is as wide as its padding plus parts plus the widest text.
  const double width = bounded ? maxWidth : p.padding.horizontal() + start + textWidth + end;

  TilePlacement out;
  out.size = {width, height};
  // Along the row from the start side; mirrored for right-to-left text.
  auto at = [&](double x, double y, QSizeF s) {
    // In right-to-left layouts, x counts from the right edge.
    const double left = p.rightToLeft ? width - x - s.width() : x;
    return QRectF(QPointF(left, y), s);
  };
  const double textLeft = p.padding.left + start;
  // Three-line tiles with ThreeLine alignment put the texts at the top; all other cases centre
  // them.
  const double textTop = p.threeLine && p.alignment == TileAlignment::ThreeLine
                             ? p.padding.top + p.minVerticalPadding
                             : p.padding.top + (height - p.padding.vertical() - textHeight) / 2;
  const double textAvailable = bounded ? textMax : textWidth;
  if (leading) out.rects.push_back(at(p.padding.left, sideTop(p, leadingSize.height(), height, textTop, titleSize.height()), leadingSize));
  if (title) out.rects.push_back(at(textLeft, textTop, {std::min(titleSize.width(), textAvailable), titleSize.height()}));
  if (subtitle)
    out.rects.push_back(at(textLeft, textTop + titleSize.height(), {std::min(subtitleSize.width(), textAvailable), subtitleSize.height()}));
  const double endLeft = width - p.padding.right - endWidth;
  if (trailing) out.rects.push_back(at(endLeft, sideTop(p, trailingSize.height(), height, textTop, titleSize.height()), trailingSize));
  const QSizeF slot(p.endReserve, p.endReserve);
  // The reserve goes at the start only when reserveAtStart held, and at the end only when there is
  // no trailing part.
  if (reserveAtStart) out.reserve = at(p.padding.left, sideTop(p, slot.height(), height, textTop, titleSize.height()), slot);
  else if (!trailing && p.endReserve > 0) out.reserve = at(endLeft, sideTop(p, slot.height(), height, textTop, titleSize.height()), slot);
  return out;
}

bool TileLayout::setParams(const TileParams& params) {
  if (params == params_) return false;
  params_ = params;
  return true;
}

QSizeF TileLayout::measure(ControlHost& host, const BoxConstraints& c) {
  return c.constrain(placeTile(params_, host.childHosts(), c.maxWidth).size);
}

void TileLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  const TilePlacement placed = placeTile(params_, host.childHosts(), size.width());
  const auto& children = host.childHosts();
  for (size_t i = 0; i < children.size(); ++i)
    children[i]->arrange(i < placed.rects.size() ? placed.rects[i] : QRectF());
  if (host.content()) host.content()->setSize(size);
}

}  // namespace dorvo
