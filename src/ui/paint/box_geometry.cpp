/*
 * Builds outline geometry for box painting. roundedOutline walks four elliptical corner arcs,
 * clockwise on screen from the top-left, and produces a closed loop of points, each tagged with
 * the side it belongs to. cornerSegments chooses how finely each arc is cut, and inflateRadii and
 * innerRadii derive the radii of grown, shrunk or bordered outlines. shadowSigma and
 * blurredEdgeCoverage give the Gaussian falloff used for blurred shadow rings.
 */
#include "ui/paint/box_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/decode/safe_numbers.h"

namespace dorvo {
namespace {

QSizeF clampSize(QSizeF s) { return {std::max(0.0, s.width()), std::max(0.0, s.height())}; }

}  // namespace

int cornerSegments(const CornerRadii& r) {
  const double largest = std::max({r.topLeft.width(), r.topLeft.height(), r.topRight.width(), r.topRight.height(),
                                   r.bottomRight.width(), r.bottomRight.height(), r.bottomLeft.width(),
                                   r.bottomLeft.height()});
  // About one segment per 2 px of arc radius, enough for smooth edges at small sizes.
  return clampedInt(std::ceil(largest / 2.0), 2, 16);
}

std::vector<OutlinePoint> roundedOutline(const QRectF& rect, const CornerRadii& radii, int segments) {
  struct Corner {
    QPointF centre;
    QSizeF radius;
    double startAngle;  // degrees, y pointing down: 180 = left, 270 = up
    Side before, after;
  };
  const QSizeF tl = clampSize(radii.topLeft), tr = clampSize(radii.topRight), br = clampSize(radii.bottomRight),
               bl = clampSize(radii.bottomLeft);
  const Corner corners[4] = {
      {{rect.left() + tl.width(), rect.top() + tl.height()}, tl, 180, Side::Left, Side::Top},
      {{rect.right() - tr.width(), rect.top() + tr.height()}, tr, 270, Side::Top, Side::Right},
      {{rect.right() - br.width(), rect.bottom() - br.height()}, br, 0, Side::Right, Side::Bottom},
      {{rect.left() + bl.width(), rect.bottom() - bl.height()}, bl, 90, Side::Bottom, Side::Left},
  };
  std::vector<OutlinePoint> points;
  // Each corner emits segments + 1 points, so loops built with the same count match point for
  // point. A zero-radius corner emits one point repeated.
  points.reserve(4 * (segments + 1));
  for (const Corner& c : corners) {
    for (int i = 0; i <= segments; ++i) {
      const double angle = (c.startAngle + 90.0 * i / segments) * M_PI / 180.0;
      const QPointF p(c.centre.x() + c.radius.width() * std::cos(angle),
                      c.centre.y() + c.radius.height() * std::sin(angle));
      // The first half of each arc belongs to the side before it. For example, with 4 segments,
      // points 0 and 1 are tagged with the earlier side and points 2 to 4 with the later one.
      points.push_back({p, 2 * i < segments ? c.before : c.after});
    }
  }
  return points;
}

CornerRadii inflateRadii(const CornerRadii& r, double by) {
  auto grow = [by](QSizeF s) {
    // Shrinking still clamps at zero.
    if (s.isEmpty() && by > 0) return s;  // a square corner stays square
    return clampSize(QSizeF(s.width() + by, s.height() + by));
  };
  return {grow(r.topLeft), grow(r.topRight), grow(r.bottomRight), grow(r.bottomLeft)};
}

CornerRadii innerRadii(const CornerRadii& r, double left, double top, double right, double bottom) {
  // Each axis loses the adjacent border's width; for example, a 10x10 top-left corner with a left
  // border of 4 and a top border of 2 becomes 6x8.
  return {clampSize(QSizeF(r.topLeft.width() - left, r.topLeft.height() - top)),
          clampSize(QSizeF(r.topRight.width() - right, r.topRight.height() - top)),
          clampSize(QSizeF(r.bottomRight.width() - right, r.bottomRight.height() - bottom)),
          clampSize(QSizeF(r.bottomLeft.width() - left, r.bottomLeft.height() - bottom))};
}

// For example, a blur radius of 10 gives sigma ≈ 6.27; a zero or negative radius gives 0.
double shadowSigma(double blurRadius) { return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0; }

double blurredEdgeCoverage(double distance, double sigma) {
  // With no blur the edge is hard: full coverage at or inside it, none outside.
  if (sigma <= 0) return distance <= 0 ? 1 : 0;
  // Coverage is 0.5 on the edge and about 0.16 one sigma outside it.
  return 0.5 * std::erfc(distance / (sigma * M_SQRT2));
}

}  // namespace dorvo
