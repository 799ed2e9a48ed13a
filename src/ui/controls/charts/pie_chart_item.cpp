/*
 * Draws a pie chart in a painted Qt Quick item and animates it between data sets. setData records
 * the blend's endpoints and start time, and the frame timer calls tick, which blends from_ toward
 * to_ by the eased progress. tick hands the result to show, which lays the geometry out for the
 * item's size, asks for a repaint and calls the shown-changed callback. paint and titles both read
 * the last shown data and geometry. Mouse and hover events become named touch kinds reported
 * through the touch callback.
 */
#include "ui/controls/charts/pie_chart_item.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/decode/curves.h"
#include "ui/controls/content/text_control.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

namespace {

// Milliseconds since the first call: the static timer starts once and is monotonic, so only
// differences between readings matter.
int64_t steadyMs() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return timer.elapsed();
}

QPointF pointOf(Offset o) { return {o.x, o.y}; }

// The ring segment of one section. QPainterPath counts angles counter-clockwise; ours run clockwise.
QPainterPath sectionPath(QPointF c, const PieSectionGeometry& s) {
  QPainterPath path;
  const QRectF outer(c.x() - s.outerRadius, c.y() - s.outerRadius, 2 * s.outerRadius, 2 * s.outerRadius);
  const QRectF inner(c.x() - s.innerRadius, c.y() - s.innerRadius, 2 * s.innerRadius, 2 * s.innerRadius);
  if (s.sweepAngle >= 360) {
    path.addEllipse(outer);
    if (s.innerRadius > 0) path.addEllipse(inner);
    path.setFillRule(Qt::OddEvenFill);
    return path;
  }
  // Angles are negated for Qt, so a section starting at 90 with sweep 45 runs from -90 to -135 on
  // the outer circle, then back from -135 to -90 on the inner one, or straight to the centre for a
  // solid wedge.
  path.arcMoveTo(outer, -s.startAngle);
  path.arcTo(outer, -s.startAngle, -s.sweepAngle);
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
  if (g.sectionsSpace <= 0) return gaps;
  for (const auto& s : g.sections) {
    if (s.sweepAngle <= 0) continue;
    // Each strip starts at the centre, lies along the x axis centred across it (sectionsSpace 4
    // spans y -2 to 2) and is turned to the section's start angle, so it straddles the boundary
    // where that section begins.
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

PieChartItem::PieChartItem(QQuickItem* parent) : QQuickPaintedItem(parent), clock_(steadyMs) {
  setAntialiasing(true);
  setAcceptHoverEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  timer_.setInterval(16);
  QObject::connect(&timer_, &QTimer::timeout, this, &PieChartItem::tick);
}

void PieChartItem::setData(const PieChartData& data, const ImplicitAnimationDetails& animation) {
  // Equal data is ignored only once some data is shown; the first data always shows at once,
  // whatever its animation.
  if (hasData_ && data == to_) return;
  const bool animate = hasData_ && animation.durationMs > 0;
  // Blending from what is shown now rather than from the previous target lets a change that
  // arrives mid-animation continue from the frame on screen.
  from_ = shown_;
  to_ = data;
  hasData_ = true;
  animation_ = animation;
  start_ = clock_();
  if (animate) {
    timer_.start();
    tick();
  } else {
    timer_.stop();
    show(to_);
  }
}

void PieChartItem::tick() {
  const double elapsed = double(clock_() - start_);
  // Example: durationMs 300 with 150 ms elapsed gives progress 0.5, which goes through the curve
  // before blending; a zero duration counts as finished.
  const double progress = animation_.durationMs > 0 ? std::clamp(elapsed / double(animation_.durationMs), 0.0, 1.0) : 1;
  if (progress >= 1) timer_.stop();
  show(progress >= 1 ? to_ : lerpPieChartData(from_, to_, curveValue(animation_.curve, progress)));
}

void PieChartItem::show(PieChartData data) {
  shown_ = std::move(data);
  geometry_ = layoutPie(shown_, width(), height());
  update();
  if (onShownChanged_) onShownChanged_();
}

void PieChartItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // A move alone keeps the item-local geometry valid; only a new size lays the pie out again.
  if (newGeometry.size() != oldGeometry.size()) show(shown_);
}

std::vector<PieChartItem::PieTitle> PieChartItem::titles() const {
  std::vector<PieTitle> out;
  for (size_t i = 0; i < geometry_.sections.size(); ++i) {
    const PieChartSectionData& s = shown_.sections[i];
    if (s.title.empty() || geometry_.sections[i].sweepAngle <= 0) continue;
    const QString text = QString::fromStdString(s.title);
    QRectF rect(QPointF(), QFontMetricsF(fontFor(s.titleStyle)).size(0, text));
    rect.moveCenter(pointOf(geometry_.sections[i].titleCenter));
    out.push_back({int(i), text, rect});
  }
  return out;
}

void PieChartItem::hoverEnterEvent(QHoverEvent* event) {
  if (onTouch_) onTouch_("PointerEnterEvent", event->position());
}
void PieChartItem::hoverMoveEvent(QHoverEvent* event) {
  // While a button is held, moves are reported as pan events instead, so hover reports pause.
  if (onTouch_ && !pressed_) onTouch_("PointerHoverEvent", event->position());
}
void PieChartItem::hoverLeaveEvent(QHoverEvent* event) {
  if (onTouch_) onTouch_("PointerExitEvent", event->position());
}

void PieChartItem::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  panning_ = false;
  pressedAt_ = lastPoint_ = event->position();
  // A press reports both a tap and a pan beginning; how far the pointer then moves decides which
  // one continues.
  if (onTouch_) onTouch_("TapDownEvent", lastPoint_);
  if (onTouch_) onTouch_("PanDownEvent", lastPoint_);
}

