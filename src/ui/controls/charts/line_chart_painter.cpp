/*
 * Paints a line chart in the pixel space of the scene's frame. `paintLineChartPlot` draws the
 * background, grid and default axis labels. For each series it then draws the areas, shadow and
 * line of every drawable run, followed by the spot lines. After that it draws every series' dots,
 * and the border last. `paintLineChartHighlights` draws the indicator line and selected dot of
 * each highlight, then one tooltip box per group of highlights that share an x. The helpers split
 * points into runs at non-finite values, build straight or curved paths, and turn gradients into
 * brushes over the plot rectangle. Series, dots and feedback are drawn only when the bounds have
 * both an x and a y range.
 */
#include "ui/controls/charts/line_chart_painter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/charts/line_chart_geometry.h"
#include "core/theme/color_role.h"
#include "ui/controls/charts/chart_painting.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// A point with a non-finite x or y cannot be placed. It splits runs and is skipped for dots, spot
// lines, indicators and tooltips.
bool finite(const LinePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

QPointF pixelOf(const LineChartScene& s, double x, double y) {
  return {xToPixel(s.bounds, s.frame.plot, x), yToPixel(s.bounds, s.frame.plot, y)};
}

// The series colour at a pixel x, as a percentage of the plot width.
double percentAt(const LineChartScene& s, double px) {
  // Gives 0 at the plot's left edge and 100 at its right edge. For example, with plot x = 40 and
  // width 400, px = 240 gives 50. A zero or negative width gives 0 instead of dividing by it.
  return s.frame.plot.width > 0 ? (px - s.frame.plot.x) / s.frame.plot.width * 100 : 0;
}

// A gradient over `rect`: linear ones from their begin to their end alignment; other kinds give
// their first colour.
QBrush gradientBrush(const Gradient& g, const QRectF& rect) {
  // A gradient with no colours yields a default brush, which fills and strokes nothing.
  if (g.colors.empty()) return {};
  if (g.kind != GradientKind::Linear || g.colors.size() < 2) return QBrush(qColorOf(g.colors.front()));
  // An alignment component of -1 reaches one edge, 0 the centre and 1 the other edge. For example,
  // in rect (0, 0, 200, 100), begin (-1, 0) maps to (0, 50) and end (1, 0) maps to (200, 50).
  auto at = [&](const Alignment& a) {
    return QPointF(rect.center().x() + a.x * rect.width() / 2, rect.center().y() + a.y * rect.height() / 2);
  };
  QLinearGradient lg(at(g.begin), at(g.end));
  const std::vector<double> stops = g.effectiveStops();
  // Each colour takes its explicit stop if one exists, otherwise an even share; three colours
  // without stops get 0, 0.5 and 1. Positions are clamped because QGradient accepts only 0..1.
  for (size_t i = 0; i < g.colors.size(); ++i)
    lg.setColorAt(std::clamp(i < stops.size() ? stops[i] : double(i) / double(g.colors.size() - 1), 0.0, 1.0),
                  qColorOf(g.colors[i]));
  return QBrush(lg);
}

// The pieces of a series between points that cannot be drawn (not finite), in pixels.
std::vector<std::vector<PlotPoint>> runsOf(const LineChartScene& s, const LineSeries& series) {
  // Starts with one empty run and opens a new run only when the current one has points, so
  // consecutive gaps make no empty runs. Points A, NaN, NaN, B, C give [A] and [B, C]; all
  // non-finite points give no runs.
  std::vector<std::vector<PlotPoint>> runs(1);
  for (const LinePoint& p : series.points) {
    if (!finite(p)) {
      if (!runs.back().empty()) runs.emplace_back();
      continue;
    }
    const QPointF q = pixelOf(s, p.x, p.y);
    runs.back().push_back({q.x(), q.y()});
  }
  if (runs.back().empty()) runs.pop_back();
  return runs;
}

QPainterPath pathOf(const std::vector<PlotPoint>& run, const LineSeries& series) {
  // `run` must not be empty, which `runsOf` guarantees. A single point gives a path that only
  // moves, and the callers skip such runs for areas and strokes.
  QPainterPath path(QPointF(run.front().x, run.front().y));
  if (run.size() == 1) return path;
  // Curved segments carry two control points and use the overshoot options; straight segments use
  // only their end point.
  const auto segments = series.curved ? curveThrough(run, series.preventCurveOverShooting,
                                                     series.preventCurveOverShootingThreshold)
                                      : polylineThrough(run);
  for (const auto& seg : segments) {
    if (series.curved) path.cubicTo(seg.c1.x, seg.c1.y, seg.c2.x, seg.c2.y, seg.to.x, seg.to.y);
    else path.lineTo(seg.to.x, seg.to.y);
  }
  return path;
}

// The edge an area reaches: its cutoff y, else the plot's bottom (below) or top (above).
double areaEdge(const LineChartScene& s, const LineArea& area, bool below) {
  // A cutoff whose pixel y is not finite falls back to the plot edge.
  if (area.cutoffY) {
    const double y = yToPixel(s.bounds, s.frame.plot, *area.cutoffY);
    if (std::isfinite(y)) return y;
  }
  return below ? s.frame.plot.y + s.frame.plot.height : s.frame.plot.y;
}

void paintArea(QPainter& painter, const LineChartScene& s, const LineSeries& series, const LineArea& area, bool below,
               const std::vector<PlotPoint>& run, const QPainterPath& line) {
  // Nothing is painted for an unfilled area, a run of fewer than two points, or an area with
  // neither a colour nor a gradient.
  if (!area.filled || run.size() < 2 || (!area.color && !area.gradient)) return;
  const double edge = areaEdge(s, area, below);
  // The line path is closed by dropping to the edge at the run's last x and returning along the
  // edge to its first x.
  QPainterPath fill = line;
  fill.lineTo(run.back().x, edge);
  fill.lineTo(run.front().x, edge);
  fill.closeSubpath();
  const QRectF plot = qRectOf(s.frame.plot);
  painter.save();
  // The clip keeps a fill that reaches past the plot, for example to a cutoff outside the range,
  // inside it. The save and restore stop the clip and pen from leaking into later painting.
  painter.setClipRect(plot);
  painter.setPen(Qt::NoPen);
  painter.setBrush(area.gradient ? gradientBrush(*area.gradient, plot) : QBrush(qColorOf(*area.color)));
  painter.drawPath(fill);
  painter.restore();
  (void)series;
}

// Draws a vertical line from each finite point flagged for this side down or up to the area's
// edge. It goes over all points of the series, not per run.
void paintSpotLines(QPainter& painter, const LineChartScene& s, const LineSeries& series, const LineArea& area,
                    bool below) {
  if (!area.spotLine) return;
  const double edge = areaEdge(s, area, below);
  painter.save();
  painter.setPen(chartPen(*area.spotLine));
  for (const LinePoint& p : series.points) {
    if (!finite(p) || !(below ? p.showBelowLine : p.showAboveLine)) continue;
    const QPointF q = pixelOf(s, p.x, p.y);
    painter.drawLine(q, QPointF(q.x(), edge));
  }
  painter.restore();
}

QPen seriesPen(const LineSeries& series, const QRectF& plot) {
  // The gradient spans the whole plot rectangle, so the line's colour depends on its position in
  // the plot, matching the percentage used for dot colours.
  QPen pen(series.gradient ? gradientBrush(*series.gradient, plot) : QBrush(qColorOf(series.color)),
           series.strokeWidth);
  pen.setCapStyle(series.strokeCapRound ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  // The dash pattern goes through `chartPen` so that it is converted the same way as other chart
  // lines; only the pattern is taken from that pen.
  if (!series.dashPattern.empty()) pen.setDashPattern(chartPen({series.color, series.strokeWidth, series.dashPattern}).dashPattern());
  return pen;
}

void paintSeries(QPainter& painter, const LineChartScene& s, const LineSeries& series) {
  const QRectF plot = qRectOf(s.frame.plot);
  for (const auto& run : runsOf(s, series)) {
    const QPainterPath line = pathOf(run, series);
    // Both areas are filled before the stroke so that the line lies on top of them.
    paintArea(painter, s, series, series.below, true, run, line);
    paintArea(painter, s, series, series.above, false, run, line);
    // A zero stroke width or a single-point run skips the shadow and the line; the areas were
    // already attempted.
    if (series.strokeWidth <= 0 || run.size() < 2) continue;
    painter.setBrush(Qt::NoBrush);
    if (series.shadow) {
      // The shadow grows by the spread on each side: width 2 with spread 3 gives a pen of 8, drawn
      // under the line at the shadow's offset.
      QPen shadow(qColorOf(series.shadow->color), series.strokeWidth + 2 * series.shadow->spreadRadius);
      shadow.setCapStyle(series.strokeCapRound ? Qt::RoundCap : Qt::FlatCap);
      painter.setPen(shadow);
      painter.drawPath(line.translated(series.shadow->offset.x, series.shadow->offset.y));
    }
    painter.setPen(seriesPen(series, plot));
    painter.drawPath(line);
  }
  // Spot lines are drawn after all runs of the series, so they lie over its line and areas.
  paintSpotLines(painter, s, series, series.below, true);
  paintSpotLines(painter, s, series, series.above, false);
}

void paintDots(QPainter& painter, const LineChartScene& s, const LineSeries& series) {
  for (const LinePoint& p : series.points) {
    // Dots are coloured at their horizontal percentage, so dots of a gradient series take the
    // gradient's colour at their position.
    if (p.dot.shape == ChartDot::Shape::None || !finite(p)) continue;
    const QPointF q = pixelOf(s, p.x, p.y);
    const double percent = percentAt(s, q.x());
    paintChartDot(painter, p.dot, q, linePointColor(series, percent), lineDotStrokeColor(series, percent));
  }
}

QFont tooltipFont(const TextStyle& style) {
  QFont font;
  // The size defaults to 14 pixels and is clamped to 1..200; the weight is clamped to 100..900,
  // and bold is used when none is given.
  font.setPixelSize(int(std::clamp(style.fontSize.value_or(14.0), 1.0, 200.0)));
  if (style.fontWeight) font.setWeight(QFont::Weight(std::clamp(int(*style.fontWeight), 100, 900)));
  else font.setWeight(QFont::Bold);
  if (style.fontFamily) font.setFamily(QString::fromStdString(*style.fontFamily));
  return font;
}

Qt::Alignment alignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
    // Start and End map to left and right whatever the layout direction.
    case TextAlign::Start: return Qt::AlignLeft;
    case TextAlign::Right:
    case TextAlign::End: return Qt::AlignRight;
    case TextAlign::Justify: return Qt::AlignJustify;
    case TextAlign::Center: return Qt::AlignHCenter;
  }
  // Reached only for values outside the listed enumerators.
  return Qt::AlignHCenter;
}

