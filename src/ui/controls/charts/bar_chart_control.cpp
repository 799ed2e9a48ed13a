/*
 * Drives a bar chart element. mount builds the plot and touch layers and routes pointer input to
 * onTouch. update rebuilds the look from the view model and axes when they or the theme change,
 * then starts a transition. The frame timer's tick reblends shown_ from from_ toward the look's
 * data, and the layout callback stores the frame and recomputes the bar geometry. shown_,
 * geometry_ and frame_ are shared by painting, hit testing, axis placement and tooltips.
 */
#include "ui/controls/charts/bar_chart_control.h"

#include <cmath>
#include <limits>

#include "core/decode/border.h"
#include "core/log.h"
#include "ui/element/element.h"

namespace dorvo {

// The layers can outlive the behaviour, so they are told to forget it before its members go.
BarChartControl::~BarChartControl() {
  forgetChartLayers(plot_, touch_);
}

void BarChartControl::mount(Element& element) {
  element_ = &element;
  layers_ = makeChartLayers(plot_, touch_);
  // Both painters draw nothing until the first update has stored a view model.
  plot_->setPainter([this](QPainter& painter) {
    if (vm_) paintBarChartPlot(painter, scene());
  });
  touch_->setPainter([this](QPainter& painter) {
    if (vm_) paintBarChartTooltips(painter, scene(), highlights());
  });
  // Pointer input goes through the element's guard to onTouch, along with the touch kind and the
  // optional position.
  touch_->pointer().setSink(element.guard([this, &element](ChartTouchKind kind, std::optional<QPointF> at) {
    onTouch(element, kind, at);
  }));
  frames_.setInterval(kChartFrameMs);
  QObject::connect(&frames_, &QTimer::timeout, [this] { tick(); });
  element.host()->setContent(layers_);
}

void BarChartControl::unmount(Element&) { frames_.stop(); }

BarChartScene BarChartControl::scene() const {
  return {&shown_, geometry_, frame_, &axes_, &look_.grid, &look_.border, &element_->theme()};
}

std::unique_ptr<LayoutStrategy> BarChartControl::createLayout(Element&) {
  // Each layout pass stores the frame, recomputes the bar geometry for the plot rectangle and
  // repaints both layers.
  auto layout = std::make_unique<ChartLayout>([this](const ChartFrame& frame, QSizeF) {
    frame_ = frame;
    geometry_ = layoutBars(shown_, frame_.plot);
    if (plot_) plot_->update();
    if (touch_) touch_->update();
  });
  // The labels of the x axes stand under the group whose "x" they name.
  layout->setXPosition([this](const Rect& plot, double value) {
    // Labels are placed by group: the first group whose x equals the value gives its centre. A
    // value naming no group returns NaN.
    const BarGeometry g = layoutBars(shown_, plot);
    for (size_t i = 0; i < g.groups.size() && i < shown_.groups.size(); ++i)
      if (double(shown_.groups[i].x) == value) return g.groups[i].centerX();
    return std::numeric_limits<double>::quiet_NaN();
  });
  layout_ = layout.get();
  layout_->setAxes(axes_);
  layout_->setBounds({0, 0, geometry_.minY, geometry_.maxY});
  return layout;
}

std::vector<std::string> BarChartControl::childIds(const Element& element, const AppState& state) const {
  // The listing follows the store as it is now (the view model may be older).
  return chartAxesOf(element.control(), state).controlIds();
}

void BarChartControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  if (layout_) layout_->setChildren(element);
  element.host()->markNeedsLayout();
}

