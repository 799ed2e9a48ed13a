#include "ui/controls/charts/pie_chart_control.h"

#include <QQmlEngine>
#include <algorithm>

#include "core/charts/pie_chart_data.h"
#include "core/json/json_writer.h"
#include "core/log.h"
#include "ui/controls/charts/pie_chart_item.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"

namespace dorvo {

namespace {

// Charts laid out with unbounded height take at most this height.
constexpr double kUnboundedChartHeight = 300;

// The chart fills the space it is given; an unbounded side takes the height of an unbounded chart.
class PieChartLayout : public LayoutStrategy {
 public:
  explicit PieChartLayout(PieChartControl& control) : control_(control) {}

  QSizeF measure(ControlHost&, const BoxConstraints& c) override {
    const double h = c.hasBoundedHeight() ? c.maxHeight : kUnboundedChartHeight;
    const double w = c.hasBoundedWidth() ? c.maxWidth : h;
    return c.constrain(QSizeF(w, h));
  }

  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    arranging_ = true;  // a new size shows the pie anew, which asks to place the badges: not yet
    if (QQuickItem* content = host.content()) {
      content->setPosition(QPointF());
      content->setSize(size);
    }
    for (ControlHost* child : host.childHosts()) child->measure(BoxConstraints::loose(size));
    arranging_ = false;
    place(host);
  }

  // Centres each badge on its section's badge position.
  void place(ControlHost& host) {
    if (arranging_) return;
    const PieChartItem* item = control_.item();
    const auto& sections = control_.badgeSections();
    const auto& children = host.childHosts();
    for (size_t i = 0; i < children.size(); ++i) {
      const int section = i < sections.size() ? sections[i] : -1;
      const bool shown = item && section >= 0 && size_t(section) < item->geometry().sections.size() &&
                         item->geometry().sections[section].sweepAngle > 0;
      children[i]->setHidden(!shown);
      if (!shown) continue;
      const Offset at = item->geometry().sections[section].badgeCenter;
      QRectF rect(QPointF(), children[i]->measuredSize());
      rect.moveCenter(QPointF(at.x, at.y));
      children[i]->arrange(rect);
    }
  }

 private:
  PieChartControl& control_;
  bool arranging_ = false;
};

std::string eventJson(const std::string& kind, std::optional<int> section) {
  JsonWriter w;
  w.beginObject().field("type", kind).key("section_index");
  section ? w.integer(*section) : w.null();
  return w.endObject().take();
}

}  // namespace

void PieChartControl::mount(Element& element) {
  item_ = new PieChartItem();
  QQmlEngine::setObjectOwnership(item_, QQmlEngine::CppOwnership);
  item_->setOnShownChanged(element.guard([this, &element] { placeBadges(element); }));
  item_->setOnTouch(element.guard([this, &element](const std::string& kind, QPointF p) { touch(element, kind, p); }));
  element.host()->setContent(item_);
}

void PieChartControl::update(Element& element, const UpdateReason&) {
  const Control& c = element.control();
  if (logEnabled()) debugLog("PieChart build: " + element.id());
  const auto vm = PieChartViewModel::fromState(element.services().state(), element.id());
  if (!vm) return;
  const PieChartData data = pieChartDataFrom(*vm, &element.theme().colorScheme);
  const auto animation = parseAnimation(c, "animate").value_or(ImplicitAnimationDetails{150, Curve::Linear});
  item_->setData(data, animation);
}

std::vector<std::string> PieChartControl::childIds(const Element& element, const AppState& state) const {
  std::vector<std::string> ids;
  if (const auto vm = PieChartViewModel::fromState(state, element.id()))
    for (const auto& section : vm->sections)
      if (section.badge) ids.push_back(section.badge->id);
  return ids;
}

void PieChartControl::childrenChanged(Element& element) {
  // Each badge goes with the section it lies under.
  badgeSections_.clear();
  const auto vm = PieChartViewModel::fromState(element.services().state(), element.id());
  for (const Element* child : element.children()) {
    int section = -1;
    for (size_t i = 0; vm && i < vm->sections.size(); ++i)
      if (vm->sections[i].control->id == child->control().parentId) section = int(i);
    badgeSections_.push_back(section);
  }
  element.host()->markNeedsLayout();
}

std::unique_ptr<LayoutStrategy> PieChartControl::createLayout(Element&) {
  return std::make_unique<PieChartLayout>(*this);
}

AccessibleNode PieChartControl::accessibility(const Element& element) const {
  return {item_, QAccessible::Chart, accessibleNameOf(element), tooltipOf(element)};
}

void PieChartControl::placeBadges(Element& element) {
  if (auto* layout = dynamic_cast<PieChartLayout*>(element.host()->layoutStrategy())) layout->place(*element.host());
}

void PieChartControl::touch(Element& element, const std::string& kind, QPointF point) {
  if (!element.control().attrBool("onChartEvent", false)) return;
  const std::string record = eventJson(kind, hitTestPie(item_->geometry(), {point.x(), point.y()}));
  if (record == lastSent_) return;
  lastSent_ = record;
  if (logEnabled()) debugLog("PieChart " + element.id() + " " + kind);
  element.emit("chart_event", record);
}

}  // namespace dorvo
