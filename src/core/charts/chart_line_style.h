#pragma once
// Line styles of charts (grid lines, spot lines, indicator lines) and the grid of a line or bar
// chart, decoded from line-style JSON: {"color", "width", "dash_pattern"} (a grid object also
// takes "interval").
#include <optional>
#include <string_view>
#include <vector>

#include "core/decode/color_roles.h"
#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/model/control.h"

namespace dorvo {

struct ChartLineStyle {
  Color color = Color::fromArgb(0xFF000000);
  double width = 2;
  std::vector<int> dashPattern;  // dash and gap lengths; empty for a solid line
  friend bool operator==(const ChartLineStyle&, const ChartLineStyle&) = default;
};

// The style an object describes: "color" absent or undecodable gives black; "width" absent 2,
// unparseable 1; "dash_pattern" a list of integers. Nullopt when none of the three keys is present
// (or the value is no object): the caller's default line applies.
std::optional<ChartLineStyle> flineFromJSON(const ColorRoles* theme, const JsonValue& value);

// One direction of the grid: its line style (nullopt: the chart's default grid line) and spacing
// (nullopt: the axis interval).
struct ChartGridLines {
  std::optional<ChartLineStyle> style;
  std::optional<double> interval;
  friend bool operator==(const ChartGridLines&, const ChartGridLines&) = default;
};

// "horizontalGridLines" and "verticalGridLines": lines of a direction are drawn only when its
// property is given; no grid at all when neither is.
struct ChartGridData {
  std::optional<ChartGridLines> horizontal, vertical;
  bool drawsAny() const { return horizontal || vertical; }
  friend bool operator==(const ChartGridData&, const ChartGridData&) = default;
};

// Throws JsonParseError when a property is not JSON.
ChartGridData parseChartGridData(const ColorRoles* theme, const Control& control);

// A list of integers (dash and gap lengths); other entries and other values give nothing.
std::vector<int> parseDashPattern(const JsonValue& value);

}  // namespace dorvo