// The tooltip groups: highlights of equal x together, in order of first appearance; points
// without a tooltip are left out.
std::vector<std::vector<LineChartHighlight>> tooltipGroups(const LineChartData& data,
                                                           const std::vector<LineChartHighlight>& highlights) {
  std::vector<std::vector<LineChartHighlight>> groups;
  std::vector<double> xs;
  for (const auto& h : highlights) {
    const LinePoint& p = data.series[h.series].points[h.point];
    if (!p.showTooltip) continue;
    // Groups by exact equality of x, using a linear search over the x values seen so far.
    // Highlights at x 1, 2, 1 give the groups [first, third] and [second].
    size_t g = 0;
    while (g < xs.size() && xs[g] != p.x) ++g;
    if (g == xs.size()) {
      xs.push_back(p.x);
      groups.emplace_back();
    }
    groups[g].push_back(h);
  }
  return groups;
}

}  // namespace

void paintChartDot(QPainter& painter, const ChartDot& dot, QPointF c, Color pointColor, Color strokeColor) {
  painter.save();
  // The dot's own colours override the colours passed for the point.
  const QColor fill = qColorOf(dot.color.value_or(pointColor));
  const QColor stroke = qColorOf(dot.strokeColor.value_or(strokeColor));
  switch (dot.shape) {
    case ChartDot::Shape::None: break;
    case ChartDot::Shape::Circle:
      painter.setBrush(fill);
      // An outline is drawn only when `strokeWidth` is positive.
      painter.setPen(dot.strokeWidth > 0 ? QPen(stroke, dot.strokeWidth) : QPen(Qt::NoPen));
      // A circle uses `size` as its radius, so a size of 4 spans 8 pixels, while a square of size
      // 4 is 4 pixels wide.
      painter.drawEllipse(c, dot.size, dot.size);
      break;
    case ChartDot::Shape::Square:
      painter.setBrush(fill);
      painter.setPen(dot.strokeWidth > 0 ? QPen(stroke, dot.strokeWidth) : QPen(Qt::NoPen));
      painter.drawRect(QRectF(c.x() - dot.size / 2, c.y() - dot.size / 2, dot.size, dot.size));
      break;
    case ChartDot::Shape::Cross: {
      // A cross has no fill; its pen colour falls back to the stroke colour, not the point colour.
      painter.setPen(QPen(qColorOf(dot.color.value_or(strokeColor)), dot.strokeWidth));
      const double h = dot.size / 2;
      painter.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
      painter.drawLine(QPointF(c.x() - h, c.y() + h), QPointF(c.x() + h, c.y() - h));
      break;
    }
  }
  // The save and restore keep the dot's brush and pen from leaking into later painting.
  painter.restore();
}

