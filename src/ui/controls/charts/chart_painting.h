#pragma once
// Painting shared by the line and bar charts: grid lines, the plot border, the default numeric
// axis labels and the tooltip box. All with QPainter, in the chart's logical pixels.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>
#include <optional>
#include <vector>

#include "core/charts/chart_frame.h"
#include "core/charts/chart_line_style.h"
#include "core/decode/border.h"

namespace dorvo {

QPen chartPen(const ChartLineStyle& style);
QRectF qRectOf(const Rect& r);

// The grid lines of `grid` across the plot: horizontal ones at the y values of their interval (else
// the left or right axis interval, else a nice interval for the plot height), vertical ones likewise
// along x. `defaultLine` draws a direction whose object named no style.
void paintChartGrid(QPainter& painter, const ChartFrame& frame, const ChartBounds& bounds, const ChartAxes& axes,
                    const ChartGridData& grid, const ChartLineStyle& defaultLine, ChartBaselines baselines = {});

// The border around the plot, one side at a time.
void paintChartBorder(QPainter& painter, const QRectF& plot, const Border& border);

// The numeric labels of every side that shows labels and has no label controls.
void paintDefaultAxisLabels(QPainter& painter, const ChartFrame& frame, const ChartBounds& bounds,
                            const ChartAxes& axes, const QColor& color, const QFont& font,
                            ChartBaselines baselines = {});

// A value as a label shows it: at most three decimals, no trailing zeros ("1", "2.5", "-0.125").
QString axisNumberText(double value);

// One line of a tooltip box.
struct ChartTooltipLine {
  QString text;
  QColor color;
  QFont font;
  Qt::Alignment align = Qt::AlignHCenter;
};

inline constexpr double kTooltipRadius = 4, kTooltipPaddingH = 16, kTooltipPaddingV = 8, kTooltipMargin = 16,
                        kTooltipMaxWidth = 120;

// The rectangle of a tooltip box for `lines` above `anchor` (kTooltipMargin above it, centred on it),
// kept inside `within` where it fits; below the anchor when there is no room above.
QRectF chartTooltipRect(const std::vector<ChartTooltipLine>& lines, QPointF anchor, const QRectF& within);
void paintChartTooltip(QPainter& painter, const std::vector<ChartTooltipLine>& lines, const QRectF& box,
                       const QColor& background);

}  // namespace dorvo
