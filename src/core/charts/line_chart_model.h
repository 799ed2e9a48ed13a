#pragma once
// The line chart read from the store: its view model (the chart, its axes, its series of type
// "data" and their points — "visible" false hides any of them) and the chart data drawn from it,
// with every property decoded and every fallback resolved.
#include <optional>
#include <string>
#include <vector>

#include "core/charts/chart_axis.h"
#include "core/charts/chart_line_style.h"
#include "core/decode/animation.h"
#include "core/decode/border.h"
#include "core/decode/gradient.h"
#include "core/decode/shadow.h"
#include "core/decode/text_style.h"
#include "core/decode/text_style_decoder.h"

namespace dorvo {

struct LinePointViewModel {
  ControlPtr control;
  double x = 0, y = 0;
  std::optional<std::string> tooltip;
  friend bool operator==(const LinePointViewModel& a, const LinePointViewModel& b);
};

struct LineSeriesViewModel {
  ControlPtr control;
  std::vector<LinePointViewModel> points;
  friend bool operator==(const LineSeriesViewModel& a, const LineSeriesViewModel& b);
};

struct LineChartViewModel {
  ControlPtr control;
  ChartAxes axes;
  std::vector<LineSeriesViewModel> series;
  friend bool operator==(const LineChartViewModel& a, const LineChartViewModel& b);
};

// Throws DecodeError for a point without "x" or "y" and an axis label without "value".
LineChartViewModel lineChartViewModel(const Control& chart, const AppState& state);

// A dot drawn on a point.
struct ChartDot {
  enum class Shape { None, Circle, Square, Cross };
  Shape shape = Shape::None;
  std::optional<Color> color;        // nullopt: the point colour (a cross: the dot stroke colour)
  double size = 4;                   // circle radius, square side, cross size
  std::optional<Color> strokeColor;  // nullopt: the dot stroke colour (not for a cross)
  double strokeWidth = 1;            // a cross: its line width
  friend bool operator==(const ChartDot&, const ChartDot&) = default;
};

// A "point" value: false gives the invisible dot, true the default dot (circle of radius 4, stroke
// width 1), an object {"type": "circle" | "square" | "cross", ...} that dot; anything else nullopt
// (the next fallback applies). A colour text that does not decode gives green.
std::optional<ChartDot> chartDotPainterFromJSON(const ColorRoles* theme, const JsonValue& value);
inline constexpr ChartDot kDefaultDot{ChartDot::Shape::Circle, std::nullopt, 4, std::nullopt, 1};
inline constexpr ChartDot kDefaultSelectedDot{ChartDot::Shape::Circle, std::nullopt, 8, std::nullopt, 2};

// The vertical indicator line of a touched or selected point.
struct ChartIndicatorLine {
  std::optional<Color> color;  // nullopt: the point colour
  double width = 3;
  std::vector<int> dashPattern;
  friend bool operator==(const ChartIndicatorLine&, const ChartIndicatorLine&) = default;
};
// false gives an invisible line (width 0), true the default line, an object its style (colour
// defaulting to the point colour, width to 3); anything else nullopt (the next fallback applies).
std::optional<ChartIndicatorLine> indicatorLineFromJSON(const ColorRoles* theme, const JsonValue& value);

// The area above or below a line.
struct LineArea {
  bool filled = false;                 // a colour, a gradient or spot lines were given
  std::optional<Color> color;
  std::optional<Gradient> gradient;
  std::optional<double> cutoffY;       // the area stops at this y
  std::optional<ChartLineStyle> spotLine;  // from each point to the area's edge
  friend bool operator==(const LineArea&, const LineArea&) = default;
};

struct LinePoint {
  double x = 0, y = 0;
  std::string tooltip;  // its "tooltip", else its y as number text
  bool showTooltip = true;
  bool selected = false;
  ChartDot dot;           // its own "point", else the series', else invisible
  ChartDot selectedDot;   // its own "selectedPoint", else the series', else kDefaultSelectedDot
  ChartIndicatorLine indicator;  // its own "selectedBelowLine", else the series', else the default
  bool showAboveLine = true, showBelowLine = true;
  friend bool operator==(const LinePoint&, const LinePoint&) = default;
};

inline constexpr Color kDefaultLineColor = Color::fromArgb(0xFF00BCD4);
inline constexpr Color kDefaultTooltipBackground = Color::fromArgb(0xFF607D8B);
inline constexpr Color kUndecodableDotColor = Color::fromArgb(0xFF4CAF50);

struct LineSeries {
  Color color = kDefaultLineColor;
  std::optional<Gradient> gradient;
  double strokeWidth = 2;
  bool curved = false, strokeCapRound = false;
  std::vector<int> dashPattern;
  std::optional<BoxShadow> shadow;
  bool preventCurveOverShooting = false;
  double preventCurveOverShootingThreshold = 10;
  LineArea above, below;
  TextStyle tooltipStyle;
  TextAlign tooltipAlign = TextAlign::Center;
  std::vector<LinePoint> points;
  friend bool operator==(const LineSeries&, const LineSeries&) = default;
};

struct LineChartData {
  std::optional<Color> bgcolor;
  std::optional<double> minX, maxX, minY, maxY, baselineX, baselineY;
  bool interactive = true;
  std::optional<double> pointLineStart, pointLineEnd;
  Color tooltipBgColor = kDefaultTooltipBackground;
  bool onChartEvent = false;
  std::optional<Border> border;
  ChartGridData grid;
  ImplicitAnimationDetails animation{150, Curve::Linear};
  std::vector<LineSeries> series;
  friend bool operator==(const LineChartData&, const LineChartData&) = default;
};

// Throws JsonParseError for a "point", "selectedPoint", "selectedBelowLine", grid or line-style
// text that is not JSON, and what the other decoders throw.
LineChartData lineChartData(const LineChartViewModel& vm, const ColorRoles* theme);

}  // namespace dorvo
