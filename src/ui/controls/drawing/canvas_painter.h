#pragma once
// Painting canvas shapes with QPainter into an image: what the scene-graph triangles cannot do
// cheaply — text, gradients, blur, shadows and blend modes — and, when a shape blends with
// everything under it, the whole canvas.
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <vector>

#include "ui/controls/drawing/canvas_entry.h"

namespace dorvo {

struct CanvasPaintContext {
  QSizeF size;           // the canvas, logical pixels
  double dpr = 1;        // device pixels per logical pixel of the image painted into
  bool rightToLeft = false;
};

// Paints `entries` in order into `image` (ARGB32 premultiplied, the canvas at `context.dpr`).
void paintCanvasEntries(QImage& image, const std::vector<const CanvasEntry*>& entries, const CanvasPaintContext& context);

// Blends `layer` onto `target` (both premultiplied, the same size) in `mode`.
void blendLayer(QImage& target, const QImage& layer, BlendMode mode);
// A Gaussian blur of a premultiplied image, with sigmas in its pixels.
QImage gaussianBlur(const QImage& image, double sigmaX, double sigmaY);

}  // namespace dorvo
