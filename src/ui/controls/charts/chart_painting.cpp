/*
 * Shared QPainter drawing for charts: grid lines at axis values across the plot, the plot's border
 * sides, numeric labels for axes without label controls, and tooltip boxes. chartTooltipRect and
 * paintChartTooltip measure every line the same way through lineSize, so a box computed first fits
 * the text painted into it later. Each painting function saves and restores the painter, so pen,
 * font and clip changes stay inside it.
 */
#include "ui/controls/charts/chart_painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "core/charts/axis_intervals.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Tooltip text wraps within the maximum width less both paddings: 120 − 2×16 = 88 px.
constexpr double kTooltipTextWidth = kTooltipMaxWidth - 2 * kTooltipPaddingH;

// The interval of grid lines along one direction: the grid's own, else that of the first axis
// along it that shows labels, else a nice one for the length.
double gridInterval(const ChartGridLines& lines, const ChartAxes& axes, ChartSide a, ChartSide b, double min,
                    double max, double length) {
  if (lines.interval) return *lines.interval;
  for (ChartSide side : {a, b})
    if (axes.at(side) && axes.at(side)->labelsInterval) return *axes.at(side)->labelsInterval;
  return niceInterval(min, max, length);
}

QSizeF lineSize(const ChartTooltipLine& line) {
  const QFontMetricsF metrics(line.font);
  // The very tall rectangle lets text wrap to any number of lines; the result is the wrapped
  // text's own size, possibly narrower than 88.
  const QRectF r = metrics.boundingRect(QRectF(0, 0, kTooltipTextWidth, 1e6), int(Qt::TextWordWrap) | int(Qt::AlignLeft),
                                        line.text);
  return r.size();
}

}  // namespace

