#pragma once
// "piechart": sections of type "section" drawn as a ring of shares, titles on the sections and
// badges (a section's "badge" child, a real control) placed along them by the chart's layout.
// Every touch of the chart may send "chart_event" with the touched section.
#include <QPointF>
#include <optional>
#include <string>
#include <vector>

#include "core/charts/pie_chart_view_model.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class PieChartItem;

class PieChartControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  // The badges of the visible sections, in section order.
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  PieChartItem* item() const { return item_; }
  // The section of each badge the chart lists, in the order of childIds.
  const std::vector<int>& badgeSections() const { return badgeSections_; }
  // A touch of kind `kind` at `point` (item coordinates): sends "chart_event" when the chart
  // asks for it and the record differs from the last one sent.
  void touch(Element& element, const std::string& kind, QPointF point);
  // Moves the badges to where the sections shown now put them.
  void placeBadges(Element& element);

 private:
  PieChartItem* item_ = nullptr;
  std::vector<int> badgeSections_;
  std::optional<std::string> lastSent_;
};

}  // namespace dorvo
