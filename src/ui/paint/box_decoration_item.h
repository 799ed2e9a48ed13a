#pragma once
// BoxDecorationItem: paints a BoxDecoration (shadows, fill colour, gradient, background image,
// border; per-corner radii or a circle) in its bounds through the scene graph. Shadows, fill and
// border are vertex-coloured triangles in one mesh (shadows as rings following the blur's
// profile, edges feathered over a pixel); a gradient is a small texture per box. Nothing is
// rendered into a per-item layer. Geometry is rebuilt only when the decoration or size changes.
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "core/decode/image_enums.h"
#include "ui/paint/box_decoration.h"

class QSGTexture;

namespace dorvo {

// Where a picture of `source` size lands in `box` under `fit` (centred; may overhang the box).
QRectF fittedRect(std::optional<BoxFit> fit, QSizeF source, const QRectF& box);

class BoxDecorationItem : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS  // known to QML as the base of ElevationBox
 public:
  explicit BoxDecorationItem(QQuickItem* parent = nullptr);

  const BoxDecoration& decoration() const { return decoration_; }
  void setDecoration(const BoxDecoration& decoration);

  // A picture painted over the colour and gradient, clipped to the box's rectangle.
  struct ImageLook {
    std::optional<BoxFit> fit;
    ImageRepeat repeat = ImageRepeat::NoRepeat;  // tiles the fitted picture along x and/or y
    double opacity = 1;
    friend bool operator==(const ImageLook&, const ImageLook&) = default;
  };
  void setBackgroundImage(const QImage& image, const ImageLook& look);
  void clearBackgroundImage();
  bool hasBackgroundImage() const { return !image_.isNull(); }
  const QImage& backgroundImage() const { return image_; }

  // Scene-graph counters (tests, benchmarks): geometry rebuilds so far.
  int rebuildCount() const { return rebuilds_; }

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  QSGNode* imageNode(const QRectF& box, QSGTexture* texture) const;

  BoxDecoration decoration_;
  QImage image_;
  ImageLook imageLook_;
  bool imageChanged_ = false;
  bool dirty_ = true;
  int rebuilds_ = 0;
};

}  // namespace dorvo
