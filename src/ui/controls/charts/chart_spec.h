#pragma once
// What every chart type registers: its points, series, axes and the like are data children (a
// change under them updates the chart), it lists its axis titles and label contents (controls
// below children without elements), it is a graphic on the accessibility tree and takes the full
// decoration chain.
#include <string>

#include "ui/element/control_spec.h"

namespace dorvo {

inline constexpr uint32_t kChartTraits = kDataChildren | kListsDescendants;

inline ControlSpec chartSpec(std::string type, BehaviourFactory make) {
  return {std::move(type), ControlFamily::Charts, make, DecorationChain::Constrained, kChartTraits, 0,
          QAccessible::Chart};
}

}  // namespace dorvo
