/*
 * Turns a gradient description into colours. gradientT projects a box point onto the gradient's
 * parameter: along the begin→end line for linear, as distance from the centre for radial, as angle
 * for sweep. tile folds that parameter into [0, 1] by the tile mode, or rejects it for decal, and
 * colourAt interpolates between the neighbouring stops. gradientColorAt chains these for one point
 * after undoing any rotation about the box centre, and renderGradient samples it at pixel centres
 * into a small premultiplied image.
 */
#include "ui/paint/box_textures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/decode/safe_numbers.h"

namespace dorvo {
namespace {

// The colour at `t` along stops (already tiled into [0, 1]).
QRgb colourAt(const std::vector<Color>& colors, const std::vector<double>& stops, double t) {
  // An empty colour list yields transparent 0; stops is read at the same indices as colors.
  if (colors.empty()) return 0;
  if (t <= stops.front()) return colors.front().argb;
  for (size_t i = 0; i + 1 < colors.size(); ++i) {
    if (t <= stops[i + 1]) {
      const double span = stops[i + 1] - stops[i];
      // Example: stops 0.2 and 0.6 with t = 0.5 give f = 0.75, three quarters of the way to the
      // next colour; coincident stops (span 0) jump straight to the later colour.
      const double f = span > 0 ? (t - stops[i]) / span : 1.0;
      const Color a = colors[i], b = colors[i + 1];
      auto ch = [f](int x, int y) { return int(std::lround(x + (y - x) * f)); };
      return qRgba(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()), ch(a.alpha(), b.alpha()));
    }
  }
  return colors.back().argb;
}

// Tiles t into [0, 1]; nullopt where the decal mode paints nothing.
std::optional<double> tile(double t, TileMode mode) {
  switch (mode) {
    case TileMode::Clamp: return std::clamp(t, 0.0, 1.0);
    case TileMode::Repeated: return t - std::floor(t);
    case TileMode::Mirror: {
      // Example: t = 1.3 gives 0.7 and t = -0.4 gives 0.4, so the ramp reflects at every whole
      // number.
      const double m = std::fmod(std::abs(t), 2.0);
      return m > 1 ? 2 - m : m;
    }
    case TileMode::Decal: return t < 0 || t > 1 ? std::nullopt : std::optional<double>(t);
  }
  return t;
}

// Where along the gradient the point `p` (box coordinates) lies.
double gradientT(const Gradient& g, QPointF p, QSizeF size) {
  const Rect box{0, 0, size.width(), size.height()};
  switch (g.kind) {
    case GradientKind::Linear: {
      const Offset b = g.begin.pointIn(box), e = g.end.pointIn(box);
      const double dx = e.x - b.x, dy = e.y - b.y, len2 = dx * dx + dy * dy;
      // Dividing the dot product by the squared length maps begin to 0 and end to 1; coincident
      // begin and end give 0.
      return len2 > 0 ? ((p.x() - b.x) * dx + (p.y() - b.y) * dy) / len2 : 0;
    }
    case GradientKind::Radial: {
      const Offset c = g.center.pointIn(box);
      // The radius is a fraction of the shorter side: 0.5 on a 200 × 100 box reaches 50.
      const double r = g.radius * std::min(size.width(), size.height());
      return r > 0 ? std::hypot(p.x() - c.x, p.y() - c.y) / r : 1;
    }
    case GradientKind::Sweep: {
      const Offset c = g.center.pointIn(box);
      double a = std::atan2(p.y() - c.y, p.x() - c.x);  // clockwise on screen
      // atan2 gives -π..π; this moves it into 0..2π before it is compared with the start and end
      // angles.
      if (a < 0) a += 2 * M_PI;
      const double span = g.endAngle - g.startAngle;
      return span != 0 ? (a - g.startAngle) / span : 0;
    }
  }
  return 0;
}

}  // namespace

QRgb gradientColorAt(const Gradient& g, QPointF p, QSizeF size) {
  if (const double angle = g.rotation.value_or(0); angle != 0) {
    // Rotating the gradient = sampling at the counter-rotated point.
    const QPointF centre(size.width() / 2, size.height() / 2), d = p - centre;
    const double cosA = std::cos(-angle), sinA = std::sin(-angle);
    p = centre + QPointF(d.x() * cosA - d.y() * sinA, d.x() * sinA + d.y() * cosA);
  }
  const auto t = tile(gradientT(g, p, size), g.tileMode);
  // A point that decal leaves out gives transparent 0; the colour is premultiplied to match the
  // image format.
  return t ? qPremultiply(colourAt(g.colors, g.effectiveStops(), *t)) : 0;
}

QImage renderGradient(const Gradient& g, QSizeF size) {
  constexpr int kMax = 128;
  int w = clampedInt(std::ceil(size.width()), 1, kMax), h = clampedInt(std::ceil(size.height()), 1, kMax);
  if (g.kind == GradientKind::Linear && !g.rotation) {
    // Equal begin and end y means the colour changes only along x, so one row holds everything.
    if (g.begin.y == g.end.y) h = 1;
    else if (g.begin.x == g.end.x) w = 1;
  }
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, gradientColorAt(g, QPointF((x + 0.5) * size.width() / w, (y + 0.5) * size.height() / h), size));
  return image;
}

}  // namespace dorvo
