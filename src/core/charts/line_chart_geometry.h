#pragma once
// The geometry of a line chart: its data range, its curves, which points a touch hits, the colours
// of its dots, and the blend of two data sets during a transition.
#include <vector>

#include "core/charts/chart_events.h"
#include "core/charts/chart_frame.h"
#include "core/charts/line_chart_model.h"

namespace dorvo {

// The range shown: "minx", "maxx", "miny", "maxy" where given, else the extent of the finite
// points. An extent of one value is widened by 1 on each side; no finite point gives 0..1. Given
// bounds are kept as they are (equal ones make an empty range that draws nothing along it).
ChartBounds lineChartBounds(const LineChartData& data);

struct PlotPoint {
  double x = 0, y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};
// A cubic Bézier piece ending at `to`, from the end of the previous one.
struct CurveSegment {
  PlotPoint c1, c2, to;
};

// How a curved line is smoothed through its points (in plot pixels):
// - by default a cardinal-like spline: the tangent at a point is `smoothness` times the chord
//   between its neighbours. It passes through every point and may swing past a peak.
// - without overshoot (`monotone`): a monotone cubic (Fritsch–Carlson) over x. Between two points
//   the curve never leaves their y range; a point that is a local extremum, or whose neighbours
//   lie within `threshold` pixels of it vertically, gets a flat tangent. Where x does not increase
//   the segment is straight.
inline constexpr double kCurveSmoothness = 0.35;
std::vector<CurveSegment> curveThrough(const std::vector<PlotPoint>& points, bool monotone, double threshold,
                                       double smoothness = kCurveSmoothness);
// Straight segments through the points (as CurveSegments, for one drawing path).
std::vector<CurveSegment> polylineThrough(const std::vector<PlotPoint>& points);
// The point of a segment at t in [0, 1], starting from `from`.
PlotPoint pointOnSegment(PlotPoint from, const CurveSegment& segment, double t);

// The touched spots for a pointer at plot x `pointerX`: per series, the point nearest by horizontal
// distance within `maxDistance` pixels (the first of equals), in series order.
inline constexpr double kTouchDistance = 10;
std::vector<LineChartEventSpot> touchedSpots(const LineChartData& data, const ChartBounds& bounds, const Rect& plot,
                                             double pointerX, double maxDistance = kTouchDistance);

// The colour of a point at `percent` of the chart width: the series' linear gradient at that
// position, the first colour of another gradient, else the series colour. Throws DecodeError
// "\"colors\" must have length > 1." for a linear gradient of fewer than two colours.
Color linePointColor(const LineSeries& series, double percent);
// That colour darkened (red, green and blue × 0.6).
Color lineDotStrokeColor(const LineSeries& series, double percent);

// `from` blended into `to` by t: points by index (a point `from` lacks grows from its last point),
// everything else as in `to`.
LineChartData lerpLineChartData(const LineChartData& from, const LineChartData& to, double t);
ChartBounds lerpBounds(const ChartBounds& from, const ChartBounds& to, double t);

}  // namespace dorvo
