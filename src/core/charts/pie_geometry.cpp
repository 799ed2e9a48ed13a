/*
 * Lays out a pie's sections as angles and radii in a box and finds the section under a point.
 * layoutPie splits 360 degrees among the sections in proportion to their values, starting at
 * startDegreeOffset. hitTestPie works on that geometry, checking in turn the ring, the angular
 * span and the gaps between sections. Angles are kept in degrees and converted with kDegree.
 */
#include "core/charts/pie_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dorvo {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

Offset along(Offset center, double angle, double radius) {
  return {center.x + radius * std::cos(angle * kDegree), center.y + radius * std::sin(angle * kDegree)};
}

// `angle` brought into [0, 360).
double normalized(double angle) {
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
  const double a = std::fmod(angle, 360.0);
  return a < 0 ? a + 360 : a;
}

// Distance from `p` (relative to the centre) to the ray from the centre at `angle`.
double distanceToRay(Offset p, double angle) {
  const double ux = std::cos(angle * kDegree), uy = std::sin(angle * kDegree);
  const double along = p.x * ux + p.y * uy;
  // In front of the centre this is the perpendicular distance to the ray; behind it, the distance
  // to the centre itself.
  return along > 0 ? std::abs(p.x * uy - p.y * ux) : std::hypot(p.x, p.y);
}

}  // namespace

PieGeometry layoutPie(const PieChartData& data, double width, double height) {
  PieGeometry g;
  g.center = {width / 2, height / 2};
  double total = 0, thickest = 0;
  int drawn = 0;
  for (const auto& s : data.sections) {
    total += s.value;
    thickest = std::max(thickest, s.radius);
    drawn += s.value > 0 ? 1 : 0;
  }
  // Without a given radius the hole fills what the thickest section leaves; for example a 200 by
  // 300 box with thickest 40 gives 100 - 40 = 60.
  g.centerSpaceRadius = data.centerSpaceRadius.value_or(std::max(0.0, std::min(width, height) / 2 - thickest));
  // A single drawn section gets no gap, so it closes into a full ring.
  g.sectionsSpace = drawn > 1 ? data.sectionsSpace : 0;
  double angle = data.startDegreeOffset;
  for (const auto& s : data.sections) {
    PieSectionGeometry sg;
    sg.startAngle = angle;
    // Values 10 and 30 give sweeps of 90 and 270; a total of 0 gives every section a sweep of 0.
    sg.sweepAngle = total > 0 ? 360 * s.value / total : 0;
    sg.innerRadius = g.centerSpaceRadius;
    sg.outerRadius = g.centerSpaceRadius + s.radius;
    const double middle = angle + sg.sweepAngle / 2;
    sg.titleCenter = along(g.center, middle, sg.innerRadius + s.radius * s.titlePosition);
    sg.badgeCenter = along(g.center, middle, sg.innerRadius + s.radius * s.badgePosition);
    g.sections.push_back(sg);
    angle += sg.sweepAngle;
  }
  return g;
}

std::optional<int> hitTestPie(const PieGeometry& g, Offset point) {
  const Offset p{point.x - g.center.x, point.y - g.center.y};
  const double r = std::hypot(p.x, p.y);
  const double angle = normalized(std::atan2(p.y, p.x) / kDegree);
  const double halfGap = g.sectionsSpace / 2;
  for (size_t i = 0; i < g.sections.size(); ++i) {
    const PieSectionGeometry& s = g.sections[i];
    if (s.sweepAngle <= 0 || r < s.innerRadius || r > s.outerRadius) continue;
    // A section sweeping the full 360 matches at every angle, since normalized angles never reach
    // 360.
    if (normalized(angle - s.startAngle) >= s.sweepAngle && s.sweepAngle < 360) continue;
    // Points within half the gap of either edge ray fall in the gap and hit nothing.
    if (halfGap > 0 && (distanceToRay(p, s.startAngle) < halfGap ||
                        distanceToRay(p, s.startAngle + s.sweepAngle) < halfGap))
      continue;
    return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace dorvo
