#pragma once
// Path: the outline a canvas shape draws — contours of straight lines and quadratic and cubic
// Bézier segments, each open or closed. Arcs, ovals, rounded rectangles and conics are built
// from those here, so that every consumer (dashing, triangulation, the painter) sees only the
// three segment kinds.
#include <cstddef>
#include <vector>

#include "core/decode/border.h"
#include "core/decode/geometry.h"

namespace dorvo {

enum class SegmentKind { Line, Quad, Cubic };

struct PathSegment {
  SegmentKind kind = SegmentKind::Line;
  Offset c1, c2;  // control points (Quad uses c1)
  Offset end;
  friend bool operator==(const PathSegment&, const PathSegment&) = default;
};

struct Contour {
  Offset start;
  std::vector<PathSegment> segments;
  bool closed = false;
  Offset endPoint() const { return segments.empty() ? start : segments.back().end; }
  friend bool operator==(const Contour&, const Contour&) = default;
};

// A contour flattened into straight lines; a closed one does not repeat its first point.
struct Polyline {
  std::vector<Offset> points;
  bool closed = false;
};

class Path {
 public:
  // Starts a new contour at `p`.
  void moveTo(Offset p);
  // Segments to `p`; without a current contour one starts at the last move point (initially (0, 0)).
  void lineTo(Offset p);
  void quadTo(Offset control, Offset p);
  void cubicTo(Offset c1, Offset c2, Offset p);
  // The conic through `control` to `p` with weight `w`: w = 1 is the quadratic; other weights are
  // approximated by quadratics. A weight that is not positive gives the straight line; an
  // infinite one the two lines through the control point.
  void conicTo(Offset control, Offset p, double w);
  // Closes the current contour; the next segment starts a new one at its start point.
  void close();

  // The arc of the oval inscribed in `oval`, from `startAngle` over `sweepAngle` (radians,
  // clockwise from +x on screen), as a new contour (at most one full turn).
  void addArc(const Rect& oval, double startAngle, double sweepAngle);
  // The same arc continuing the current contour (a line joins it to the arc's start).
  void arcToOval(const Rect& oval, double startAngle, double sweepAngle);
  // The elliptical arc from the current point to `p` with radii `rx`, `ry`, the ellipse rotated by
  // `rotation` radians, choosing the large or small and the clockwise or anticlockwise of the four
  // candidate arcs. Radii too small to reach `p` are scaled up; a zero radius gives the straight
  // line; an end point equal to the current point adds nothing.
  void arcTo(Offset p, double rx, double ry, double rotation, bool largeArc, bool clockwise);
  // The closed oval inscribed in `oval`.
  void addOval(const Rect& oval);
  // The closed rectangle with circular corners `radius` (scaled down together when they overlap).
  void addRoundRect(const Rect& rect, const BorderRadius& radius = {});
  // The contours of `other`, moved by `shift`.
  void addPath(const Path& other, Offset shift);

  const std::vector<Contour>& contours() const { return contours_; }
  bool isEmpty() const { return contours_.empty(); }
  // Each contour as straight lines no farther than `tolerance` from the curves.
  std::vector<Polyline> flatten(double tolerance = 0.25) const;
  // The smallest rectangle holding every point, control points included.
  Rect controlBounds() const;

  friend bool operator==(const Path&, const Path&) = default;

 private:
  Contour& current();
  std::vector<Contour> contours_;
  Offset lastMove_;
  bool open_ = false;  // the last contour takes further segments
};

// Length of a polyline (with its closing line when closed).
double polylineLength(const Polyline& line);

}  // namespace dorvo
