#pragma once
// What the bar chart draws, decoded from its view model: the chart's settings, its groups, their
// rods and the rods' stack items. Plain values, so two data sets can be compared and
// interpolated.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/charts/bar_chart_view_model.h"
#include "core/decode/border.h"
#include "core/decode/color_roles.h"
#include "core/decode/gradient.h"
#include "core/decode/text_style.h"
#include "core/decode/text_style_decoder.h"
#include "core/model/color.h"

namespace dorvo {

// The colour a rod is drawn in when it names neither a colour nor a gradient.
inline constexpr Color kDefaultRodColor = Color::fromArgb(0xFF00BCD4);
// The colour of a rod tooltip's text when neither its style nor its rod gives one.
inline constexpr Color kDefaultTooltipTextColor = Color::fromArgb(0xFF607D8B);
// The tooltip box's background when the chart names none.
inline constexpr Color kDefaultBarTooltipBgColor = Color::fromArgb(0xFFECEFF1);

struct BarChartStackItemData {
  double fromY = 0, toY = 0;
  Color color;
  std::optional<BorderSide> borderSide;
  friend bool operator==(const BarChartStackItemData&, const BarChartStackItemData&) = default;
};

// The rod behind a rod, drawn when any of its properties is given.
struct BarChartBackgroundRod {
  std::optional<double> fromY, toY;  // absent: the bottom and the top of the plot
  std::optional<Color> color;
  std::optional<Gradient> gradient;
  friend bool operator==(const BarChartBackgroundRod&, const BarChartBackgroundRod&) = default;
};

struct BarChartRodData {
  std::optional<double> fromY;  // absent: the baseline
  double toY = 0;
  double width = 8;
  std::optional<Color> color;
  std::optional<Gradient> gradient;
  BorderRadius borderRadius;
  std::optional<BorderSide> borderSide;
  std::optional<BarChartBackgroundRod> background;
  std::vector<BarChartStackItemData> stackItems;
  bool selected = false;
  std::optional<std::string> tooltip;
  std::optional<TextStyle> tooltipStyle;
  TextAlign tooltipAlign = TextAlign::Center;
  bool showTooltip = true;
  friend bool operator==(const BarChartRodData&, const BarChartRodData&) = default;
};

struct BarChartGroupData {
  int64_t x = 0;
  double barsSpace = 2;
  bool groupVertically = false;
  std::vector<BarChartRodData> rods;
  friend bool operator==(const BarChartGroupData&, const BarChartGroupData&) = default;
};

struct BarChartData {
  std::optional<double> minY, maxY;
  double baselineY = 0;
  std::optional<double> groupsSpace;  // absent: the groups spread evenly over the plot
  std::optional<Color> bgcolor;
  bool interactive = true;
  // Light, so that the blue-grey text of a rod without colour stays readable on it.
  Color tooltipBgColor = kDefaultBarTooltipBgColor;
  std::vector<BarChartGroupData> groups;
  friend bool operator==(const BarChartData&, const BarChartData&) = default;
};

// Reads the chart ("miny", "maxy", "baseliney", "groupsSpace", "bgcolor", "interactive",
// "tooltipBgColor"), its groups ("x", "barsSpace", "groupVertically"), rods ("fromY", "toY",
// "width", "color", "gradient", "borderRadius", "borderSide", "bgFromY", "bgToY", "bgColor",
// "bgGradient", "selected", "tooltip", "tooltipStyle", "tooltipAlign", "showTooltip") and stack
// items ("fromY", "toY", "color", "borderSide"). Throws DecodeError for a stack item without
// "fromY" or "color".
BarChartData barChartDataFrom(const BarChartViewModel& vm, const ColorRoles* theme);

// The rod's tooltip text: its "tooltip", else its "toY" as number text.
std::string rodTooltipText(const BarChartRodData& rod);
// The colour of a rod tooltip's text: the style's, else the first colour of the rod's gradient,
// else the rod's colour, else blue grey.
Color rodTooltipColor(const BarChartRodData& rod);

// The data `t` of the way (0..1) from `from` to `to`: the values of rods and stack items at the
// same places blended, colours too; rods new in `to` grow from their baseline.
BarChartData lerpBarChartData(const BarChartData& from, const BarChartData& to, double t);

}  // namespace dorvo