void paintLineChartPlot(QPainter& painter, const LineChartScene& s) {
  const LineChartData& data = *s.data;
  const QRectF plot = qRectOf(s.frame.plot);
  const ColorScheme& scheme = s.theme->colorScheme;
  if (data.bgcolor) painter.fillRect(plot, qColorOf(*data.bgcolor));
  // A baseline without a value is taken as 0.
  const ChartBaselines baselines{data.baselineX.value_or(0), data.baselineY.value_or(0)};
  if (data.grid.drawsAny()) {
    // Grid lines are 1 pixel wide in the theme's OutlineVariant colour.
    const ChartLineStyle gridLine{scheme[ColorRole::OutlineVariant], 1, {}};
    paintChartGrid(painter, s.frame, s.bounds, *s.axes, data.grid, gridLine, baselines);
  }
  QFont labelFont;
  labelFont.setPixelSize(12);
  paintDefaultAxisLabels(painter, s.frame, s.bounds, *s.axes, qColorOf(scheme[ColorRole::OnSurfaceVariant]), labelFont,
                         baselines);
  // Without both ranges no point can be mapped, so series and dots are skipped, while the grid and
  // labels above are still drawn.
  if (s.bounds.hasX() && s.bounds.hasY()) {
    painter.save();
    painter.setClipRect(plot.adjusted(-8, -8, 8, 8));  // dots on the edge show whole
    for (const auto& series : data.series) paintSeries(painter, s, series);
    // Dots are drawn in a second loop so that every dot lies above every series' line and areas.
    for (const auto& series : data.series) paintDots(painter, s, series);
    painter.restore();
  }
  // The border is drawn last so that it lies on top of everything in the plot.
  if (data.border) paintChartBorder(painter, plot, *data.border);
}