void BarChartControl::update(Element& element, const UpdateReason& reason) {
  const AppState& state = element.services().state();
  const Control& c = element.control();
  // A full rebuild is forced on mount, before any view model exists, and when the theme object
  // changed.
  const bool fresh = reason.isMounted() || !vm_ || builtWith_ != &element.theme();
  auto vm = BarChartViewModel::fromState(state, element.id());
  if (!vm) return;
  ChartAxes axes = chartAxesOf(c, state);
  if (!fresh && *vm == *vm_ && axes == axes_) return;
  const ColorRoles* roles = &element.theme().colorScheme;
  Look next{barChartDataFrom(*vm, roles), parseChartGridData(roles, c), parseBorder(roles, c), chartAnimation(c),
            c.attrBool("onChartEvent", false)};
  // A changed view model can still give the same look; then only the stored model and theme are
  // replaced.
  const bool sameLook = !fresh && next == look_ && axes == axes_;
  vm_ = std::move(vm);
  builtWith_ = &element.theme();
  if (sameLook) return;  // a change the chart does not show
  debugLog("BarChart build: " + element.id());
  axes_ = std::move(axes);
  if (layout_) layout_->setAxes(axes_);
  touch_->setInteractive(next.data.interactive);
  // The transition starts from what shows now (mid-way through a previous one, that blend).
  from_ = shown_;
  look_ = std::move(next);
  // A touched rod missing from the new data is dropped, so tooltips never index past it.
  if (touched_ && (touched_->group >= int(look_.data.groups.size()) ||
                   touched_->rod >= int(look_.data.groups[touched_->group].rods.size())))
    touched_.reset();
  // On mount the data appears at once; later changes animate with the look's animation.
  if (reason.isMounted()) transition_.finish();
  else transition_.start(look_.animation);
  refreshShown();
  if (transition_.running()) frames_.start();
  element.host()->markNeedsLayout();
}

void BarChartControl::tick() {
  refreshShown();
  if (!transition_.running()) frames_.stop();
}

void BarChartControl::refreshShown() {
  shown_ = lerpBarChartData(from_, look_.data, transition_.progress());
  const double minY = geometry_.minY, maxY = geometry_.maxY;
  geometry_ = layoutBars(shown_, frame_.plot);
  // Only a change of the y range updates the layout bounds and relayouts the host.
  if (layout_ && (geometry_.minY != minY || geometry_.maxY != maxY)) {
    layout_->setBounds({0, 0, geometry_.minY, geometry_.maxY});
    if (element_) element_->host()->markNeedsLayout();  // label controls follow the range
  }
  if (plot_) plot_->update();
  if (touch_) touch_->update();
}

std::vector<BarRodRef> BarChartControl::highlights() const {
  std::vector<BarRodRef> out;
  // An interactive chart highlights only its touched rod. Otherwise every selected rod in the
  // shown data is highlighted.
  if (look_.data.interactive) {
    if (touched_) out.push_back(*touched_);
    return out;
  }
  for (size_t g = 0; g < shown_.groups.size(); ++g)
    for (size_t r = 0; r < shown_.groups[g].rods.size(); ++r)
      if (shown_.groups[g].rods[r].selected) out.push_back({int(g), int(r)});
  return out;
}

void BarChartControl::onTouch(const Element& element, ChartTouchKind kind, std::optional<QPointF> at) {
  if (!look_.data.interactive) return;
  BarHit hit;
  if (at) hit = hitTestBars(geometry_, {at->x(), at->y()});
  std::optional<BarRodRef> feedback;
  // A miss, or a touch kind for which clearsChartFeedback holds, clears the feedback.
  if (hit.group && !clearsChartFeedback(kind)) feedback = BarRodRef{*hit.group, *hit.rod};
  if (feedback != touched_) {
    touched_ = feedback;
    if (touch_) touch_->update();
  }
  if (!look_.onChartEvent) return;
  const std::string json = BarChartEventData{kind, hit.group, hit.rod, hit.stackItem}.toJson();
  // Only JSON admitted by sent_ is emitted as "chart_event".
  if (!sent_.admit(json)) return;
  debugLog("BarChart " + element.id() + " " + touchKindName(kind));
  element.emit("chart_event", json);
}

}  // namespace dorvo
