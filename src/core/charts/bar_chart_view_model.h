#pragma once
// The bar chart as read from the store: the chart control, its groups (children of type
// "group"), each group's rods (its visible children of any type) and each rod's stack items (the
// rod's visible children). Compared by value, so the chart rebuilds only when its part of the
// tree changes.
#include <optional>
#include <string>
#include <vector>

#include "core/model/app_state.h"

namespace dorvo {

struct BarChartRodStackItemViewModel {
  ControlPtr control;
  friend bool operator==(const BarChartRodStackItemViewModel& a, const BarChartRodStackItemViewModel& b);
};

struct BarChartRodViewModel {
  ControlPtr control;
  std::vector<BarChartRodStackItemViewModel> stackItems;
  friend bool operator==(const BarChartRodViewModel& a, const BarChartRodViewModel& b);
};

struct BarChartGroupViewModel {
  ControlPtr control;
  std::vector<BarChartRodViewModel> rods;
  friend bool operator==(const BarChartGroupViewModel& a, const BarChartGroupViewModel& b);
};

struct BarChartViewModel {
  ControlPtr control;
  std::vector<BarChartGroupViewModel> groups;  // visible groups, in child order
  // Nullopt when the chart is not in the state.
  static std::optional<BarChartViewModel> fromState(const AppState& state, const std::string& id);
  friend bool operator==(const BarChartViewModel& a, const BarChartViewModel& b);
};

}  // namespace dorvo
