#include "core/drawing/path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dorvo {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Longest arc one cubic segment approximates.
constexpr double kMaxArcStep = kPi / 2;
// Segments one curve flattens into at most.
constexpr int kMaxFlatSteps = 1024;

Offset operator+(Offset a, Offset b) { return {a.x + b.x, a.y + b.y}; }
Offset operator-(Offset a, Offset b) { return {a.x - b.x, a.y - b.y}; }
Offset operator*(Offset a, double k) { return {a.x * k, a.y * k}; }
double length(Offset a) { return std::hypot(a.x, a.y); }
bool finite(Offset p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A point of an ellipse (centre, radii, rotation) and its derivative at angle `t`.
struct Ellipse {
  Offset centre;
  double rx, ry, cosRot = 1, sinRot = 0;
  Offset point(double t) const {
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    return {centre.x + x * cosRot - y * sinRot, centre.y + x * sinRot + y * cosRot};
  }
  Offset tangent(double t) const {
    const double x = -rx * std::sin(t), y = ry * std::cos(t);
    return {x * cosRot - y * sinRot, x * sinRot + y * cosRot};
  }
};

// Appends cubics for the ellipse from angle `from` over `sweep` to `contour` (which ends at the
// arc's start); the last one ends exactly at `end` when given.
void appendEllipseArc(Contour& contour, const Ellipse& e, double from, double sweep, const Offset* end = nullptr) {
  const int steps = std::max(1, int(std::ceil(std::abs(sweep) / kMaxArcStep - 1e-9)));
  const double step = sweep / steps;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < steps; ++i) {
    const double a = from + step * i, b = from + step * (i + 1);
    const Offset p0 = e.point(a);
    const Offset p3 = (end && i == steps - 1) ? *end : e.point(b);
    contour.segments.push_back({SegmentKind::Cubic, p0 + e.tangent(a) * k, p3 - e.tangent(b) * k, p3});
  }
}

// The angle of `v` relative to `u`, in (−π, π].
double angleBetween(Offset u, Offset v) {
  return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

int flatSteps(double deviation, double tolerance) {
  if (!(deviation > 0) || !std::isfinite(deviation)) return 1;
  return int(std::clamp(std::ceil(std::sqrt(deviation / tolerance)), 1.0, double(kMaxFlatSteps)));
}

}  // namespace

Contour& Path::current() {
  if (!open_) {
    contours_.push_back({lastMove_, {}, false});
    open_ = true;
  }
  return contours_.back();
}

void Path::moveTo(Offset p) {
  // A contour that is only a start point draws nothing: a new move replaces it.
  if (open_ && contours_.back().segments.empty()) contours_.pop_back();
  contours_.push_back({p, {}, false});
  lastMove_ = p;
  open_ = true;
}

void Path::lineTo(Offset p) { current().segments.push_back({SegmentKind::Line, {}, {}, p}); }

void Path::quadTo(Offset control, Offset p) { current().segments.push_back({SegmentKind::Quad, control, {}, p}); }

void Path::cubicTo(Offset c1, Offset c2, Offset p) { current().segments.push_back({SegmentKind::Cubic, c1, c2, p}); }

void Path::conicTo(Offset control, Offset p, double w) {
  if (std::isnan(w) || w <= 0) return lineTo(p);
  if (std::isinf(w)) {
    lineTo(control);
    return lineTo(p);
  }
  if (w == 1) return quadTo(control, p);
  // Halve the conic until each piece is close enough to the quadratic on the same points
  // (the distance is about |k|·|p0 − 2c + p2| with k = (w − 1) / (4 (2 + (w − 1)))), then draw
  // the pieces as those quadratics.
  struct Conic {
    Offset p0, c, p2;
    double w;
  };
  std::vector<Conic> pending{{current().endPoint(), control, p, w}};
  std::vector<Conic> pieces;
  while (!pending.empty()) {
    Conic k = pending.back();
    pending.pop_back();
    const double a = k.w - 1;
    const double error = std::abs(a / (4 * (2 + a))) * length(k.p0 - k.c * 2 + k.p2);
    if (error <= 0.1 || pieces.size() + pending.size() >= 256) {
      pieces.push_back(k);
      continue;
    }
    const double s = 1 / (1 + k.w);
    const Offset q1 = (k.p0 + k.c * k.w) * s, q2 = (k.c * k.w + k.p2) * s;
    const Offset mid = (q1 + q2) * 0.5;
    const double half = std::sqrt((1 + k.w) / 2);
    pending.push_back({mid, q2, k.p2, half});  // the second half is taken after the first
    pending.push_back({k.p0, q1, mid, half});
  }
  for (const Conic& k : pieces) quadTo(k.c, k.p2);
}

