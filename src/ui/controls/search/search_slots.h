#pragma once
// Which child of a search bar goes where: "barLeading" and "viewLeading" (the first of each),
// "barTrailing" and "viewTrailing" (all), and the suggestions — the children named "controls"
// or without a name (the kit sends a list of ordinary children without one). Slot names are
// matched without regard to letter case or underscores, so "bar_leading" from the kit is
// "barLeading". Hidden children take no slot.
#include <string>
#include <vector>

#include "core/model/app_state.h"

namespace dorvo {

enum class SearchSlot { BarLeading, BarTrailing, ViewLeading, ViewTrailing, Suggestion };

struct SearchSlots {
  const Control* barLeading = nullptr;
  std::vector<const Control*> barTrailing;
  const Control* viewLeading = nullptr;
  std::vector<const Control*> viewTrailing;
  std::vector<const Control*> suggestions;

  // Every child with a slot: the bar's parts, the view's parts, then the suggestions.
  std::vector<std::string> ids() const;
  // The slot of child `id` (one of ids()).
  SearchSlot slotOf(const std::string& id) const;
};

SearchSlots searchSlotsOf(const Control& bar, const AppState& state);

}  // namespace dorvo
