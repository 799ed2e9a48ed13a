/*
 * Drives a line chart element. `mount` builds the plot and touch layers and wires their painters
 * and the pointer sink. `update` rebuilds the view model from the store and, when the drawn result
 * changes, passes new data to `rebuild`, which starts a transition from the blend shown now. While
 * the transition runs, a frame timer calls `tick`, and `refreshShown` blends `shown_` and
 * `shownBounds_` toward `data_` and `bounds_` and passes the moving range to the layout so that
 * axis label children follow it. Touches map the pointer's x to spots, repaint only the columns of
 * old and new feedback, and emit admitted `"chart_event"` JSON.
 */
#include "ui/controls/charts/line_chart_control.h"

#include <algorithm>
#include <cmath>

#include "core/charts/line_chart_geometry.h"
#include "core/log.h"
#include "ui/controls/charts/chart_painting.h"
#include "ui/element/element.h"

namespace dorvo {

LineChartControl::~LineChartControl() {
  forgetChartLayers(plot_, touch_);
}

void LineChartControl::mount(Element& element) {
  element_ = &element;
  layers_ = makeChartLayers(plot_, touch_);
  // Both painters capture this and build the same scene from `shown_`, `shownBounds_` and
  // `frame_`, so the plot and the feedback always show one blend. Nothing is drawn until `update`
  // has set `vm_`, because the axes come from it.
  plot_->setPainter([this](QPainter& painter) {
    if (vm_) paintLineChartPlot(painter, {&shown_, shownBounds_, frame_, &vm_->axes, &element_->theme()});
  });
  touch_->setPainter([this](QPainter& painter) {
    if (vm_) paintLineChartHighlights(painter, {&shown_, shownBounds_, frame_, &vm_->axes, &element_->theme()}, highlights());
  });
  touch_->pointer().setSink(element.guard([this, &element](ChartTouchKind kind, std::optional<QPointF> at) {
    onTouch(element, kind, at);
  }));
  // The frame timer runs only while a transition is running: `rebuild` starts it and `tick` stops
  // it.
  frames_.setInterval(kChartFrameMs);
  QObject::connect(&frames_, &QTimer::timeout, [this] { tick(); });
  element.host()->setContent(layers_);
}

// Stopping the timer keeps `tick` from running after unmount; a transition in progress stays at
// its last blend.
void LineChartControl::unmount(Element&) { frames_.stop(); }

std::unique_ptr<LayoutStrategy> LineChartControl::createLayout(Element&) {
  // The layout reports the computed frame. Both layers are then repainted so that painting and hit
  // testing use the new plot rectangle.
  auto layout = std::make_unique<ChartLayout>([this](const ChartFrame& frame, QSizeF) {
    frame_ = frame;
    if (plot_) plot_->update();
    if (touch_) touch_->update();
  });
  layout_ = layout.get();
  // A layout created after the first update gets the current axes, range and baselines at once;
  // later changes reach it through `update`, `rebuild` and `refreshShown`.
  if (vm_) {
    layout_->setAxes(vm_->axes);
    layout_->setBounds(shownBounds_);
    layout_->setBaselines({data_.baselineX.value_or(0), data_.baselineY.value_or(0)});
  }
  return layout;
}

std::vector<std::string> LineChartControl::childIds(const Element& element, const AppState& state) const {
  // The listing follows the store as it is now (the view model may be older).
  return chartAxesOf(element.control(), state).controlIds();
}

void LineChartControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  // The axis label children have changed, so the layout is given the new list and a layout pass is
  // requested.
  if (layout_) layout_->setChildren(element);
  element.host()->markNeedsLayout();
}

void LineChartControl::update(Element& element, const UpdateReason& reason) {
  // A build is forced on mount, on the first update, or when the theme object differs, even if the
  // view model compares equal, because colours are resolved against the theme's colour scheme.
  const bool fresh = reason.isMounted() || !vm_ || builtWith_ != &element.theme();
  LineChartViewModel vm = lineChartViewModel(element.control(), element.services().state());
  if (!fresh && vm == *vm_) return;
  LineChartData next = lineChartData(vm, &element.theme().colorScheme);
  // A linear gradient of fewer than two colours cannot colour the dots: fail now, not while painting.
  for (const LineSeries& series : next.series)
    if (!series.points.empty()) (void)linePointColor(series, 0);
  // `vm_` is replaced even when the look is unchanged, so the next comparison uses the latest view
  // model.
  const bool sameLook = !fresh && next == data_ && vm.axes == vm_->axes;
  vm_ = std::move(vm);
  builtWith_ = &element.theme();
  if (sameLook) return;  // a change the chart does not show
  debugLog("LineChart build: " + element.id());
  if (layout_) layout_->setAxes(vm_->axes);
  touch_->setInteractive(next.interactive);
  // On mount the new data shows at once; later changes animate.
  rebuild(std::move(next), /*animate=*/!reason.isMounted());
  element.host()->markNeedsLayout();
}

