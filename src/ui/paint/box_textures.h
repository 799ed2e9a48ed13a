#pragma once
// Images behind box decorations: blurred shadow nine-patches (shared per window, keyed by
// colour, blur and corner radius) and small gradient ramps (one per decorated box).
#include <QImage>
#include <QObject>
#include <QSizeF>
#include <map>
#include <tuple>

#include "core/decode/gradient.h"

class QQuickWindow;
class QSGTexture;

namespace dorvo {

// How far a shadow's blur reaches beyond its shape, in logical pixels.
double shadowExtent(double blurRadius);

// A shadow nine-patch: a rounded square of `radius` blurred by `blurRadius`, in `color`
// (premultiplied). The corner patches are `corner` px; the centre row and column are 1 px.
struct ShadowPatch {
  QImage image;
  int corner = 0;
};
ShadowPatch makeShadowPatch(QRgb color, double blurRadius, int radius);

// The gradient painted over a box of `size`, sampled into at most 128 × 128 pixels (one row or
// column when a linear gradient runs straight along an axis).
QImage renderGradient(const Gradient& gradient, QSizeF size);

// Shadow textures of one window, created on the render thread and dropped with the scene graph.
class ShadowTextureCache : public QObject {
  Q_OBJECT
 public:
  static ShadowTextureCache& forWindow(QQuickWindow* window);
  // The texture and its corner size (render thread, inside updatePaintNode).
  std::pair<QSGTexture*, int> texture(QRgb color, double blurRadius, int radius);
  size_t size() const { return textures_.size(); }

 private:
  explicit ShadowTextureCache(QQuickWindow* window);
  void clear();
  QQuickWindow* window_;
  std::map<std::tuple<QRgb, int, int>, std::pair<QSGTexture*, int>> textures_;
};

}  // namespace dorvo
