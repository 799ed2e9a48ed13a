/*
 * Paints one picture held as either a raster image or an SVG renderer, never both at once.
 * setRaster, setSvg and clear each drop the other form and emit loadedChanged when the loaded
 * state flips. The look setters store fit, repeat, tint, smoothing and radius and repaint only on
 * a change. paint places the picture with fitRect, draws it (tiled if asked) into an offscreen
 * layer at the device pixel ratio, tints that layer, then draws it onto the item through an
 * optional rounded clip.
 */
#include "ui/controls/content/picture_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

#include "ui/paint/composition_mode.h"

namespace dorvo {

QRectF fitRect(BoxFit fit, QSizeF source, QSizeF box) {
  if (source.isEmpty() || box.isEmpty()) return {};
  QSizeF size = source;
  // Example: source 200×100 in a 100×100 box gives sx 0.5 and sy 1. Contain gives 100×50 at
  // (0,25), Cover 200×100 at (-50,0), and ScaleDown 100×50.
  const double sx = box.width() / source.width(), sy = box.height() / source.height();
  switch (fit) {
    case BoxFit::Fill: size = box; break;
    case BoxFit::Contain: size = source * std::min(sx, sy); break;
    case BoxFit::Cover: size = source * std::max(sx, sy); break;
    case BoxFit::FitWidth: size = source * sx; break;
    case BoxFit::FitHeight: size = source * sy; break;
    case BoxFit::None: break;
    case BoxFit::ScaleDown: size = source * std::min(1.0, std::min(sx, sy)); break;
  }
  // Centred in both axes; a picture larger than the box gets negative offsets and overhangs it.
  return QRectF(QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2), size);
}


void tintImage(QImage& image, QColor color, BlendMode mode) {
  // The per-pixel arithmetic below assumes premultiplied ARGB, so any other format is converted
  // first.
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (mode == BlendMode::Modulate) {
    const QRgb c = color.rgba();
    // The tint's channels are premultiplied by its alpha, then each pixel channel is scaled.
    // Example: tint (255,0,0,128) turns pixel (200,200,200,255) into (100,0,0,128).
    const int ca = qAlpha(c), cr = qRed(c) * ca / 255, cg = qGreen(c) * ca / 255, cb = qBlue(c) * ca / 255;
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = line[x];
        line[x] = qRgba(qRed(p) * cr / 255, qGreen(p) * cg / 255, qBlue(p) * cb / 255, qAlpha(p) * ca / 255);
      }
    }
    return;
  }
  QPainter painter(&image);
  // Modes that compositionMode cannot map fall back to SourceAtop.
  painter.setCompositionMode(compositionMode(mode).value_or(QPainter::CompositionMode_SourceAtop));
  painter.fillRect(image.rect(), color);
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  const QSizeF size = newGeometry.size();
  // The scale keeps both sides within kMaxTextureSide. Example: 20000×100 gives scale 0.8192 and a
  // 16384×82 texture. The max(1,…) guards prevent division by zero and a zero-sized texture.
  const double scale = std::min({1.0, kMaxTextureSide / std::max(1.0, size.width()), kMaxTextureSide / std::max(1.0, size.height())});
  setTextureSize(QSize(std::max(1, int(std::ceil(size.width() * scale))), std::max(1, int(std::ceil(size.height() * scale)))));
}

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

PictureItem::~PictureItem() = default;

void PictureItem::setRaster(QImage image) {
  const bool was = isLoaded();
  svg_.reset();
  raster_ = std::move(image);
  update();
  if (was != isLoaded()) Q_EMIT loadedChanged();
}

bool PictureItem::setSvg(const QByteArray& bytes) {
  const bool was = isLoaded();
  auto renderer = std::make_unique<QSvgRenderer>(bytes);
  raster_ = QImage();
  // An invalid SVG leaves neither form loaded, because the raster was already cleared above.
  svg_ = renderer->isValid() ? std::move(renderer) : nullptr;
  update();
  if (was != isLoaded()) Q_EMIT loadedChanged();
  return bool(svg_);
}

void PictureItem::clear() {
  const bool was = isLoaded();
  svg_.reset();
  raster_ = QImage();
  update();
  // clear signals only when something was loaded, since it always ends unloaded.
  if (was) Q_EMIT loadedChanged();
}

