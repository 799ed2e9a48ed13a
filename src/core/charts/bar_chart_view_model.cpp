/*
 * Builds the bar chart view model from the app state. The chart control's visible "group" children
 * become groups, each group's visible children become rods, and each rod's visible children become
 * stack items. The equality operators compare with sameControl and the nested lists, so two view
 * models are equal when they hold the same controls in the same structure.
 */
#include "core/charts/bar_chart_view_model.h"

namespace dorvo {

bool operator==(const BarChartRodStackItemViewModel& a, const BarChartRodStackItemViewModel& b) {
  return sameControl(a.control, b.control);
}
bool operator==(const BarChartRodViewModel& a, const BarChartRodViewModel& b) {
  return sameControl(a.control, b.control) && a.stackItems == b.stackItems;
}
bool operator==(const BarChartGroupViewModel& a, const BarChartGroupViewModel& b) {
  return sameControl(a.control, b.control) && a.rods == b.rods;
}
bool operator==(const BarChartViewModel& a, const BarChartViewModel& b) {
  return sameControl(a.control, b.control) && a.groups == b.groups;
}

namespace {

// Children whose id does not resolve, or that are not visible, are dropped; the rest keep the
// order of childIds.
std::vector<ControlPtr> visibleChildren(const AppState& state, const Control& parent) {
  std::vector<ControlPtr> out;
  for (const auto& id : parent.childIds)
    if (ControlPtr child = state.controlPtr(id); child && child->isVisible()) out.push_back(std::move(child));
  return out;
}

}  // namespace

std::optional<BarChartViewModel> BarChartViewModel::fromState(const AppState& state, const std::string& id) {
  ControlPtr chart = state.controlPtr(id);
  // An unknown id gives nullopt; the chart's own visibility is not checked here.
  if (!chart) return std::nullopt;
  BarChartViewModel vm{chart, {}};
  for (ControlPtr& group : visibleChildren(state, *chart)) {
    // Children that are not groups are skipped, while rods and stack items are taken whatever
    // their type.
    if (group->type != "group") continue;
    BarChartGroupViewModel g{group, {}};
    for (ControlPtr& rod : visibleChildren(state, *group)) {
      BarChartRodViewModel r{rod, {}};
      for (ControlPtr& item : visibleChildren(state, *rod)) r.stackItems.push_back({std::move(item)});
      g.rods.push_back(std::move(r));
    }
    vm.groups.push_back(std::move(g));
  }
  return vm;
}

}  // namespace dorvo