void Path::close() {
  if (!open_) return;
  if (contours_.back().segments.empty()) contours_.pop_back();
  else contours_.back().closed = true;
  open_ = false;
}

void Path::addArc(const Rect& oval, double startAngle, double sweepAngle) {
  const Ellipse e{{oval.centerX(), oval.centerY()}, oval.width / 2, oval.height / 2};
  moveTo(e.point(startAngle));
  const double sweep = std::clamp(sweepAngle, -2 * kPi, 2 * kPi);
  if (sweep != 0 && std::isfinite(sweep)) appendEllipseArc(current(), e, startAngle, sweep);
}

void Path::arcToOval(const Rect& oval, double startAngle, double sweepAngle) {
  const Ellipse e{{oval.centerX(), oval.centerY()}, oval.width / 2, oval.height / 2};
  const Offset start = e.point(startAngle);
  if (!open_) moveTo(start);
  else lineTo(start);
  const double sweep = std::clamp(sweepAngle, -2 * kPi, 2 * kPi);
  if (sweep != 0 && std::isfinite(sweep)) appendEllipseArc(current(), e, startAngle, sweep);
}

void Path::arcTo(Offset p, double rx, double ry, double rotation, bool largeArc, bool clockwise) {
  const Offset from = open_ ? contours_.back().endPoint() : lastMove_;
  if (from == p || !finite(p)) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(rotation))
    return lineTo(p);
  // The centre form of the endpoint arc: work in the ellipse's own axes, where the chord's
  // half is (x1, y1).
  const double cosR = std::cos(rotation), sinR = std::sin(rotation);
  const double dx = (from.x - p.x) / 2, dy = (from.y - p.y) / 2;
  const double x1 = cosR * dx + sinR * dy, y1 = -sinR * dx + cosR * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double rx2 = rx * rx, ry2 = ry * ry;
  const double den = rx2 * y1 * y1 + ry2 * x1 * x1;
  double coef = den > 0 ? std::sqrt(std::max(0.0, (rx2 * ry2 - den) / den)) : 0;
  if (largeArc == clockwise) coef = -coef;
  const double cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
  const Offset centre{cosR * cx1 - sinR * cy1 + (from.x + p.x) / 2, sinR * cx1 + cosR * cy1 + (from.y + p.y) / 2};
  const Offset u{(x1 - cx1) / rx, (y1 - cy1) / ry}, v{(-x1 - cx1) / rx, (-y1 - cy1) / ry};
  const double start = std::atan2(u.y, u.x);
  double sweep = angleBetween(u, v);
  // Clockwise on screen (y down) is the direction of increasing angle.
  if (clockwise && sweep < 0) sweep += 2 * kPi;
  if (!clockwise && sweep > 0) sweep -= 2 * kPi;
  if (!open_) moveTo(from);
  // Coordinates too large to work with (the arithmetic overflowed): the straight line.
  if (!std::isfinite(start) || !std::isfinite(sweep) || !finite(centre) || !std::isfinite(rx) || !std::isfinite(ry))
    return lineTo(p);
  appendEllipseArc(current(), Ellipse{centre, rx, ry, cosR, sinR}, start, sweep, &p);
}

void Path::addOval(const Rect& oval) {
  const Ellipse e{{oval.centerX(), oval.centerY()}, oval.width / 2, oval.height / 2};
  moveTo(e.point(0));
  appendEllipseArc(current(), e, 0, 2 * kPi, nullptr);
  contours_.back().segments.back().end = e.point(0);
  close();
}

