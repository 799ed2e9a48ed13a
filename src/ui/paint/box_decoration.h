#pragma once
// BoxDecoration: everything painted behind a box's content — fill colour, gradient, border,
// per-corner radii, shape and shadows — as decoded values. Buttons, cards, chips and the
// container build one and hand it to a BoxDecorationItem.
#include <QColor>
#include <QRectF>
#include <optional>
#include <vector>

#include "core/decode/border.h"
#include "core/decode/gradient.h"
#include "core/decode/image_enums.h"
#include "core/decode/shadow.h"
#include "core/decode/shape.h"

namespace dorvo {

struct BoxDecoration {
  std::optional<Color> color;
  std::optional<Gradient> gradient;  // painted over the colour
  Border border;                     // all sides empty: no border
  BorderRadius radius;
  BoxShape shape = BoxShape::Rectangle;
  std::vector<BoxShadow> shadows;    // painted in order, under the box
  std::optional<BlendMode> blendMode;  // how colour and gradient meet what lies behind

  bool hasBorder() const {
    return !border.top.isNone() || !border.right.isNone() || !border.bottom.isNone() || !border.left.isNone();
  }
  bool isEmpty() const { return !color && !gradient && !hasBorder() && shadows.empty(); }
  friend bool operator==(const BoxDecoration&, const BoxDecoration&) = default;
};

// Per-corner radii that may be elliptical (inner edges of uneven borders).
struct CornerRadii {
  QSizeF topLeft, topRight, bottomRight, bottomLeft;
};

// The outline the decoration paints in `box`: for a circle, the centred square of the shorter
// side with half-side radii; for a rectangle, the box with the radii scaled down (as a whole)
// so that adjacent corners never overlap.
struct BoxOutline {
  QRectF rect;
  CornerRadii radii;
};
BoxOutline outlineOf(const BoxDecoration& decoration, const QRectF& box);
// Whether some corner of `outline` is rounded.
bool hasRoundCorners(const BoxOutline& outline);
// An opaque box of `outline`'s shape, for masks.
BoxDecoration solidShapeOf(const BoxOutline& outline);

// `a` → `b` at t ∈ [0, 1] for implicit animations: colours, radii, border widths and colours,
// shadows blend; gradients, shapes and unmatched shadow lists switch at the end.
BoxDecoration lerpDecoration(const BoxDecoration& a, const BoxDecoration& b, double t);

QColor qColorOf(Color color);

// `decoration` with every length made drawable: radii, border widths and shadow blurs finite,
// not negative and at most kMaxPaintLength; shadow offsets and spreads finite and within it too.
BoxDecoration usableDecoration(BoxDecoration decoration);
inline constexpr double kMaxPaintLength = 16384;

}  // namespace dorvo
