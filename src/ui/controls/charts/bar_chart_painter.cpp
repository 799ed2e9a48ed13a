/*
 * Paints a bar chart from a BarChartScene. paintBarChartPlot draws background, grid, axis labels,
 * rods and border in that order. barChartTooltips computes tooltip boxes for given rod references,
 * which paintBarChartTooltips then draws. The y axis uses the geometry's range, while the x axis
 * places groups by index, so vertical grid lines and default top and bottom labels sit at each
 * group's centre.
 */
#include "ui/controls/charts/bar_chart_painter.h"

#include <algorithm>

#include "ui/controls/charts/bar_rods_painter.h"
#include "ui/controls/charts/chart_painting.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

namespace {

QFont tooltipFont(const std::optional<TextStyle>& style) {
  QFont font;
  // Size defaults to 14 px, clamped to 1–200; weight defaults to bold and is clamped to 100–900.
  font.setPixelSize(int(std::clamp(style && style->fontSize ? *style->fontSize : 14.0, 1.0, 200.0)));
  font.setWeight(style && style->fontWeight ? QFont::Weight(std::clamp(int(*style->fontWeight), 100, 900))
                                            : QFont::Bold);
  if (style && style->fontFamily) font.setFamily(QString::fromStdString(*style->fontFamily));
  return font;
}

Qt::Alignment alignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
    case TextAlign::Start: return Qt::AlignLeft;
    case TextAlign::Right:
    case TextAlign::End: return Qt::AlignRight;
    // Every other alignment centres the text.
    default: return Qt::AlignHCenter;
  }
}

// Vertical grid lines stand at the groups (a bar chart's x axis counts groups, not a range).
void paintGroupGridLines(QPainter& painter, const BarChartScene& s, const ChartLineStyle& defaultLine) {
  if (!s.grid->vertical) return;
  const ChartLineStyle style = s.grid->vertical->style.value_or(defaultLine);
  painter.save();
  painter.setPen(chartPen(style));
  const Rect& plot = s.frame.plot;
  // Each line spans the full plot height at a group's centre.
  for (const auto& group : s.geometry.groups)
    painter.drawLine(QPointF(group.centerX(), plot.y), QPointF(group.centerX(), plot.y + plot.height));
  painter.restore();
}

// The default labels of the top and bottom axes: each group's "x" under (or over) the group.
void paintGroupLabels(QPainter& painter, const BarChartScene& s, const QColor& color, const QFont& font) {
  painter.save();
  painter.setPen(color);
  painter.setFont(font);
  for (ChartSide side : {ChartSide::Top, ChartSide::Bottom}) {
    const auto& axis = s.axes->at(side);
    // An axis gets group labels only when it shows labels and lists none of its own.
    if (!axis || !axis->showLabels || !axis->labels.empty()) continue;
    const QRectF area = qRectOf(s.frame.labelAreas[size_t(side)]);
    for (size_t g = 0; g < s.geometry.groups.size() && g < s.data->groups.size(); ++g) {
      const double x = s.geometry.groups[g].centerX();
      // Each label is an 80 px box centred on its group; a group centred at 120 draws between 80
      // and 160.
      painter.drawText(QRectF(x - 40, area.top(), 80, area.height()), Qt::AlignCenter,
                       axisNumberText(double(s.data->groups[g].x)));
    }
  }
  painter.restore();
}

}  // namespace

void paintBarChartPlot(QPainter& painter, const BarChartScene& s) {
  const BarChartData& data = *s.data;
  const QRectF plot = qRectOf(s.frame.plot);
  const ColorScheme& scheme = s.theme->colorScheme;
  if (data.bgcolor) painter.fillRect(plot, qColorOf(*data.bgcolor));
  // The y range only: the x axis places groups, not values.
  const ChartBounds bounds{0, 0, s.geometry.minY, s.geometry.maxY};
  const ChartBaselines baselines{0, data.baselineY};
  if (s.grid->drawsAny()) {
    // The fallback grid line is 1 px of outline-variant, used where the grid data gives no style.
    const ChartLineStyle gridLine{scheme[ColorRole::OutlineVariant], 1, {}};
    paintChartGrid(painter, s.frame, bounds, *s.axes, *s.grid, gridLine, baselines);
    paintGroupGridLines(painter, s, gridLine);
  }
  QFont labelFont;
  labelFont.setPixelSize(12);
  const QColor labelColor = qColorOf(scheme[ColorRole::OnSurfaceVariant]);
  paintDefaultAxisLabels(painter, s.frame, bounds, *s.axes, labelColor, labelFont, baselines);
  paintGroupLabels(painter, s, labelColor, labelFont);
  // Rods are painted after the grid and labels so they cover them; the border comes last.
  paintBarRods(painter, data, s.geometry);
  if (*s.border) paintChartBorder(painter, plot, **s.border);
}

std::vector<BarTooltip> barChartTooltips(const BarChartScene& s, const std::vector<BarRodRef>& rods) {
  std::vector<BarTooltip> out;
  const BarChartData& data = *s.data;
  for (const BarRodRef& ref : rods) {
    // References outside either the data or the geometry are skipped.
    if (ref.group >= int(data.groups.size()) || ref.rod >= int(data.groups[ref.group].rods.size()) ||
        ref.group >= int(s.geometry.groups.size()) || ref.rod >= int(s.geometry.groups[ref.group].rods.size()))
      continue;
    const BarChartRodData& rod = data.groups[ref.group].rods[ref.rod];
    const Rect& r = s.geometry.groups[ref.group].rods[ref.rod].rect;
    // Rods that hide their tooltip or have no width get no tooltip.
    if (!rod.showTooltip || r.width <= 0) continue;
    const ChartTooltipLine line{QString::fromStdString(rodTooltipText(rod)), qColorOf(rodTooltipColor(rod)),
                                tooltipFont(rod.tooltipStyle), alignmentOf(rod.tooltipAlign)};
    // The box is anchored at the top centre of the rod, with the plot rectangle passed as its
    // bound.
    const QRectF box = chartTooltipRect({line}, QPointF(r.centerX(), r.y), qRectOf(s.frame.plot));
    out.push_back({ref, line.text, line.color, box});
  }
  return out;
}

void paintBarChartTooltips(QPainter& painter, const BarChartScene& s, const std::vector<BarRodRef>& rods) {
  for (const BarTooltip& tip : barChartTooltips(s, rods)) {
    // The font and alignment are rebuilt from the rod, since BarTooltip carries only the text,
    // colour and box.
    const BarChartRodData& rod = s.data->groups[tip.rod.group].rods[tip.rod.rod];
    paintChartTooltip(painter, {{tip.text, tip.color, tooltipFont(rod.tooltipStyle), alignmentOf(rod.tooltipAlign)}},
                      tip.box, qColorOf(s.data->tooltipBgColor));
  }
}

}  // namespace dorvo
