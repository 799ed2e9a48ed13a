/*
 * Reads the pie chart from the app state into a view model and compares view models by control
 * identity. fromState keeps the visible children of type "section" in child order, pairing each
 * with the badge that firstVisibleNamed finds among its children.
 */
#include "core/charts/pie_chart_view_model.h"

namespace dorvo {

bool operator==(const PieChartSectionViewModel& a, const PieChartSectionViewModel& b) {
  // Badges are compared too, so adding, hiding or replacing a badge counts as a change.
  return sameControl(a.control, b.control) && sameControl(a.badge, b.badge);
}

bool operator==(const PieChartViewModel& a, const PieChartViewModel& b) {
  return sameControl(a.control, b.control) && a.sections == b.sections;
}

namespace {

ControlPtr firstVisibleNamed(const AppState& state, const Control& parent, std::string_view name) {
  for (const auto& id : parent.childIds) {
    ControlPtr child = state.controlPtr(id);
    // Ids that resolve to no control are skipped.
    if (child && child->isVisible() && child->name == name) return child;
  }
  return nullptr;
}

}  // namespace

std::optional<PieChartViewModel> PieChartViewModel::fromState(const AppState& state, const std::string& id) {
  ControlPtr chart = state.controlPtr(id);
  if (!chart) return std::nullopt;
  PieChartViewModel vm{chart, {}};
  for (const auto& childId : chart->childIds) {
    ControlPtr section = state.controlPtr(childId);
    // Missing, hidden and non-section children are skipped without error.
    if (!section || !section->isVisible() || section->type != "section") continue;
    vm.sections.push_back({section, firstVisibleNamed(state, *section, "badge")});
  }
  return vm;
}

}  // namespace dorvo