void paintLineChartHighlights(QPainter& painter, const LineChartScene& s,
                              const std::vector<LineChartHighlight>& highlights) {
  const LineChartData& data = *s.data;
  if (!s.bounds.hasX() || !s.bounds.hasY()) return;
  const QRectF plot = qRectOf(s.frame.plot);
  for (const auto& h : highlights) {
    const LineSeries& series = data.series[h.series];
    const LinePoint& p = series.points[h.point];
    if (!finite(p)) continue;
    const QPointF q = pixelOf(s, p.x, p.y);
    const double percent = percentAt(s, q.x());
    const Color color = linePointColor(series, percent);
    if (p.indicator.width > 0) {
      // The indicator runs from `pointLineStart`, or the range's minimum y, to `pointLineEnd`, or
      // the point itself when no end is set.
      const double from = yToPixel(s.bounds, s.frame.plot, data.pointLineStart.value_or(s.bounds.minY));
      const double to = data.pointLineEnd ? yToPixel(s.bounds, s.frame.plot, *data.pointLineEnd) : q.y();
      // The indicator falls back to the point's colour at its horizontal position.
      painter.setPen(chartPen({p.indicator.color.value_or(color), p.indicator.width, p.indicator.dashPattern}));
      painter.drawLine(QPointF(q.x(), from), QPointF(q.x(), to));
    }
    paintChartDot(painter, p.selectedDot, q, color, lineDotStrokeColor(series, percent));
  }
  // Tooltip boxes are drawn after every indicator and selected dot, so they cover them.
  for (const auto& group : tooltipGroups(data, highlights)) {
    std::vector<ChartTooltipLine> lines;
    // `top` starts very large so that the first point sets it. The box is anchored at the group's
    // highest point (smallest pixel y); the points share one data x, so the last pixel x stands
    // for all of them.
    double top = 1e300, x = 0;
    for (const auto& h : group) {
      const LineSeries& series = data.series[h.series];
      const LinePoint& p = series.points[h.point];
      if (!finite(p)) continue;
      const QPointF q = pixelOf(s, p.x, p.y);
      top = std::min(top, q.y());
      x = q.x();
      // The text colour is the style's colour, else the gradient's first colour, else the series
      // colour.
      const Color color = series.tooltipStyle.color.value_or(
          series.gradient && !series.gradient->colors.empty() ? series.gradient->colors.front() : series.color);
      lines.push_back({QString::fromStdString(p.tooltip), qColorOf(color), tooltipFont(series.tooltipStyle),
                       alignmentOf(series.tooltipAlign)});
    }
    // A group whose points are all non-finite gets no box.
    if (lines.empty()) continue;
    const QRectF box = chartTooltipRect(lines, QPointF(x, top), plot);
    paintChartTooltip(painter, lines, box, qColorOf(data.tooltipBgColor));
  }
}

std::vector<std::vector<std::string>> lineChartTooltipTexts(const LineChartData& data,
                                                            const std::vector<LineChartHighlight>& highlights) {
  std::vector<std::vector<std::string>> out;
  // Uses the same grouping as painting: one inner list per group, holding each point's tooltip
  // text in highlight order.
  for (const auto& group : tooltipGroups(data, highlights)) {
    out.emplace_back();
    for (const auto& h : group) out.back().push_back(data.series[h.series].points[h.point].tooltip);
  }
  return out;
}

}  // namespace dorvo
