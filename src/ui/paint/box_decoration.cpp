/*
 * Turns a decoded BoxDecoration into what the painter draws, and blends two decorations for
 * animation. usableDecoration clamps every length before painting. outlineOf derives the rectangle
 * and corner radii that fills, borders and masks follow, and solidShapeOf turns such an outline
 * back into an opaque decoration. lerpDecoration interpolates field by field through private
 * helpers that blend single colours, optional colours, border sides and shadows.
 */
#include "ui/paint/box_decoration.h"

#include "core/decode/safe_numbers.h"

#include <algorithm>
#include <cmath>

namespace dorvo {
namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Each ARGB channel is interpolated on its own and rounded to nearest; for example, alpha 0 to 255
// at t = 0.5 gives 127.5, which rounds to 128.
Color lerpColor(Color a, Color b, double t) {
  auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(lerp(x, y, t))); };
  return Color::fromArgb(ch(a.alpha(), b.alpha()), ch(a.red(), b.red()), ch(a.green(), b.green()),
                         ch(a.blue(), b.blue()));
}

// A missing colour blends as the target colour made transparent.
std::optional<Color> lerpOptionalColor(std::optional<Color> a, std::optional<Color> b, double t) {
  if (!a && !b) return std::nullopt;
  // The missing end borrows the other end's channels with zero alpha, so only the alpha moves
  // during the blend.
  const Color from = a.value_or(b ? b->withAlpha(0) : Color{});
  const Color to = b.value_or(a ? a->withAlpha(0) : Color{});
  // At the end the exact `b` is returned, so a missing target colour becomes nullopt rather than
  // staying as a transparent fill.
  if (t >= 1) return b;
  return lerpColor(from, to, t);
}

BorderSide lerpSide(const BorderSide& a, const BorderSide& b, double t) {
  if (t >= 1) return b;
  if (a.isNone() && b.isNone()) return a;
  // The present side supplies the fields not blended below; when both sides are present, `b`'s are
  // used.
  BorderSide s = b.isNone() ? a : b;
  const Color from = a.isNone() ? b.color.withAlpha(0) : a.color;
  const Color to = b.isNone() ? a.color.withAlpha(0) : b.color;
  s.color = lerpColor(from, to, t);
  s.width = lerp(a.isNone() ? 0 : a.width, b.isNone() ? 0 : b.width, t);
  // Every in-between side is drawn solid, whatever style either end has.
  s.style = BorderStyle::Solid;
  return s;
}

BoxShadow lerpShadow(const BoxShadow& a, const BoxShadow& b, double t) {
  // Only colour, offset, blur and spread blend; every other field comes from `b`.
  BoxShadow s = b;
  s.color = lerpColor(a.color, b.color, t);
  s.offset = {lerp(a.offset.x, b.offset.x, t), lerp(a.offset.y, b.offset.y, t)};
  s.blurRadius = lerp(a.blurRadius, b.blurRadius, t);
  s.spreadRadius = lerp(a.spreadRadius, b.spreadRadius, t);
  return s;
}

}  // namespace

QColor qColorOf(Color color) { return QColor::fromRgba(color.argb); }

BoxDecoration usableDecoration(BoxDecoration d) {
  auto length = [](double v) { return clampedReal(v, 0, kMaxPaintLength, 0); };
  auto offset = [](double v) { return clampedReal(v, -kMaxPaintLength, kMaxPaintLength, 0); };
  // Radii and border widths are limited to [0, kMaxPaintLength], while offsets and spreads may
  // also be negative.
  for (double* r : {&d.radius.topLeft, &d.radius.topRight, &d.radius.bottomLeft, &d.radius.bottomRight}) *r = length(*r);
  for (BorderSide* side : {&d.border.top, &d.border.right, &d.border.bottom, &d.border.left}) {
    side->width = length(side->width);
    // Stroke alignment is limited to [-1, 1].
    side->strokeAlign = clampedReal(side->strokeAlign, -1, 1, -1);
  }
  for (BoxShadow& shadow : d.shadows) {
    shadow.blurRadius = length(shadow.blurRadius);
    shadow.spreadRadius = offset(shadow.spreadRadius);
    shadow.offset = {offset(shadow.offset.x), offset(shadow.offset.y)};
  }
  return d;
}

