/*
 * Turns pie data and its laid-out geometry into painted output and title rectangles. paintPieChart
 * draws the centre space first, then each section's ring segment with the boundary strips cut out
 * and its border, then the titles that pieTitles measures for the same data and geometry. Both
 * functions walk only as many sections as the data and the geometry both have.
 */
#include "ui/controls/charts/pie_chart_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "ui/controls/content/text_control.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

namespace {

QPointF pointOf(Offset o) { return {o.x, o.y}; }

// The ring segment of one section. QPainterPath counts angles counter-clockwise; ours run clockwise.
QPainterPath sectionPath(QPointF c, const PieSectionGeometry& s) {
  QPainterPath path;
  const QRectF outer(c.x() - s.outerRadius, c.y() - s.outerRadius, 2 * s.outerRadius, 2 * s.outerRadius);
  const QRectF inner(c.x() - s.innerRadius, c.y() - s.innerRadius, 2 * s.innerRadius, 2 * s.innerRadius);
  // A whole turn is the outer disc with the inner disc removed by odd-even fill, because a single
  // arc cannot close on itself.
  if (s.sweepAngle >= 360) {
    path.addEllipse(outer);
    if (s.innerRadius > 0) path.addEllipse(inner);
    path.setFillRule(Qt::OddEvenFill);
    return path;
  }
  path.arcMoveTo(outer, -s.startAngle);
  path.arcTo(outer, -s.startAngle, -s.sweepAngle);
  // The inner arc runs back counter-clockwise from the section's end, so the outline closes as one
  // ring segment.
  if (s.innerRadius > 0)
    path.arcTo(inner, -(s.startAngle + s.sweepAngle), s.sweepAngle);
  else
    path.lineTo(c);
  path.closeSubpath();
  return path;
}

// The gaps between sections: a strip `space` wide along every boundary, from the centre out.
QPainterPath gapsPath(QPointF c, const PieGeometry& g, double reach) {
  QPainterPath gaps;
  // An empty path means there are no gaps, and the painter then skips the subtraction.
  if (g.sectionsSpace <= 0) return gaps;
  for (const auto& s : g.sections) {
    if (s.sweepAngle <= 0) continue;
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(s.startAngle);
    QPainterPath strip;
    strip.addRect(QRectF(0, -g.sectionsSpace / 2, reach, g.sectionsSpace));
    gaps.addPath(t.map(strip));
  }
  return gaps;
}

}  // namespace

std::vector<PieTitle> pieTitles(const PieChartData& data, const PieGeometry& geometry) {
  std::vector<PieTitle> out;
  for (size_t i = 0; i < geometry.sections.size() && i < data.sections.size(); ++i) {
    const PieChartSectionData& s = data.sections[i];
    if (s.title.empty() || geometry.sections[i].sweepAngle <= 0) continue;
    const QString text = QString::fromStdString(s.title);
    QRectF rect(QPointF(), QFontMetricsF(fontFor(s.titleStyle)).size(0, text));
    rect.moveCenter(pointOf(geometry.sections[i].titleCenter));
    out.push_back({int(i), text, rect});
  }
  return out;
}

void paintPieChart(QPainter& painter, const PieChartData& data, const PieGeometry& geometry) {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF c = pointOf(geometry.center);
  double reach = 0;
  // Reach is one unit past the largest outer radius, so each gap strip crosses every ring
  // completely.
  for (const auto& s : geometry.sections) reach = std::max(reach, s.outerRadius + 1);
  const QPainterPath gaps = gapsPath(c, geometry, reach);
  if (geometry.centerSpaceRadius > 0 && data.centerSpaceColor.alpha() > 0) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColorOf(data.centerSpaceColor));
    painter.drawEllipse(c, geometry.centerSpaceRadius, geometry.centerSpaceRadius);
  }
  for (size_t i = 0; i < geometry.sections.size() && i < data.sections.size(); ++i) {
    const PieSectionGeometry& g = geometry.sections[i];
    const PieChartSectionData& s = data.sections[i];
    // A section is drawn only when it has a sweep and a positive ring width.
    if (g.sweepAngle <= 0 || g.outerRadius <= g.innerRadius) continue;
    QPainterPath path = sectionPath(c, g);
    if (!gaps.isEmpty()) path = path.subtracted(gaps);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColorOf(s.color));
    painter.drawPath(path);
    if (s.borderSide && !s.borderSide->isNone()) {
      painter.save();
      painter.setClipPath(path);  // the border lies inside the section, as a box's inner border does
      painter.setBrush(Qt::NoBrush);
      // Doubling the pen width and clipping to the section leaves exactly the border's width
      // visible inside it.
      painter.setPen(QPen(qColorOf(s.borderSide->color), s.borderSide->width * 2));
      painter.drawPath(path);
      painter.restore();
    }
  }
  for (const PieTitle& title : pieTitles(data, geometry)) {
    const TextStyle& style = data.sections[title.section].titleStyle;
    painter.setFont(fontFor(style));
    // A title whose style sets no colour is drawn in a fixed default colour.
    painter.setPen(qColorOf(style.color.value_or(Color::fromArgb(0xFFFFFFFF))));
    painter.drawText(title.rect, Qt::AlignCenter, title.text);
  }
}

}  // namespace dorvo
