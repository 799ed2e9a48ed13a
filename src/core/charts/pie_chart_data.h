#pragma once
// What the pie chart draws, decoded from its view model: the chart's settings and one entry
// per section. Plain values, so two data sets can be compared and interpolated.
#include <optional>
#include <string>
#include <vector>

#include "core/charts/pie_chart_view_model.h"
#include "core/decode/border.h"
#include "core/decode/color_roles.h"
#include "core/decode/text_style.h"
#include "core/model/color.h"

namespace dorvo {

struct PieChartSectionData {
  double value = 10;
  Color color = Color::fromArgb(0xFF2196F3);
  double radius = 40;  // thickness of the ring, outwards from the centre space
  std::string title;   // drawn only when not empty
  TextStyle titleStyle;
  double titlePosition = 0.5;  // along the section: 0 at the centre space, 1 at the outer edge
  std::optional<BorderSide> borderSide;
  double badgePosition = 0.5;
  bool hasBadge = false;
  friend bool operator==(const PieChartSectionData&, const PieChartSectionData&) = default;
};

struct PieChartData {
  double startDegreeOffset = 0;  // where the first section starts, clockwise from 3 o'clock
  double sectionsSpace = 2;      // width of the gap between neighbouring sections
  // Radius of the hole in the middle; nullopt lets the pie fill its box.
  std::optional<double> centerSpaceRadius;
  Color centerSpaceColor = Color::fromArgb(0x00000000);
  std::vector<PieChartSectionData> sections;
  friend bool operator==(const PieChartData&, const PieChartData&) = default;
};

// Reads "startDegreeOffset", "sectionsSpace", "centerSpaceRadius", "centerSpaceColor" of the
// chart and "value", "color", "radius", "title", "titleStyle", "titlePosition", "borderSide",
// "badgePosition" of each section.
PieChartData pieChartDataFrom(const PieChartViewModel& vm, const ColorRoles* theme);

// The data `t` of the way (0..1) from `from` to `to`: numbers and colours blended section by
// section; a section new in `to` grows from nothing; texts, styles and badges are `to`'s.
PieChartData lerpPieChartData(const PieChartData& from, const PieChartData& to, double t);

}  // namespace dorvo
