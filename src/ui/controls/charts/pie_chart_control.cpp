/*
 * Drives a pie chart element. `update` builds pie data from the view model and starts a transition
 * from the blend shown now. A frame timer calls `tick`, and `refreshShown` blends `shown_`, lays
 * out the pie geometry for the current size and moves the badge children. `PieChartLayout` fills
 * the given space, passes the size to the control, which lays out the geometry again, and centres
 * each badge child on its section's badge point. `childrenChanged` records, in child order, the
 * section each child belongs to, and `place` uses that list to hide or position the children.
 */
#include "ui/controls/charts/pie_chart_control.h"


#include "core/log.h"
#include "ui/controls/charts/chart_layout.h"
#include "ui/element/element.h"

namespace dorvo {

// The pie takes the space it is given (300 × 300 where a side is unbounded) and centres each
// badge on its section's badge place.
class PieChartLayout : public LayoutStrategy {
 public:
  explicit PieChartLayout(PieChartControl& control) : control_(control) {}

  QSizeF measure(ControlHost&, const BoxConstraints& c) override {
    // An unbounded side takes its default size, and the result is then clamped by the constraints.
    const double w = c.hasBoundedWidth() ? c.maxWidth : kUnboundedChartWidth;
    const double h = c.hasBoundedHeight() ? c.maxHeight : kUnboundedChartHeight;
    return c.constrain(QSizeF(w, h));
  }

  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    if (QQuickItem* content = host.content()) {
      content->setPosition(QPointF());
      content->setSize(size);
    }
    // Children are measured loosely within the full size, so `measuredSize` is ready for `place`.
    // `resize` must come before `place`, or the badges would sit on the old geometry.
    for (ControlHost* child : host.childHosts()) child->measure(BoxConstraints::loose(size));
    control_.resize(size);
    place(host);
  }

  void place(ControlHost& host) {
    const PieGeometry& geometry = control_.geometry();
    const auto& sections = control_.badgeSections();
    const auto& children = host.childHosts();
    for (size_t i = 0; i < children.size(); ++i) {
      // A child without an entry in the list, or with -1, is hidden.
      const int section = i < sections.size() ? sections[i] : -1;
      const bool shown = section >= 0 && size_t(section) < geometry.sections.size() &&
                         geometry.sections[section].sweepAngle > 0;
      children[i]->setHidden(!shown);
      if (!shown) continue;
      const Offset at = geometry.sections[section].badgeCenter;
      QRectF rect(QPointF(), children[i]->measuredSize());
      rect.moveCenter(QPointF(at.x, at.y));
      children[i]->arrange(rect);
    }
  }

 private:
  PieChartControl& control_;
};

PieChartControl::~PieChartControl() {
  forgetChartLayers(plot_, touch_);
}

void PieChartControl::mount(Element& element) {
  element_ = &element;
  layers_ = makeChartLayers(plot_, touch_);
  // The painter reads `shown_` and `geometry_`, which `refreshShown` and `resize` keep in step.
  plot_->setPainter([this](QPainter& painter) { paintPieChart(painter, shown_, geometry_); });
  touch_->pointer().setSink(element.guard([this, &element](ChartTouchKind kind, std::optional<QPointF> at) {
    onTouch(element, kind, at);
  }));
  frames_.setInterval(kChartFrameMs);
  QObject::connect(&frames_, &QTimer::timeout, [this] { tick(); });
  element.host()->setContent(layers_);
}

void PieChartControl::unmount(Element&) { frames_.stop(); }

std::unique_ptr<LayoutStrategy> PieChartControl::createLayout(Element&) {
  auto layout = std::make_unique<PieChartLayout>(*this);
  layout_ = layout.get();
  return layout;
}

std::vector<std::string> PieChartControl::childIds(const Element& element, const AppState& state) const {
  // Only sections that have a badge contribute a child, in section order; without a view model
  // there are no children.
  std::vector<std::string> ids;
  if (const auto vm = PieChartViewModel::fromState(state, element.id()))
    for (const auto& section : vm->sections)
      if (section.badge) ids.push_back(section.badge->id);
  return ids;
}

void PieChartControl::childrenChanged(Element& element) {
  ControlBehaviour::childrenChanged(element);
  // Each badge goes with the section it lies on.
  badgeSections_.clear();
  const auto vm = PieChartViewModel::fromState(element.services().state(), element.id());
  for (const Element* child : element.children()) {
    int section = -1;
    // The loop does not stop at a match, so if several sections match, the last one wins. A child
    // that matches none keeps -1 and is hidden.
    for (size_t i = 0; vm && i < vm->sections.size(); ++i)
      if (vm->sections[i].control->id == child->control().parentId) section = int(i);
    badgeSections_.push_back(section);
  }
  element.host()->markNeedsLayout();
}

void PieChartControl::update(Element& element, const UpdateReason& reason) {
  const bool fresh = reason.isMounted() || !vm_ || builtWith_ != &element.theme();
  auto vm = PieChartViewModel::fromState(element.services().state(), element.id());
  // Without a view model nothing changes and the old data stays shown.
  if (!vm || (!fresh && *vm == *vm_)) return;
  PieChartData next = pieChartDataFrom(*vm, &element.theme().colorScheme);
  // The animation is read from the element's control and is used only for updates after mount.
  const ImplicitAnimationDetails animation = chartAnimation(element.control());
  vm_ = std::move(vm);
  builtWith_ = &element.theme();
  // `vm_` is replaced even when the drawn data is unchanged, so later comparisons use the newest
  // view model.
  if (!fresh && next == data_) return;  // a change the chart does not show
  debugLog("PieChart build: " + element.id());
  from_ = shown_;  // mid-way through a transition: from the blend shown now
  data_ = std::move(next);
  // On mount the data shows at once; later changes animate.
  if (reason.isMounted()) transition_.finish();
  else transition_.start(animation);
  refreshShown();
  if (transition_.running()) frames_.start();
}

void PieChartControl::tick() {
  refreshShown();
  if (!transition_.running()) frames_.stop();
}

void PieChartControl::resize(QSizeF size) {
  // An arrange at an unchanged size keeps the geometry and skips the repaint.
  if (size == size_) return;
  size_ = size;
  geometry_ = layoutPie(shown_, size_.width(), size_.height());
  if (plot_) plot_->update();
}

void PieChartControl::refreshShown() {
  shown_ = lerpPieChartData(from_, data_, transition_.progress());
  geometry_ = layoutPie(shown_, size_.width(), size_.height());
  if (plot_) plot_->update();
  // Only `place` runs here, with no measuring, so the badges use their last measured sizes as they
  // follow their sections each frame.
  if (layout_ && element_) layout_->place(*element_->host());  // badges move with their sections
}

void PieChartControl::onTouch(const Element& element, ChartTouchKind kind, std::optional<QPointF> at) {
  // Touches emit events only when the control's `onChartEvent` attribute is true; the pie shows no
  // touch feedback.
  if (!element.control().attrBool("onChartEvent", false)) return;
  std::optional<int> section;
  // Exit and cancel carry no position, so they report no section, as does a point that hits no
  // section.
  if (at) section = hitTestPie(geometry_, {at->x(), at->y()});
  const std::string json = PieChartEventData{kind, section}.toJson();
  if (!sent_.admit(json)) return;
  debugLog("PieChart " + element.id() + " " + touchKindName(kind));
  element.emit("chart_event", json);
}

}  // namespace dorvo
