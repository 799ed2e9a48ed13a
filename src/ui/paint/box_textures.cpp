#include "ui/paint/box_textures.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <vector>

namespace dorvo {
namespace {

// The blur radius → Gaussian sigma convention of box shadows.
double sigmaOf(double blurRadius) { return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0; }

// Blurs the alpha plane of `image` (ARGB32 premultiplied, white) in place, separably.
void gaussianBlurAlpha(QImage& image, double sigma) {
  if (sigma <= 0) return;
  const int radius = int(std::ceil(sigma * 3));
  std::vector<double> kernel(2 * radius + 1);
  double sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
  for (double& k : kernel) k /= sum;
  const int w = image.width(), h = image.height();
  std::vector<double> alpha(size_t(w) * h), tmp(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = qAlpha(image.pixel(x, y));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double v = 0;
      for (int k = -radius; k <= radius; ++k) v += kernel[k + radius] * alpha[size_t(y) * w + std::clamp(x + k, 0, w - 1)];
      tmp[size_t(y) * w + x] = v;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double v = 0;
      for (int k = -radius; k <= radius; ++k) v += kernel[k + radius] * tmp[size_t(std::clamp(y + k, 0, h - 1)) * w + x];
      const int a = std::clamp(int(std::lround(v)), 0, 255);
      image.setPixel(x, y, qRgba(a, a, a, a));
    }
}

// The colour at `t` along stops (already tiled into [0, 1]).
QRgb colourAt(const std::vector<Color>& colors, const std::vector<double>& stops, double t) {
  if (colors.empty()) return 0;
  if (t <= stops.front()) return colors.front().argb;
  for (size_t i = 0; i + 1 < colors.size(); ++i) {
    if (t <= stops[i + 1]) {
      const double span = stops[i + 1] - stops[i];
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
      return len2 > 0 ? ((p.x() - b.x) * dx + (p.y() - b.y) * dy) / len2 : 0;
    }
    case GradientKind::Radial: {
      const Offset c = g.center.pointIn(box);
      const double r = g.radius * std::min(size.width(), size.height());
      return r > 0 ? std::hypot(p.x() - c.x, p.y() - c.y) / r : 1;
    }
    case GradientKind::Sweep: {
      const Offset c = g.center.pointIn(box);
      double a = std::atan2(p.y() - c.y, p.x() - c.x);  // clockwise on screen
      if (a < 0) a += 2 * M_PI;
      const double span = g.endAngle - g.startAngle;
      return span != 0 ? (a - g.startAngle) / span : 0;
    }
  }
  return 0;
}

}  // namespace

double shadowExtent(double blurRadius) { return std::ceil(sigmaOf(blurRadius) * 3); }

ShadowPatch makeShadowPatch(QRgb color, double blurRadius, int radius) {
  const int ext = int(shadowExtent(blurRadius));
  const int corner = 2 * ext + radius;
  const int n = 2 * corner + 1;
  QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(ext, ext, n - 2 * ext, n - 2 * ext), radius, radius);
  }
  gaussianBlurAlpha(image, sigmaOf(blurRadius));
  // Colourise: premultiplied colour × coverage.
  const QColor c = QColor::fromRgba(color);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const double cover = qAlpha(image.pixel(x, y)) / 255.0 * c.alphaF();
      image.setPixel(x, y, qRgba(int(std::lround(c.red() * cover)), int(std::lround(c.green() * cover)),
                                 int(std::lround(c.blue() * cover)), int(std::lround(255 * cover))));
    }
  return {image, corner};
}

QImage renderGradient(const Gradient& g, QSizeF size) {
  constexpr int kMax = 128;
  int w = std::clamp(int(std::ceil(size.width())), 1, kMax), h = std::clamp(int(std::ceil(size.height())), 1, kMax);
  if (g.kind == GradientKind::Linear && !g.rotation) {
    if (g.begin.y == g.end.y) h = 1;
    else if (g.begin.x == g.end.x) w = 1;
  }
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  const std::vector<double> stops = g.effectiveStops();
  const double angle = g.rotation.value_or(0);
  const double cosA = std::cos(-angle), sinA = std::sin(-angle);
  const QPointF centre(size.width() / 2, size.height() / 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      QPointF p((x + 0.5) * size.width() / w, (y + 0.5) * size.height() / h);
      if (angle != 0) {  // rotating the gradient = sampling at the counter-rotated point
        const QPointF d = p - centre;
        p = centre + QPointF(d.x() * cosA - d.y() * sinA, d.x() * sinA + d.y() * cosA);
      }
      const auto t = tile(gradientT(g, p, size), g.tileMode);
      image.setPixel(x, y, t ? qPremultiply(colourAt(g.colors, stops, *t)) : 0);
    }
  return image;
}

ShadowTextureCache::ShadowTextureCache(QQuickWindow* window) : QObject(window), window_(window) {
  connect(window, &QQuickWindow::sceneGraphInvalidated, this, &ShadowTextureCache::clear, Qt::DirectConnection);
}

ShadowTextureCache& ShadowTextureCache::forWindow(QQuickWindow* window) {
  auto* cache = window->findChild<ShadowTextureCache*>(QString(), Qt::FindDirectChildrenOnly);
  return cache ? *cache : *new ShadowTextureCache(window);
}

std::pair<QSGTexture*, int> ShadowTextureCache::texture(QRgb color, double blurRadius, int radius) {
  const auto key = std::make_tuple(color, int(std::lround(blurRadius * 4)), radius);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  ShadowPatch patch = makeShadowPatch(color, blurRadius, radius);
  QSGTexture* texture = window_->createTextureFromImage(patch.image);
  texture->setFiltering(QSGTexture::Linear);
  return textures_[key] = {texture, patch.corner};
}

void ShadowTextureCache::clear() {
  for (auto& [key, value] : textures_) delete value.first;
  textures_.clear();
}

}  // namespace dorvo
