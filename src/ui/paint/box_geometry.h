#pragma once
// Outlines of rounded rectangles as point loops for scene-graph geometry. Every loop of one
// shape has the same number of points in the same order (clockwise from the top-left corner),
// so rings between an outer and an inner loop are simple strips.
#include <QPointF>
#include <QRectF>
#include <vector>

#include "ui/paint/box_decoration.h"

namespace dorvo {

enum class Side { Top, Right, Bottom, Left };

struct OutlinePoint {
  QPointF pos;
  Side side;  // the side this point's colour belongs to (corners split half-way)
};

// Points per corner for these radii (at least 2, so square corners can change colour).
int cornerSegments(const CornerRadii& radii);

// The outline of `rect` with `radii`, each corner drawn with `segments` + 1 points.
std::vector<OutlinePoint> roundedOutline(const QRectF& rect, const CornerRadii& radii, int segments);

// `radii` grown (positive) or shrunk (negative) by `by` on every side, never below zero.
CornerRadii inflateRadii(const CornerRadii& radii, double by);
// The inner radii of a border with these side widths.
CornerRadii innerRadii(const CornerRadii& radii, double left, double top, double right, double bottom);

// Box shadows: the blur radius → Gaussian sigma convention, and the coverage of a straight edge
// blurred with `sigma` at signed distance `distance` outside it (0.5 on the edge itself).
double shadowSigma(double blurRadius);
double blurredEdgeCoverage(double distance, double sigma);

}  // namespace dorvo
