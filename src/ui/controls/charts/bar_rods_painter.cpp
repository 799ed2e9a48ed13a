/*
 * Paints bar rods in two passes over the groups and rods that both the data and the geometry have.
 * The first pass paints each background rod that has both background data and a background
 * rectangle. The second fills each rod, draws its stack items clipped to the rod's rounded shape,
 * then strokes the rod's border side. `fill` paints either a gradient image clipped to a path or a
 * solid colour, and `stroke` draws a border side clipped to its path. Painting all backgrounds
 * first keeps every rod above every background, not only above its own.
 */
#include "ui/controls/charts/bar_rods_painter.h"

#include <QPainterPath>
#include <algorithm>

#include "ui/paint/box_decoration.h"
#include "ui/paint/box_textures.h"

namespace dorvo {

namespace {

QRectF rectOf(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// A rectangle with circular corners, each radius limited to half the shorter side.
QPainterPath roundedRect(const QRectF& r, const BorderRadius& radius) {
  QPainterPath path;
  // Each radius is capped at half the shorter side: a 10×40 rod asked for radius 8 gets corners of
  // 5, so opposite arcs meet and never overlap.
  const double limit = std::min(r.width(), r.height()) / 2;
  const double tl = std::min(radius.topLeft, limit), tr = std::min(radius.topRight, limit),
               bl = std::min(radius.bottomLeft, limit), br = std::min(radius.bottomRight, limit);
  path.moveTo(r.left() + tl, r.top());
  path.lineTo(r.right() - tr, r.top());
  // The path runs clockwise from the top-left; each arcTo takes the 2r square in its corner and
  // sweeps −90 degrees, e.g. top-right from 90 (top) to 0 (right). A zero radius skips the arc,
  // leaving the sharp corner of the lines.
  if (tr > 0) path.arcTo(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr, 90, -90);
  path.lineTo(r.right(), r.bottom() - br);
  if (br > 0) path.arcTo(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
  path.lineTo(r.left() + bl, r.bottom());
  if (bl > 0) path.arcTo(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
  path.lineTo(r.left(), r.top() + tl);
  if (tl > 0) path.arcTo(r.left(), r.top(), 2 * tl, 2 * tl, 180, -90);
  path.closeSubpath();
  return path;
}

void fill(QPainter& painter, const QPainterPath& path, const QRectF& rect, const std::optional<Color>& color,
          const std::optional<Gradient>& gradient, Color fallback) {
  // A rectangle with no area paints nothing, so renderGradient is never asked for an empty image.
  if (rect.width() <= 0 || rect.height() <= 0) return;
  // A gradient with no colours falls back to the solid fill below.
  if (gradient && !gradient->colors.empty()) {
    painter.save();
    // The gradient image is rectangular; clipping to the path gives it the rounded corners, and
    // save/restore keeps that clip off later shapes.
    painter.setClipPath(path, Qt::IntersectClip);
    painter.drawImage(rect, renderGradient(*gradient, rect.size()));
    painter.restore();
    return;
  }
  painter.fillPath(path, qColorOf(color.value_or(fallback)));
}

// A border side drawn inside the shape's edge.
void stroke(QPainter& painter, const QPainterPath& path, const std::optional<BorderSide>& side) {
  if (!side || side->isNone()) return;
  painter.save();
  painter.setClipPath(path, Qt::IntersectClip);
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path and the clip removes its outer half, so doubling the width
  // leaves a band of exactly side->width inside the edge.
  painter.setPen(QPen(qColorOf(side->color), side->width * 2));
  painter.drawPath(path);
  painter.restore();
}

}  // namespace

void paintBarRods(QPainter& painter, const BarChartData& data, const BarGeometry& geometry) {
  if (!geometry.hasRange()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Data and geometry may list different numbers of groups and rods; only indexes present in both
  // are painted.
  const size_t groups = std::min(data.groups.size(), geometry.groups.size());
  for (size_t g = 0; g < groups; ++g)
    for (size_t r = 0; r < data.groups[g].rods.size() && r < geometry.groups[g].rods.size(); ++r) {
      const BarChartRodData& rod = data.groups[g].rods[r];
      const auto& bg = geometry.groups[g].rods[r].background;
      // Skipped when either the data has no background or the geometry laid none out.
      if (!rod.background || !bg) continue;
      const QRectF rect = rectOf(*bg);
      fill(painter, roundedRect(rect, rod.borderRadius), rect, rod.background->color, rod.background->gradient,
           Color::fromArgb(0xFFE0E0E0));
    }
  for (size_t g = 0; g < groups; ++g)
    for (size_t r = 0; r < data.groups[g].rods.size() && r < geometry.groups[g].rods.size(); ++r) {
      const BarChartRodData& rod = data.groups[g].rods[r];
      const BarRodGeometry& rg = geometry.groups[g].rods[r];
      const QRectF rect = rectOf(rg.rect);
      const QPainterPath shape = roundedRect(rect, rod.borderRadius);
      fill(painter, shape, rect, rod.color, rod.gradient, kDefaultRodColor);
      // The clip set next lasts only through the stack items; the restore drops it before the
      // border and before the next rod.
      painter.save();
      painter.setClipPath(shape, Qt::IntersectClip);  // stack items take the rod's rounded shape
      for (size_t i = 0; i < rod.stackItems.size() && i < rg.stackItems.size(); ++i) {
        const QRectF itemRect = rectOf(rg.stackItems[i]);
        QPainterPath itemPath;
        itemPath.addRect(itemRect);
        // Stack items are plain rectangles with no gradient; a missing colour uses
        // kDefaultRodColor.
        fill(painter, itemPath, itemRect, rod.stackItems[i].color, std::nullopt, kDefaultRodColor);
        stroke(painter, itemPath, rod.stackItems[i].borderSide);
      }
      painter.restore();
      // Stroked after the stack items so the rod's border lies over them.
      stroke(painter, shape, rod.borderSide);
    }
}

}  // namespace dorvo
