#pragma once
// CanvasEntry: one shape of a canvas, decoded once per value of its control (and of the span
// controls under a text shape) and, when the scene graph can draw it, tessellated once too.
#include <QPainterPath>
#include <QSGGeometry>
#include <memory>
#include <optional>
#include <vector>

#include "core/drawing/canvas_model.h"
#include "core/store/view_models.h"

namespace dorvo {

struct CanvasEntry {
  ControlTreeViewModel source;
  std::optional<CanvasShape> shape;  // none: a type the canvas does not draw
  // How it is drawn: as vertex-coloured triangles, or by the painter (text, gradients, blur,
  // shadows, blend modes other than source-over).
  bool painted = false;
  // It blends with what lies under it: the canvas is then painted as a whole.
  bool composites = false;
  // Triangles drawn with smooth edges (the paint's "anti_alias").
  bool smooth = false;
  // A solid fill of the whole canvas: its two triangles follow the canvas size.
  std::optional<QColor> canvasFill;
  std::vector<QSGGeometry::ColoredPoint2D> triangles;
};
using CanvasEntryPtr = std::shared_ptr<const CanvasEntry>;

// Decodes and prepares one shape (throws what the decoders throw).
CanvasEntryPtr makeCanvasEntry(const ColorRoles* theme, const TextStyle& bodyStyle, const ControlTreeViewModel& source);

// The path as Qt draws it (non-zero winding).
QPainterPath toPainterPath(const Path& path);

}  // namespace dorvo