BoxOutline outlineOf(const BoxDecoration& d, const QRectF& box) {
  // For example, a 100x60 box gives the square (20, 0, 60, 60) with every radius 30.
  if (d.shape == BoxShape::Circle) {
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QSizeF r(side / 2, side / 2);
    return {square, {r, r, r, r}};
  }
  const BorderRadius& r = d.radius;
  // Scale all radii by one factor when two corners on a side would overlap.
  double scale = 1.0;
  auto fit = [&scale](double a, double b, double length) {
    // For example, width 100 with top radii 80 and 40 gives scale 100/120 ≈ 0.83, so the radii
    // become about 66.7 and 33.3. The `a + b > 0` test avoids dividing by zero when the length is
    // negative.
    if (a + b > length && a + b > 0) scale = std::min(scale, length / (a + b));
  };
  fit(r.topLeft, r.topRight, box.width());
  fit(r.bottomLeft, r.bottomRight, box.width());
  fit(r.topLeft, r.bottomLeft, box.height());
  fit(r.topRight, r.bottomRight, box.height());
  // Clamping at zero keeps negative radii from producing negative corner sizes.
  auto corner = [scale](double v) { return QSizeF(std::max(0.0, v * scale), std::max(0.0, v * scale)); };
  // CornerRadii lists its corners clockwise, so bottomRight comes before bottomLeft.
  return {box, {corner(r.topLeft), corner(r.topRight), corner(r.bottomRight), corner(r.bottomLeft)}};
}

bool hasRoundCorners(const BoxOutline& o) {
  // A corner counts only when both of its axes are positive.
  for (QSizeF c : {o.radii.topLeft, o.radii.topRight, o.radii.bottomRight, o.radii.bottomLeft})
    if (c.width() > 0 && c.height() > 0) return true;
  return false;
}

BoxDecoration solidShapeOf(const BoxOutline& o) {
  BoxDecoration shape;
  shape.color = Color::fromArgb(0xff000000);
  // Only the horizontal axis of each corner is kept, so elliptical corners become circular in the
  // mask.
  shape.radius = BorderRadius{o.radii.topLeft.width(), o.radii.topRight.width(), o.radii.bottomLeft.width(),
                              o.radii.bottomRight.width()};
  return shape;
}

BoxDecoration lerpDecoration(const BoxDecoration& a, const BoxDecoration& b, double t) {
  // The ends return an input unchanged, so no rounding drift is left once the animation settles.
  if (t >= 1) return b;
  if (t <= 0) return a;
  // The blend mode and any unlisted fields come from `b` for the whole animation.
  BoxDecoration d = b;
  // Gradient and shape are taken from `a` and switch only when t reaches 1.
  d.gradient = a.gradient;
  d.shape = a.shape;
  d.color = lerpOptionalColor(a.color, b.color, t);
  d.border = {lerpSide(a.border.top, b.border.top, t), lerpSide(a.border.right, b.border.right, t),
              lerpSide(a.border.bottom, b.border.bottom, t), lerpSide(a.border.left, b.border.left, t)};
  d.radius = {lerp(a.radius.topLeft, b.radius.topLeft, t), lerp(a.radius.topRight, b.radius.topRight, t),
              lerp(a.radius.bottomLeft, b.radius.bottomLeft, t), lerp(a.radius.bottomRight, b.radius.bottomRight, t)};
  // Shadows blend pairwise only when both lists have the same count; otherwise `a`'s list is kept
  // until the end.
  if (a.shadows.size() == b.shadows.size()) {
    for (size_t i = 0; i < d.shadows.size(); ++i) d.shadows[i] = lerpShadow(a.shadows[i], b.shadows[i], t);
  } else {
    d.shadows = a.shadows;
  }
  return d;
}

}  // namespace dorvo
