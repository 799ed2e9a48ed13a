#include "ui/controls/charts/chart_layout.h"

#include <algorithm>
#include <cmath>

#include "ui/element/element.h"
#include "ui/layout/control_host.h"

namespace dorvo {
void ChartLayout::setChildren(const Element& element) {
  hosts_.clear();
  for (const Element* child : element.children()) hosts_[child->id()] = child->host();
}

QSizeF ChartLayout::measure(ControlHost&, const BoxConstraints& c) {
  const double width = c.hasBoundedWidth() ? c.maxWidth : kUnboundedChartWidth;
  const double height = c.hasBoundedHeight() ? c.maxHeight : kUnboundedChartHeight;
  return c.constrain(QSizeF(width, height));
}

void ChartLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  frame_ = chartFrame(axes_, size.width(), size.height());
  if (QQuickItem* content = host.content()) {
    content->setPosition(QPointF());
    content->setSize(size);
  }
  for (ControlHost* child : host.childHosts()) child->setHidden(true);
  const bool titles = axes_.showsTitles();
  auto hostOf = [this](const ControlPtr& control) -> ControlHost* {
    auto it = control ? hosts_.find(control->id) : hosts_.end();
    return it == hosts_.end() ? nullptr : it->second;
  };
  for (ChartSide side : kChartSides) {
    const auto& axis = axes_.at(side);
    if (!axis) continue;
    if (titles) placeTitle(hostOf(axis->title), side, frame_.titleAreas[size_t(side)]);
    if (axis->showLabels)
      for (const auto& [value, content] : axis->labels)
        if (onInterval(*axis, side, value)) placeLabel(hostOf(content), side, value, frame_.labelAreas[size_t(side)]);
  }
  if (arranged_) arranged_(frame_, size);
}

// Labels of a value axis with an explicit interval show only at the values that interval reaches
// (a label control off it stays hidden, as a thinned number would); without one, every label
// control inside the range shows.
bool ChartLayout::onInterval(const ChartAxisViewModel& axis, ChartSide side, double value) const {
  const bool valueAxis = !isHorizontalSide(side) || !xPosition_;
  if (!valueAxis || !axis.labelsInterval || !(*axis.labelsInterval > 0)) return true;
  const double origin = isHorizontalSide(side) ? baselines_.x : baselines_.y;
  const double steps = (value - origin) / *axis.labelsInterval;
  return std::abs(steps - std::round(steps)) < 1e-6;
}

void ChartLayout::placeTitle(ControlHost* title, ChartSide side, const Rect& area) {
  if (!title) return;
  const bool turned = !isHorizontalSide(side);
  // A turned title runs along its side: it is measured with the side's length as its width.
  const double along = turned ? area.height : area.width, across = turned ? area.width : area.height;
  const QSizeF s = title->measure(BoxConstraints{0, along, 0, std::max(across, 0.0)});
  const QPointF centre(area.centerX(), area.centerY());
  title->setHidden(false);
  title->arrange(QRectF(centre.x() - s.width() / 2, centre.y() - s.height() / 2, s.width(), s.height()));
  title->setTransformOrigin(QQuickItem::Center);
  title->setRotation(side == ChartSide::Left ? -90 : side == ChartSide::Right ? 90 : 0);
  title->setTransformed(turned);
}

void ChartLayout::placeLabel(ControlHost* label, ChartSide side, double value, const Rect& area) {
  if (!label) return;
  const bool horizontal = isHorizontalSide(side);
  const double pixel = !horizontal ? yToPixel(bounds_, frame_.plot, value)
                       : xPosition_ ? xPosition_(frame_.plot, value)
                                    : xToPixel(bounds_, frame_.plot, value);
  const double lo = horizontal ? frame_.plot.x : frame_.plot.y;
  const double hi = lo + (horizontal ? frame_.plot.width : frame_.plot.height);
  // Outside the shown range (or along an empty range) the label does not show.
  if (!std::isfinite(pixel) || pixel < lo - 0.5 || pixel > hi + 0.5) return;
  const QSizeF s = label->measure(horizontal ? BoxConstraints{0, kInfinity, 0, area.height}
                                             : BoxConstraints{0, area.width, 0, kInfinity});
  QRectF r(QPointF(), s);
  if (horizontal) {
    r.moveCenter(QPointF(pixel, area.centerY()));
  } else {
    r.moveCenter(QPointF(area.centerX(), pixel));
    // Left labels lean on the plot, right labels too.
    if (side == ChartSide::Left) r.moveRight(area.x + area.width);
    else r.moveLeft(area.x);
  }
  label->setHidden(false);
  label->arrange(r);
}

}  // namespace dorvo