QSizeF PictureItem::intrinsicSize() const {
  if (svg_) return svg_->defaultSize();
  // Raster size is divided by its device pixel ratio, so a 2× image of 200×100 pixels reports
  // 100×50.
  if (!raster_.isNull()) return raster_.size() / raster_.devicePixelRatio();
  return {};
}

void PictureItem::setFit(std::optional<BoxFit> fit) {
  if (fit == fit_) return;
  fit_ = fit;
  update();
}

void PictureItem::setRepeat(ImageRepeat repeat) {
  if (repeat == repeat_) return;
  repeat_ = repeat;
  update();
}

void PictureItem::setTint(std::optional<QColor> color, std::optional<BlendMode> mode) {
  if (color == tint_ && mode == blend_) return;
  tint_ = color;
  blend_ = mode;
  update();
}

void PictureItem::setSmooth(bool smooth) {
  if (smooth == smooth_) return;
  smooth_ = smooth;
  update();
}

void PictureItem::setRadius(std::optional<BorderRadius> radius) {
  if (radius == radius_) return;
  radius_ = radius;
  update();
}

BoxFit PictureItem::effectiveFit() const { return fit_.value_or(svg_ ? BoxFit::Contain : BoxFit::ScaleDown); }

void PictureItem::drawPicture(QPainter& painter, const QRectF& target) {
  if (svg_) svg_->render(&painter, target);
  else painter.drawImage(target, raster_);
}

void PictureItem::paint(QPainter* painter) {
  if (!isLoaded()) return;
  const QSizeF box = size();
  const QRectF dest = fitRect(effectiveFit(), intrinsicSize(), box);
  if (dest.isEmpty()) return;
  // Rasterise into a layer the size of the box: tinting and rounded clipping apply to the
  // picture alone, not to what lies below.
  const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  QImage layer(QSize(std::ceil(box.width() * dpr), std::ceil(box.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(dpr);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(QRectF(QPointF(), box));
    const bool tileX = repeat_ == ImageRepeat::Repeat || repeat_ == ImageRepeat::RepeatX;
    const bool tileY = repeat_ == ImageRepeat::Repeat || repeat_ == ImageRepeat::RepeatY;
    const double w = dest.width(), h = dest.height();
    // Tiling starts at the last tile edge at or left of 0. Example: dest.x 25 and w 50 give x0
    // -25, then tiles at 25 and 75 in a 100-wide box. A non-tiled axis runs once through the x0 +
    // 1 bound.
    const double x0 = tileX ? dest.x() - std::ceil(dest.x() / w) * w : dest.x();
    const double y0 = tileY ? dest.y() - std::ceil(dest.y() / h) * h : dest.y();
    for (double y = y0; y < (tileY ? box.height() : y0 + 1); y += h)
      for (double x = x0; x < (tileX ? box.width() : x0 + 1); x += w) drawPicture(p, QRectF(x, y, w, h));
  }
  // With a tint but no blend mode, SrcIn is used, which recolours the picture's opaque parts.
  if (tint_) tintImage(layer, *tint_, blend_.value_or(BlendMode::SrcIn));
  painter->save();
  // The path runs clockwise from the top edge, with one quarter arc per corner sized by that
  // corner's radius; all-zero radii skip clipping.
  if (radius_ && !radius_->isZero()) {
    const BorderRadius& r = *radius_;
    QPainterPath path;
    const double W = box.width(), H = box.height();
    path.moveTo(r.topLeft, 0);
    path.lineTo(W - r.topRight, 0);
    path.arcTo(QRectF(W - 2 * r.topRight, 0, 2 * r.topRight, 2 * r.topRight), 90, -90);
    path.lineTo(W, H - r.bottomRight);
    path.arcTo(QRectF(W - 2 * r.bottomRight, H - 2 * r.bottomRight, 2 * r.bottomRight, 2 * r.bottomRight), 0, -90);
    path.lineTo(r.bottomLeft, H);
    path.arcTo(QRectF(0, H - 2 * r.bottomLeft, 2 * r.bottomLeft, 2 * r.bottomLeft), 270, -90);
    path.lineTo(0, r.topLeft);
    path.arcTo(QRectF(0, 0, 2 * r.topLeft, 2 * r.topLeft), 180, -90);
    path.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setClipPath(path);
  }
  painter->drawImage(QRectF(QPointF(), box), layer);
  painter->restore();
}

}  // namespace dorvo
