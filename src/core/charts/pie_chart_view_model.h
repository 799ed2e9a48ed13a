#pragma once
// The pie chart as read from the store: the chart control and its sections (children of type
// "section"), each with its badge (the section's first visible child named "badge"). Compared by
// value, so the chart rebuilds only when its part of the tree changes.
#include <optional>
#include <string>
#include <vector>

#include "core/model/app_state.h"

namespace dorvo {

struct PieChartSectionViewModel {
  ControlPtr control;
  ControlPtr badge;  // null: no badge
  friend bool operator==(const PieChartSectionViewModel& a, const PieChartSectionViewModel& b);
};

struct PieChartViewModel {
  ControlPtr control;
  std::vector<PieChartSectionViewModel> sections;  // visible sections, in child order
  // Nullopt when the chart is not in the state.
  static std::optional<PieChartViewModel> fromState(const AppState& state, const std::string& id);
  friend bool operator==(const PieChartViewModel& a, const PieChartViewModel& b);
};

}  // namespace dorvo
