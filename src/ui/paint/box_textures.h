#pragma once
// Images behind box decorations: small gradient ramps (one per decorated box).
#include <QImage>
#include <QSizeF>

#include "core/decode/gradient.h"

namespace dorvo {

// The gradient painted over a box of `size`, sampled into at most 128 × 128 pixels (one row or
// column when a linear gradient runs straight along an axis).
QImage renderGradient(const Gradient& gradient, QSizeF size);
// The gradient's colour (premultiplied) at `point` of a box of `size`.
QRgb gradientColorAt(const Gradient& gradient, QPointF point, QSizeF size);

}  // namespace dorvo
