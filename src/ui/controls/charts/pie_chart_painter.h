#pragma once
// Paints the pie chart: the centre space, the sections (ring segments with the gaps between
// them cut out, and their border sides) and the section titles.
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/charts/pie_chart_data.h"
#include "core/charts/pie_geometry.h"

namespace dorvo {

// A section title as drawn: not empty, on a section with room, centred on its place.
struct PieTitle {
  int section = 0;
  QString text;
  QRectF rect;
};
std::vector<PieTitle> pieTitles(const PieChartData& data, const PieGeometry& geometry);

void paintPieChart(QPainter& painter, const PieChartData& data, const PieGeometry& geometry);

}  // namespace dorvo
