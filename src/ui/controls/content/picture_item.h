#pragma once
// PictureItem: paints one raster or SVG picture into its box — fitted (BoxFit), tiled (repeat),
// tinted through a blend mode and clipped to rounded corners. SVG is rendered by QSvgRenderer at
// the displayed size, so it stays sharp; the result is one texture per item.
#include <QImage>
#include <QQuickPaintedItem>
#include <memory>
#include <optional>

#include "core/decode/border.h"
#include "core/decode/image_enums.h"

class QSvgRenderer;

namespace dorvo {

// Where a picture of `source` size lands in a `box` under `fit` (centred, as the default
// alignment places it); may overhang the box (cover, none), which the painter clips.
QRectF fitRect(BoxFit fit, QSizeF source, QSizeF box);

// Tints `image` (premultiplied ARGB) in place with `color` through `mode`. "modulate" multiplies
// every channel; the other Porter-Duff and separable modes use QPainter's composition modes;
// the non-separable ones (hue, saturation, color, luminosity) are drawn as "srcATop".
void tintImage(QImage& image, QColor color, BlendMode mode);

class PictureItem : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)
 public:
  explicit PictureItem(QQuickItem* parent = nullptr);
  ~PictureItem() override;

  void setRaster(QImage image);
  // Takes SVG bytes; false (and no picture) when they are not a valid SVG document.
  bool setSvg(const QByteArray& bytes);
  void clear();
  bool isLoaded() const { return !raster_.isNull() || svg_; }
  bool isSvg() const { return bool(svg_); }
  // The picture's own size (pixels of a raster, the default size of an SVG); empty when none.
  QSizeF intrinsicSize() const;

  void setFit(std::optional<BoxFit> fit);
  void setRepeat(ImageRepeat repeat);
  void setTint(std::optional<QColor> color, std::optional<BlendMode> mode);
  void setSmooth(bool smooth);
  void setRadius(std::optional<BorderRadius> radius);

  // The box fit in effect (SVG pictures default to "contain", rasters to "scaleDown").
  BoxFit effectiveFit() const;

  void paint(QPainter* painter) override;

  // Pictures are painted into a texture of at most this many pixels on a side (a larger item
  // shows it scaled up).
  static constexpr int kMaxTextureSide = 16384;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 Q_SIGNALS:
  void loadedChanged();

 private:
  void drawPicture(QPainter& painter, const QRectF& target);

  QImage raster_;
  std::unique_ptr<QSvgRenderer> svg_;
  std::optional<BoxFit> fit_;
  ImageRepeat repeat_ = ImageRepeat::NoRepeat;
  std::optional<QColor> tint_;
  std::optional<BlendMode> blend_;
  bool smooth_ = true;
  std::optional<BorderRadius> radius_;
};

}  // namespace dorvo
