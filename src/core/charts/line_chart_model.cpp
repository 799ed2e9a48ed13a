/*
 * Builds the line chart's view model from the store and decodes it into LineChartData.
 * lineChartViewModel walks the chart's visible children of type "data" and their visible points,
 * keeping each control with its x, y and tooltip; the equality operators on these view models let
 * a caller tell whether anything changed before rebuilding. lineChartData then decodes the
 * chart-level properties and each series. Each series decodes its own "point", "selectedPoint" and
 * "selectedBelowLine" once and hands them to every point as the fallback after the point's own
 * value.
 */
#include "core/charts/line_chart_model.h"

#include <cmath>

#include "core/charts/chart_transition.h"
#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"
#include "core/json/json_writer.h"

namespace dorvo {
namespace {

// A colour of a dot: absent gives nullopt (the computed colour); present but not decodable green.
std::optional<Color> dotColor(const ColorRoles* theme, const JsonValue& json, std::string_view key) {
  const JsonValue* value = json.find(key);
  // A JSON null counts as absent, so the computed colour applies rather than the green fallback.
  if (!value || value->isNull()) return std::nullopt;
  try {
    // Both a nullopt result and a DecodeError fall through to the green fallback below.
    if (auto c = colorFromJson(theme, *value)) return c;
  } catch (const DecodeError&) {
  }
  return kUndecodableDotColor;
}

double dotNumber(const JsonValue& json, std::string_view key, double fallback) {
  const JsonValue* value = json.find(key);
  if (!value || value->isNull()) return fallback;
  // The value goes through its text form before parsing, so only what parses to a finite,
  // non-negative number is kept; for example {"type": "circle", "radius": -2} keeps the radius 4.
  const std::optional<double> v = parseDoubleText(value->toText());
  return v && std::isfinite(*v) && *v >= 0 ? *v : fallback;
}

std::optional<ChartDot> dotProperty(const ColorRoles* theme, const Control& control, std::string_view name) {
  // An absent attribute gives nullopt, and so does a value the dot decoder rejects, so the
  // caller's next fallback applies in both cases.
  const std::optional<JsonValue> json = attrJson(control, name);
  return json ? chartDotPainterFromJSON(theme, *json) : std::nullopt;
}

std::optional<ChartIndicatorLine> indicatorProperty(const ColorRoles* theme, const Control& control,
                                                    std::string_view name) {
  const std::optional<JsonValue> json = attrJson(control, name);
  return json ? indicatorLineFromJSON(theme, *json) : std::nullopt;
}

std::optional<double> finiteDouble(const Control& control, std::string_view name) {
  // NaN and infinities are treated as not given, so the defaults or computed extents apply
  // instead.
  const std::optional<double> v = control.attrDouble(name);
  return v && std::isfinite(*v) ? v : std::nullopt;
}

// "aboveLine…" or "belowLine…" properties of a series.
LineArea lineArea(const ColorRoles* theme, const Control& series, const std::string& prefix) {
  LineArea area;
  area.color = attrColor(series, prefix + "Bgcolor", theme);
  area.gradient = parseGradient(theme, series, prefix + "Gradient");
  area.cutoffY = finiteDouble(series, prefix + "CutoffY");
  // A null line is skipped, but a line value flineFromJSON cannot decode still yields a
  // default-style spot line, which marks the area as filled.
  if (const std::optional<JsonValue> line = attrJson(series, prefix); line && !line->isNull())
    area.spotLine = flineFromJSON(theme, *line).value_or(ChartLineStyle{});
  area.filled = area.color || area.gradient || area.spotLine;
  return area;
}

LinePoint linePoint(const ColorRoles* theme, const LinePointViewModel& vm, const LineSeries& series,
                    const std::optional<ChartDot>& seriesDot, const std::optional<ChartDot>& seriesSelectedDot,
                    const std::optional<ChartIndicatorLine>& seriesIndicator) {
  const Control& c = *vm.control;
  LinePoint p;
  p.x = vm.x;
  p.y = vm.y;
  // Without a "tooltip" the text is y formatted as a number.
  p.tooltip = vm.tooltip ? *vm.tooltip : formatNumber(vm.y);
  p.showTooltip = c.attrBool("showTooltip", true);
  p.selected = c.attrBool("selected", false);
  // The fallback chain ends in ChartDot{}, whose shape None draws nothing.
  p.dot = dotProperty(theme, c, "point").value_or(seriesDot.value_or(ChartDot{}));
  // The last fallback is a circle of radius 8 with stroke width 2.
  p.selectedDot = dotProperty(theme, c, "selectedPoint").value_or(seriesSelectedDot.value_or(kDefaultSelectedDot));
  p.indicator = indicatorProperty(theme, c, "selectedBelowLine").value_or(seriesIndicator.value_or(ChartIndicatorLine{}));
  p.showAboveLine = c.attrBool("showAboveLine", true);
  p.showBelowLine = c.attrBool("showBelowLine", true);
  (void)series;
  return p;
}

LineSeries lineSeries(const ColorRoles* theme, const LineSeriesViewModel& vm) {
  const Control& c = *vm.control;
  LineSeries s;
  s.color = attrColor(c, "color", theme).value_or(kDefaultLineColor);
  s.gradient = parseGradient(theme, c, "gradient");
  // A negative or non-finite width keeps the default of 2.
  if (auto w = finiteDouble(c, "strokeWidth"); w && *w >= 0) s.strokeWidth = *w;
  s.curved = c.attrBool("curved", false);
  s.strokeCapRound = c.attrBool("strokeCapRound", false);
  if (auto dashes = attrJson(c, "dashPattern")) s.dashPattern = parseDashPattern(*dashes);
  // Only the first of several shadows is used.
  if (auto shadows = parseBoxShadow(theme, c); !shadows.empty()) s.shadow = shadows.front();
  s.preventCurveOverShooting = c.attrBool("preventCurveOverShooting", false);
  if (auto t = finiteDouble(c, "preventCurveOverShootingThreshold"); t && *t >= 0)
    s.preventCurveOverShootingThreshold = *t;
  s.above = lineArea(theme, c, "aboveLine");
  s.below = lineArea(theme, c, "belowLine");
  s.tooltipStyle = parseTextStyle(theme, c, "tooltipStyle").value_or(TextStyle{});
  s.tooltipAlign = parseTextAlign(c.attrString("tooltipAlign"), TextAlign::Center).value_or(TextAlign::Center);
  // Decoded once here so every point shares the same series fallbacks instead of decoding them per
  // point.
  const std::optional<ChartDot> dot = dotProperty(theme, c, "point");
  const std::optional<ChartDot> selectedDot = dotProperty(theme, c, "selectedPoint");
  const std::optional<ChartIndicatorLine> indicator = indicatorProperty(theme, c, "selectedBelowLine");
  s.points.reserve(vm.points.size());
  for (const auto& point : vm.points) s.points.push_back(linePoint(theme, point, s, dot, selectedDot, indicator));
  return s;
}

}  // namespace

bool operator==(const LinePointViewModel& a, const LinePointViewModel& b) {
  // x and y are compared as their bits say: a NaN point equals itself (no endless rebuilds).
  auto same = [](double u, double v) { return u == v || (std::isnan(u) && std::isnan(v)); };
  return sameControl(a.control, b.control) && same(a.x, b.x) && same(a.y, b.y) && a.tooltip == b.tooltip;
}

bool operator==(const LineSeriesViewModel& a, const LineSeriesViewModel& b) {
  return sameControl(a.control, b.control) && a.points == b.points;
}

bool operator==(const LineChartViewModel& a, const LineChartViewModel& b) {
  return sameControl(a.control, b.control) && a.axes == b.axes && a.series == b.series;
}

LineChartViewModel lineChartViewModel(const Control& chart, const AppState& state) {
  LineChartViewModel vm;
  vm.control = state.controlPtr(chart.id);
  vm.axes = chartAxesOf(chart, state);
  for (const ControlPtr& child : visibleChildren(chart, state)) {
    // Children of any other type are ignored, not reported.
    if (child->type != "data") continue;
    LineSeriesViewModel series{child, {}};
    for (const ControlPtr& point : visibleChildren(*child, state)) {
      const std::optional<double> x = point->attrDouble("x"), y = point->attrDouble("y");
      // One point without x or y aborts the whole view model, not just its series.
      if (!x || !y) throw DecodeError("Chart point must have \"x\" and \"y\" specified.");
      // The tooltip stays nullopt when absent, which lets lineChartData fall back to the formatted
      // y.
      series.points.push_back({point, *x, *y, point->attrString("tooltip")});
    }
    vm.series.push_back(std::move(series));
  }
  return vm;
}

std::optional<ChartDot> chartDotPainterFromJSON(const ColorRoles* theme, const JsonValue& value) {
  // true gives the default circle (radius 4, stroke 1); false gives ChartDot{}, whose shape None
  // hides the dot.
  if (value.isBool()) return value.asBool() ? kDefaultDot : ChartDot{};
  if (!value.isObject()) return std::nullopt;
  const JsonValue& type = value.get("type");
  // A missing or non-string "type" yields an empty kind, which matches no shape and returns
  // nullopt.
  const std::string kind = type.isString() ? type.asString() : std::string();
  ChartDot dot;
  if (kind == "circle" || kind == "square") {
    dot.shape = kind == "circle" ? ChartDot::Shape::Circle : ChartDot::Shape::Square;
    dot.color = dotColor(theme, value, "color");
    // A circle reads "radius" and a square reads "size", both defaulting to 4; for example
    // {"type": "square", "size": 6} gives a side of 6.
    dot.size = dotNumber(value, kind == "circle" ? "radius" : "size", 4);
    dot.strokeColor = dotColor(theme, value, "stroke_color");
    dot.strokeWidth = dotNumber(value, "stroke_width", 1);
    return dot;
  }
  if (kind == "cross") {
    dot.shape = ChartDot::Shape::Cross;
    dot.color = dotColor(theme, value, "color");
    // A cross reads "size" (default 8) and takes its line width from "width" (default 2); it reads
    // no stroke colour.
    dot.size = dotNumber(value, "size", 8);
    dot.strokeWidth = dotNumber(value, "width", 2);
    return dot;
  }
  return std::nullopt;
}

std::optional<ChartIndicatorLine> indicatorLineFromJSON(const ColorRoles* theme, const JsonValue& value) {
  // false keeps the colour unset and sets width 0, which hides the line.
  if (value.isBool()) return value.asBool() ? ChartIndicatorLine{} : ChartIndicatorLine{std::nullopt, 0, {}};
  if (!value.isObject()) return std::nullopt;
  ChartIndicatorLine line;
  // Only a present "color" key is decoded; a DecodeError leaves the colour unset, so the line
  // takes the point colour.
  if (const JsonValue* color = value.find("color")) {
    try {
      line.color = colorFromJson(theme, *color);
    } catch (const DecodeError&) {
      // Undecodable: the point colour.
    }
  }
  line.width = dotNumber(value, "width", 3);
  line.dashPattern = parseDashPattern(value.get("dash_pattern"));
  return line;
}

LineChartData lineChartData(const LineChartViewModel& vm, const ColorRoles* theme) {
  const Control& c = *vm.control;
  LineChartData d;
  d.bgcolor = attrColor(c, "bgcolor", theme);
  // Non-finite bounds become nullopt, so lineChartBounds uses the data extent for that side.
  d.minX = finiteDouble(c, "minx");
  d.maxX = finiteDouble(c, "maxx");
  d.minY = finiteDouble(c, "miny");
  d.maxY = finiteDouble(c, "maxy");
  d.baselineX = finiteDouble(c, "baselinex");
  d.baselineY = finiteDouble(c, "baseliney");
  d.interactive = c.attrBool("interactive", true);
  d.pointLineStart = finiteDouble(c, "pointLineStart");
  d.pointLineEnd = finiteDouble(c, "pointLineEnd");
  d.tooltipBgColor = attrColor(c, "tooltipBgColor", theme).value_or(kDefaultTooltipBackground);
  d.onChartEvent = c.attrBool("onChartEvent", false);
  d.border = parseBorder(theme, c);
  d.grid = parseChartGridData(theme, c);
  d.animation = chartAnimation(c);
  d.series.reserve(vm.series.size());
  // Series keep the view model's order, which touchedSpots relies on to report spots in series
  // order.
  for (const auto& series : vm.series) d.series.push_back(lineSeries(theme, series));
  return d;
}

}  // namespace dorvo
