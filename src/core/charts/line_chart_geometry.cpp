/*
 * Computes line chart geometry: the data bounds, Bezier segments through plotted points, touched
 * spots, point colours, and the blend of old data into new during a transition. lineChartBounds
 * gives the range that xToPixel and yToPixel use. Each segment from curveThrough and
 * polylineThrough starts where the one before it ends, so pointOnSegment needs that start passed
 * in. lerpLineChartData and lerpBounds take the transition's progress as t.
 */
#include "core/charts/line_chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/charts/chart_transition.h"
#include "core/decode/color_math.h"

namespace dorvo {
namespace {

bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Tangents (dy/dx) of a monotone cubic through points of increasing x.
std::vector<double> monotoneTangents(const std::vector<PlotPoint>& p, double threshold) {
  // Needs at least two points; curveThrough calls it only with three or more.
  const size_t n = p.size();
  std::vector<double> secant(n - 1), m(n, 0);
  for (size_t k = 0; k + 1 < n; ++k) {
    const double dx = p[k + 1].x - p[k].x;
    secant[k] = dx > 0 ? (p[k + 1].y - p[k].y) / dx : 0;
  }
  m[0] = secant[0];
  m[n - 1] = secant[n - 2];
  for (size_t k = 1; k + 1 < n; ++k) {
    // A point whose step to either neighbour is below threshold gets a flat tangent. So does a
    // peak or valley, where the secants change sign, so the curve doesn't overshoot there.
    const bool flat = std::abs(p[k].y - p[k - 1].y) < threshold || std::abs(p[k + 1].y - p[k].y) < threshold;
    m[k] = secant[k - 1] * secant[k] <= 0 || flat ? 0 : (secant[k - 1] + secant[k]) / 2;
  }
  for (size_t k = 0; k + 1 < n; ++k) {
    // A flat segment forces both of its end tangents flat, so the curve stays level along it.
    if (secant[k] == 0) {
      m[k] = m[k + 1] = 0;
      continue;
    }
    const double a = m[k] / secant[k], b = m[k + 1] / secant[k];
    if (a < 0) m[k] = 0;
    if (b < 0) m[k + 1] = 0;
    const double s = a * a + b * b;
    // Keeping a² + b² at most 9 keeps the cubic monotone on the segment: a = b = 3 gives s = 18
    // and tau ≈ 0.707, which scales both tangents to about 2.12 times the secant.
    if (s > 9) {
      const double tau = 3 / std::sqrt(s);
      m[k] = tau * a * secant[k];
      m[k + 1] = tau * b * secant[k];
    }
  }
  return m;
}

}  // namespace

ChartBounds lineChartBounds(const LineChartData& data) {
  // The fold starts at infinities so that any finite point replaces them; non-finite points are
  // skipped.
  double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
  for (const auto& series : data.series)
    for (const auto& p : series.points) {
      if (!finite(p.x, p.y)) continue;
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  auto extent = [](double lo, double hi) -> std::pair<double, double> {
    // No finite points gives 0..1, and a single value widens by 1 each way (all y at 5 gives
    // 4..6). An explicit minX, maxX, minY or maxY overrides either bound.
    if (lo > hi) return {0, 1};
    if (lo == hi) return {lo - 1, hi + 1};
    return {lo, hi};
  };
  auto [x0, x1] = extent(minX, maxX);
  auto [y0, y1] = extent(minY, maxY);
  return {data.minX.value_or(x0), data.maxX.value_or(x1), data.minY.value_or(y0), data.maxY.value_or(y1)};
}

std::vector<CurveSegment> polylineThrough(const std::vector<PlotPoint>& points) {
  std::vector<CurveSegment> out;
  // Each straight segment is written as a cubic whose controls sit at its two ends. Fewer than two
  // points give no segments.
  for (size_t i = 1; i < points.size(); ++i) out.push_back({points[i - 1], points[i], points[i]});
  return out;
}

std::vector<CurveSegment> curveThrough(const std::vector<PlotPoint>& p, bool monotone, double threshold,
                                       double smoothness) {
  const size_t n = p.size();
  // Below three points there is nothing to smooth.
  if (n < 3) return polylineThrough(p);
  std::vector<CurveSegment> out;
  out.reserve(n - 1);
  if (monotone) {
    const std::vector<double> m = monotoneTangents(p, threshold);
    for (size_t k = 0; k + 1 < n; ++k) {
      const double h = p[k + 1].x - p[k].x;
      if (h <= 0) {
        // Points that are not in increasing x get a straight segment.
        out.push_back({p[k], p[k + 1], p[k + 1]});
        continue;
      }
      // The controls sit a third of the step along each end's tangent, which turns the Hermite
      // form into a Bezier.
      out.push_back({{p[k].x + h / 3, p[k].y + m[k] * h / 3}, {p[k + 1].x - h / 3, p[k + 1].y - m[k + 1] * h / 3},
                     p[k + 1]});
    }
    return out;
  }
  // The tangent at a point follows the chord between its neighbours (at the ends, the chord to the
  // one neighbour).
  auto tangent = [&](size_t i) {
    const PlotPoint& a = p[i == 0 ? 0 : i - 1];
    const PlotPoint& b = p[i + 1 == n ? n - 1 : i + 1];
    // smoothness scales half the chord: neighbours at x 0 and 20 with smoothness 0.5 give a
    // control offset of 5 in x.
    return PlotPoint{(b.x - a.x) * smoothness / 2, (b.y - a.y) * smoothness / 2};
  };
  for (size_t k = 0; k + 1 < n; ++k) {
    const PlotPoint t0 = tangent(k), t1 = tangent(k + 1);
    out.push_back({{p[k].x + t0.x, p[k].y + t0.y}, {p[k + 1].x - t1.x, p[k + 1].y - t1.y}, p[k + 1]});
  }
  return out;
}

PlotPoint pointOnSegment(PlotPoint a, const CurveSegment& s, double t) {
  const double u = 1 - t;
  // These are the cubic Bernstein weights. t = 0 gives a and t = 1 gives s.to, while t = 0.5
  // weighs the points 1/8, 3/8, 3/8 and 1/8.
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * a.x + w1 * s.c1.x + w2 * s.c2.x + w3 * s.to.x, w0 * a.y + w1 * s.c1.y + w2 * s.c2.y + w3 * s.to.y};
}

std::vector<LineChartEventSpot> touchedSpots(const LineChartData& data, const ChartBounds& bounds, const Rect& plot,
                                             double pointerX, double maxDistance) {
  std::vector<LineChartEventSpot> spots;
  // Without a usable range the pixel positions would be NaN, so nothing counts as touched.
  if (!bounds.hasX() || !bounds.hasY()) return spots;
  for (size_t s = 0; s < data.series.size(); ++s) {
    const auto& points = data.series[s].points;
    int best = -1;
    // Each series adds at most one spot: the point closest to the pointer in x within maxDistance.
    // Ties keep the earlier index, and a point at exactly maxDistance still counts.
    double bestDistance = maxDistance;
    for (size_t i = 0; i < points.size(); ++i) {
      if (!finite(points[i].x, points[i].y)) continue;
      const double d = std::abs(xToPixel(bounds, plot, points[i].x) - pointerX);
      if (d < bestDistance || (d == bestDistance && best < 0)) best = int(i), bestDistance = d;
    }
    if (best >= 0) spots.push_back({int(s), best});
  }
  return spots;
}

Color linePointColor(const LineSeries& series, double percent) {
  if (!series.gradient) return series.color;
  const Gradient& g = *series.gradient;
  // Gradients that are not linear use their first colour, or the series colour when they have
  // none.
  if (g.kind != GradientKind::Linear) return g.colors.empty() ? series.color : g.colors.front();
  const std::vector<double> stops = getSafeColorStops(g.colors, g.stops);
  // percent runs from 0 to 100 along the line and is scaled to 0..1 for the gradient.
  return lerpGradient(g.colors, stops, percent / 100);
}

Color lineDotStrokeColor(const LineSeries& series, double percent) { return darken(linePointColor(series, percent)); }

LineChartData lerpLineChartData(const LineChartData& from, const LineChartData& to, double t) {
  // At t >= 1 the new data is returned unchanged.
  if (t >= 1) return to;
  LineChartData out = to;
  // Series are matched by index, and extra new series appear at once. New points beyond the old
  // count start from the old last point: with 3 old points and 5 new ones, points 3 and 4 grow out
  // of old point 2.
  for (size_t s = 0; s < out.series.size() && s < from.series.size(); ++s) {
    const auto& old = from.series[s].points;
    if (old.empty()) continue;
    auto& points = out.series[s].points;
    for (size_t i = 0; i < points.size(); ++i) {
      const LinePoint& a = old[std::min(i, old.size() - 1)];
      // A non-finite old point leaves the new point where it is.
      if (!finite(a.x, a.y)) continue;
      points[i].x = lerpDouble(a.x, points[i].x, t);
      points[i].y = lerpDouble(a.y, points[i].y, t);
    }
  }
  return out;
}

ChartBounds lerpBounds(const ChartBounds& from, const ChartBounds& to, double t) {
  // Bounds blend only when both ranges are usable; otherwise the new bounds apply at once.
  if (t >= 1 || !from.hasX() || !from.hasY() || !to.hasX() || !to.hasY()) return to;
  return {lerpDouble(from.minX, to.minX, t), lerpDouble(from.maxX, to.maxX, t), lerpDouble(from.minY, to.minY, t),
          lerpDouble(from.maxY, to.maxY, t)};
}

}  // namespace dorvo