void Path::addRoundRect(const Rect& r, const BorderRadius& radius) {
  const double w = std::abs(r.width), h = std::abs(r.height);
  const double x0 = std::min(r.x, r.x + r.width), y0 = std::min(r.y, r.y + r.height);
  auto clean = [](double v) { return std::isfinite(v) && v > 0 ? v : 0.0; };
  double tl = clean(radius.topLeft), tr = clean(radius.topRight), bl = clean(radius.bottomLeft),
         br = clean(radius.bottomRight);
  // Corners that would overlap shrink together, keeping their proportions.
  double scale = 1;
  auto fit = [&scale](double side, double a, double b) {
    if (a + b > side) scale = std::min(scale, side / (a + b));
  };
  fit(w, tl, tr);
  fit(w, bl, br);
  fit(h, tl, bl);
  fit(h, tr, br);
  tl *= scale, tr *= scale, bl *= scale, br *= scale;
  const double x1 = x0 + w, y1 = y0 + h;
  // A quarter circle as one cubic: the control points lie k·r along the tangents.
  constexpr double k = 0.5522847498307936;
  moveTo({x0 + tl, y0});
  lineTo({x1 - tr, y0});
  if (tr > 0) cubicTo({x1 - tr + k * tr, y0}, {x1, y0 + tr - k * tr}, {x1, y0 + tr});
  lineTo({x1, y1 - br});
  if (br > 0) cubicTo({x1, y1 - br + k * br}, {x1 - br + k * br, y1}, {x1 - br, y1});
  lineTo({x0 + bl, y1});
  if (bl > 0) cubicTo({x0 + bl - k * bl, y1}, {x0, y1 - bl + k * bl}, {x0, y1 - bl});
  lineTo({x0, y0 + tl});
  if (tl > 0) cubicTo({x0, y0 + tl - k * tl}, {x0 + tl - k * tl, y0}, {x0 + tl, y0});
  close();
}

void Path::addPath(const Path& other, Offset shift) {
  for (Contour c : other.contours_) {
    c.start = c.start + shift;
    for (auto& s : c.segments) {
      s.c1 = s.c1 + shift;
      s.c2 = s.c2 + shift;
      s.end = s.end + shift;
    }
    if (open_ && contours_.back().segments.empty()) contours_.pop_back();
    contours_.push_back(std::move(c));
  }
  if (!other.contours_.empty()) {
    open_ = !contours_.back().closed;
    lastMove_ = contours_.back().start;
  }
}

std::vector<Polyline> Path::flatten(double tolerance) const {
  tolerance = tolerance > 0 ? tolerance : 0.25;
  std::vector<Polyline> lines;
  lines.reserve(contours_.size());
  for (const Contour& c : contours_) {
    Polyline line;
    line.closed = c.closed;
    line.points.push_back(c.start);
    Offset at = c.start;
    for (const PathSegment& s : c.segments) {
      switch (s.kind) {
        case SegmentKind::Line: line.points.push_back(s.end); break;
        case SegmentKind::Quad: {
          // The chord of n steps lies within |p0 − 2c + p2| / (4 n²) of a quadratic.
          const int n = flatSteps(length(at - s.c1 * 2 + s.end) / 4, tolerance);
          for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            line.points.push_back(at * (u * u) + s.c1 * (2 * u * t) + s.end * (t * t));
          }
          break;
        }
        case SegmentKind::Cubic: {
          // ... and within 3/4 · max(|p0 − 2c1 + c2|, |c1 − 2c2 + p3|) / n² of a cubic.
          const double dd = std::max(length(at - s.c1 * 2 + s.c2), length(s.c1 - s.c2 * 2 + s.end));
          const int n = flatSteps(dd * 0.75, tolerance);
          for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            line.points.push_back(at * (u * u * u) + s.c1 * (3 * u * u * t) + s.c2 * (3 * u * t * t) +
                                  s.end * (t * t * t));
          }
          break;
        }
      }
      at = s.end;
    }
    if (line.closed && line.points.size() > 1 && line.points.back() == line.points.front()) line.points.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

Rect Path::controlBounds() const {
  double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  auto add = [&](Offset p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  for (const Contour& c : contours_) {
    add(c.start);
    for (const PathSegment& s : c.segments) {
      if (s.kind != SegmentKind::Line) add(s.c1);
      if (s.kind == SegmentKind::Cubic) add(s.c2);
      add(s.end);
    }
  }
  if (x0 > x1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

double polylineLength(const Polyline& line) {
  double total = 0;
  for (size_t i = 1; i < line.points.size(); ++i) total += length(line.points[i] - line.points[i - 1]);
  if (line.closed && line.points.size() > 1) total += length(line.points.front() - line.points.back());
  return total;
}

}  // namespace dorvo