void PieChartItem::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  lastPoint_ = event->position();
  // Until the pointer is the platform's drag distance from the press point nothing is sent; the
  // first move past it sends PanStartEvent and later ones PanUpdateEvent.
  if (!panning_ && QLineF(pressedAt_, lastPoint_).length() < QGuiApplication::styleHints()->startDragDistance()) return;
  if (onTouch_) onTouch_(panning_ ? "PanUpdateEvent" : "PanStartEvent", lastPoint_);
  panning_ = true;
}

void PieChartItem::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return;
  pressed_ = false;
  if (onTouch_) onTouch_(panning_ ? "PanEndEvent" : "TapUpEvent", event->position());
}

void PieChartItem::mouseUngrabEvent() {
  if (!pressed_) return;
  pressed_ = false;
  if (onTouch_) onTouch_(panning_ ? "PanCancelEvent" : "TapCancelEvent", lastPoint_);
}

void PieChartItem::paint(QPainter* painter) {
  painter->setRenderHint(QPainter::Antialiasing);
  const QPointF c = pointOf(geometry_.center);
  double reach = 0;
  // The gap strips reach one unit past the largest outer radius, so they cut every section all the
  // way through.
  for (const auto& s : geometry_.sections) reach = std::max(reach, s.outerRadius + 1);
  const QPainterPath gaps = gapsPath(c, geometry_, reach);
  if (geometry_.centerSpaceRadius > 0 && shown_.centerSpaceColor.alpha() > 0) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(qColorOf(shown_.centerSpaceColor));
    painter->drawEllipse(c, geometry_.centerSpaceRadius, geometry_.centerSpaceRadius);
  }
  for (size_t i = 0; i < geometry_.sections.size(); ++i) {
    const PieSectionGeometry& g = geometry_.sections[i];
    const PieChartSectionData& s = shown_.sections[i];
    if (g.sweepAngle <= 0 || g.outerRadius <= g.innerRadius) continue;
    QPainterPath path = sectionPath(c, g);
    if (!gaps.isEmpty()) path = path.subtracted(gaps);
    painter->setPen(Qt::NoPen);
    painter->setBrush(qColorOf(s.color));
    painter->drawPath(path);
    if (s.borderSide && !s.borderSide->isNone()) {
      painter->save();
      painter->setClipPath(path);  // the border lies inside the section, like a box's inner border
      painter->setBrush(Qt::NoBrush);
      // The pen is centred on the outline and clipped to the section, so only its inner half, the
      // border's own width, shows.
      painter->setPen(QPen(qColorOf(s.borderSide->color), s.borderSide->width * 2));
      painter->drawPath(path);
      painter->restore();
    }
  }
  for (const PieTitle& title : titles()) {
    const TextStyle& style = shown_.sections[title.section].titleStyle;
    painter->setFont(fontFor(style));
    painter->setPen(qColorOf(style.color.value_or(Color::fromArgb(0xFFFFFFFF))));
    painter->drawText(title.rect, Qt::AlignCenter, title.text);
  }
}

}  // namespace dorvo