QRectF qRectOf(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

QPen chartPen(const ChartLineStyle& style) {
  QPen pen(qColorOf(style.color), style.width);
  pen.setCapStyle(Qt::FlatCap);
  // The width check avoids dividing by zero; a zero-width pen stays solid.
  if (!style.dashPattern.empty() && style.width > 0) {
    QList<qreal> dashes;
    // Qt dash lengths are in units of the pen width, so pixel lengths are divided by it: [6,3] at
    // width 2 becomes [3,1.5]. The 0.01 floor keeps a zero entry from vanishing.
    for (int d : style.dashPattern) dashes.push_back(std::max(0.01, d / style.width));
    if (dashes.size() % 2) dashes += QList<qreal>(dashes);  // an odd list repeats, as dash lists do
    pen.setDashPattern(dashes);
  }
  return pen;
}

void paintChartGrid(QPainter& painter, const ChartFrame& frame, const ChartBounds& bounds, const ChartAxes& axes,
                    const ChartGridData& grid, const ChartLineStyle& defaultLine, ChartBaselines baselines) {
  const QRectF plot = qRectOf(frame.plot);
  painter.save();
  if (grid.horizontal && bounds.hasY()) {
    const double interval = gridInterval(*grid.horizontal, axes, ChartSide::Left, ChartSide::Right, bounds.minY,
                                         bounds.maxY, plot.height());
    painter.setPen(chartPen(grid.horizontal->style.value_or(defaultLine)));
    for (double y : axisValues(bounds.minY, bounds.maxY, interval, baselines.y)) {
      const double py = yToPixel(bounds, frame.plot, y);
      painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    }
  }
  if (grid.vertical && bounds.hasX()) {
    const double interval = gridInterval(*grid.vertical, axes, ChartSide::Bottom, ChartSide::Top, bounds.minX,
                                         bounds.maxX, plot.width());
    painter.setPen(chartPen(grid.vertical->style.value_or(defaultLine)));
    for (double x : axisValues(bounds.minX, bounds.maxX, interval, baselines.x)) {
      const double px = xToPixel(bounds, frame.plot, x);
      painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    }
  }
  painter.restore();
}

void paintChartBorder(QPainter& painter, const QRectF& plot, const Border& border) {
  painter.save();
  auto side = [&](const BorderSide& s, QPointF a, QPointF b) {
    if (s.style == BorderStyle::None || s.width <= 0) return;
    QPen pen(qColorOf(s.color), s.width);
    // SquareCap extends each line half its width past both ends, so adjacent sides meet at the
    // corners without a gap.
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(a, b);
  };
  side(border.top, plot.topLeft(), plot.topRight());
  side(border.right, plot.topRight(), plot.bottomRight());
  side(border.bottom, plot.bottomLeft(), plot.bottomRight());
  side(border.left, plot.topLeft(), plot.bottomLeft());
  painter.restore();
}

QString axisNumberText(double value) {
  if (!std::isfinite(value)) return {};
  QString text = QString::number(value, 'f', 3);
  while (text.contains('.') && (text.endsWith('0') || text.endsWith('.'))) text.chop(1);
  // Values such as −0.0001 format as "-0.000" and trim to "-0", shown as "0".
  return text == "-0" ? QStringLiteral("0") : text;
}

void paintDefaultAxisLabels(QPainter& painter, const ChartFrame& frame, const ChartBounds& bounds,
                            const ChartAxes& axes, const QColor& color, const QFont& font,
                            ChartBaselines baselines) {
  painter.save();
  painter.setPen(color);
  painter.setFont(font);
  for (ChartSide side : kChartSides) {
    const auto& axis = axes.at(side);
    // Sides with label controls are skipped; those controls are shown in place of numbers.
    if (!axis || !axis->showLabels || !axis->labels.empty()) continue;
    const QRectF area = qRectOf(frame.labelAreas[size_t(side)]);
    const bool horizontal = isHorizontalSide(side);
    if (horizontal ? !bounds.hasX() : !bounds.hasY()) continue;
    const std::vector<double> values =
        horizontal ? axisLabelValues(*axis, bounds.minX, bounds.maxX, frame.plot.width, baselines.x)
                   : axisLabelValues(*axis, bounds.minY, bounds.maxY, frame.plot.height, baselines.y);
    for (double v : values) {
      const QString text = axisNumberText(v);
      if (horizontal) {
        const double px = xToPixel(bounds, frame.plot, v);
        // A fixed box 80 px wide centred on the value's pixel.
        painter.drawText(QRectF(px - 40, area.top(), 80, area.height()), Qt::AlignCenter, text);
      } else {
        const double py = yToPixel(bounds, frame.plot, v);
        // A box 20 px high centred on the value; the width loses 4 px, and the right side's box
        // shifts 4 px, leaving a 4 px gap from the plot.
        const QRectF r(area.left(), py - 10, std::max(0.0, area.width() - 4), 20);
        painter.drawText(side == ChartSide::Left ? r : r.translated(4, 0),
                         Qt::AlignVCenter | (side == ChartSide::Left ? Qt::AlignRight : Qt::AlignLeft), text);
      }
    }
  }
  painter.restore();
}

QRectF chartTooltipRect(const std::vector<ChartTooltipLine>& lines, QPointF anchor, const QRectF& within) {
  double width = 0, height = 0;
  for (const auto& line : lines) {
    const QSizeF s = lineSize(line);
    width = std::max(width, s.width());
    height += s.height();
  }
  // For a widest line of 60 px and two lines of 15 px each, the box is 60+32 by 30+16 = 92×46.
  QRectF box(0, 0, width + 2 * kTooltipPaddingH, height + 2 * kTooltipPaddingV);
  box.moveCenter(QPointF(anchor.x(), 0));
  box.moveBottom(anchor.y() - kTooltipMargin);
  // Only the top is checked; a box moved below the anchor is not pulled back up if it passes
  // `within`'s bottom.
  if (box.top() < within.top()) box.moveTop(anchor.y() + kTooltipMargin);
  if (box.right() > within.right()) box.moveRight(within.right());
  // Applied after the right edge, so a box wider than `within` ends up aligned to its left edge.
  if (box.left() < within.left()) box.moveLeft(within.left());
  return box;
}

void paintChartTooltip(QPainter& painter, const std::vector<ChartTooltipLine>& lines, const QRectF& box,
                       const QColor& background) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(background);
  painter.drawRoundedRect(box, kTooltipRadius, kTooltipRadius);
  // Lines stack down from the top padding, each moving y by the same measured height used for the
  // box.
  double y = box.top() + kTooltipPaddingV;
  for (const auto& line : lines) {
    const QSizeF s = lineSize(line);
    painter.setPen(line.color);
    painter.setFont(line.font);
    painter.drawText(QRectF(box.left() + kTooltipPaddingH, y, box.width() - 2 * kTooltipPaddingH, s.height()),
                     int(line.align) | int(Qt::TextWordWrap), line.text);
    y += s.height();
  }
  painter.restore();
}

}  // namespace dorvo
