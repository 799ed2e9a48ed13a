#pragma once
// Where the pie chart's sections lie in a box, and which section a point hits. Angles are in
// degrees, clockwise from 3 o'clock (screen coordinates: y grows downwards).
#include <optional>
#include <vector>

#include "core/charts/pie_chart_data.h"
#include "core/decode/geometry.h"

namespace dorvo {

struct PieSectionGeometry {
  double startAngle = 0, sweepAngle = 0;  // degrees; sweep 0 for a section of value 0
  double innerRadius = 0, outerRadius = 0;
  Offset titleCenter, badgeCenter;  // where the title and badge are centred, in box coordinates
  friend bool operator==(const PieSectionGeometry&, const PieSectionGeometry&) = default;
};

struct PieGeometry {
  Offset center;
  double centerSpaceRadius = 0;
  double sectionsSpace = 0;  // the gap actually left between sections (none for a single one)
  std::vector<PieSectionGeometry> sections;  // one per section of the data
};

// Sections take shares of the full turn proportional to their values, starting at
// "startDegreeOffset". Without a centre-space radius the pie fills the smaller side of the box.
// All values zero (or no sections) give sections without sweep: nothing is drawn or hit.
PieGeometry layoutPie(const PieChartData& data, double width, double height);

// The index of the section under `point` (box coordinates): inside its ring, within its angle
// and not in the gap beside it. Nullopt in the centre space, a gap or outside.
std::optional<int> hitTestPie(const PieGeometry& geometry, Offset point);

}  // namespace dorvo