void LineChartControl::rebuild(LineChartData next, bool animate) {
  // The transition starts from what shows now (mid-way through a previous one, that blend).
  from_ = shown_;
  fromBounds_ = shownBounds_;
  data_ = std::move(next);
  bounds_ = lineChartBounds(data_);
  if (layout_) layout_->setBaselines({data_.baselineX.value_or(0), data_.baselineY.value_or(0)});
  // Touched indexes may no longer exist.
  std::erase_if(touched_, [this](const LineChartEventSpot& s) {
    // The series index is checked first, so `data_.series[s.barIndex]` is read only when it is in
    // range.
    return s.barIndex >= int(data_.series.size()) || s.spotIndex >= int(data_.series[s.barIndex].points.size());
  });
  if (animate) transition_.start(data_.animation);
  else transition_.finish();
  refreshShown();
  // The frame timer is started only if the transition reports running after `start` or `finish`.
  if (transition_.running()) frames_.start();
}

void LineChartControl::tick() {
  refreshShown();
  if (!transition_.running()) frames_.stop();
}

void LineChartControl::refreshShown() {
  const double t = transition_.progress();
  shown_ = lerpLineChartData(from_, data_, t);
  // The layout is told only when the range actually moved. If `fromBounds_` equals `bounds_`,
  // every frame blends to the same range and no extra layout pass is requested.
  const ChartBounds before = shownBounds_;
  shownBounds_ = lerpBounds(fromBounds_, bounds_, t);
  if (layout_ && shownBounds_ != before) {
    layout_->setBounds(shownBounds_);
    if (element_) element_->host()->markNeedsLayout();  // label controls follow the range
  }
  if (plot_) plot_->update();
  if (touch_) touch_->update();
}

// Returns the union of vertical strips, one per highlight, centred on the point's pixel x and
// spanning the touch layer's height. For example, with half = 124, a point at x = 200 gives the
// strip from 76 to 324.
QRectF LineChartControl::feedbackArea() const {
  QRectF area;
  const ChartBounds& b = shownBounds_;
  for (const LineChartHighlight& h : highlights()) {
    // Uses `shown_` so that the area matches what is painted now; `highlights()` has already
    // checked the indexes against `shown_`.
    const LinePoint& p = shown_.series[h.series].points[h.point];
    const double x = xToPixel(b, frame_.plot, p.x);
    // A point that maps to a non-finite x adds nothing to the area.
    if (!std::isfinite(x)) continue;
    // The indicator runs the plot's height; the tooltip box is at most its maximum width wide and
    // may be pushed sideways by the plot's edge; the selected dot is as large as it says.
    const double half = std::max(kTooltipMaxWidth, p.selectedDot.size + p.selectedDot.strokeWidth) + 4;
    area = area.united(QRectF(x - half, 0, 2 * half, touch_ ? touch_->height() : 0));
  }
  return area;
}

std::vector<LineChartHighlight> LineChartControl::highlights() const {
  std::vector<LineChartHighlight> out;
  // `touched_` was filtered against `data_`, while `shown_` may differ from it mid-transition, so
  // the indexes are checked again against `shown_`.
  if (data_.interactive) {
    for (const auto& s : touched_)
      if (s.barIndex < int(shown_.series.size()) && s.spotIndex < int(shown_.series[s.barIndex].points.size()))
        out.push_back({s.barIndex, s.spotIndex});
    return out;
  }
  // A non-interactive chart highlights every point marked selected in `shown_`, in series order
  // and then point order.
  for (size_t s = 0; s < shown_.series.size(); ++s)
    for (size_t p = 0; p < shown_.series[s].points.size(); ++p)
      if (shown_.series[s].points[p].selected) out.push_back({int(s), int(p)});
  return out;
}

void LineChartControl::onTouch(const Element& element, ChartTouchKind kind, std::optional<QPointF> at) {
  // A non-interactive chart ignores touches completely: it shows no feedback and emits no event.
  if (!data_.interactive) return;
  std::vector<LineChartEventSpot> spots;
  // Spots are found by x alone, against the target `data_` and `bounds_` rather than the blend.
  // Without a position (exit or cancel) the list stays empty.
  if (at) spots = touchedSpots(data_, bounds_, frame_.plot, at->x());
  // Kinds that clear feedback empty the highlights, but the event still carries the spots found.
  const std::vector<LineChartEventSpot> feedback = clearsChartFeedback(kind) ? std::vector<LineChartEventSpot>{} : spots;
  if (feedback != touched_) {
    // Only the columns of the old and the new feedback are painted again.
    const QRectF before = feedbackArea();
    touched_ = feedback;
    if (touch_) touch_->update(before.united(feedbackArea()).toAlignedRect());
  }
  // Without `onChartEvent` the feedback still updates, but nothing is emitted.
  if (!data_.onChartEvent) return;
  const std::string json = LineChartEventData{kind, std::move(spots)}.toJson();
  // An event the filter does not admit is dropped after the feedback has already been updated.
  if (!sent_.admit(json)) return;
  debugLog("LineChart " + element.id() + " " + touchKindName(kind));
  element.emit("chart_event", json);
}

}  // namespace dorvo
