/*
 * Sorts a search bar's visible children into slots by their names, then lists the slotted ids and
 * looks up the slot of an id. searchSlotsOf walks the bar's childIds in order. It skips ids that
 * resolve to no control or to a hidden one, and it drops children whose name matches no slot. Each
 * leading slot keeps its first match, while the trailing slots and the suggestions collect every
 * match in child order. The struct holds the pointers that state.control returned.
 */
#include "ui/controls/search/search_slots.h"

#include <cctype>
#include <optional>

namespace dorvo {
namespace {

// "bar_leading", "barLeading" and "BARLEADING" are one name.
std::string folded(const std::string& name) {
  std::string out;
  for (char ch : name)
    if (ch != '_') out += char(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

std::optional<SearchSlot> slotNamed(const std::optional<std::string>& name) {
  // A child without a name is a suggestion, and so is one named "controls". A name that matches
  // none of the five folded forms gives nullopt, and the caller skips that child.
  if (!name) return SearchSlot::Suggestion;
  const std::string n = folded(*name);
  if (n == "controls") return SearchSlot::Suggestion;
  if (n == "barleading") return SearchSlot::BarLeading;
  if (n == "bartrailing") return SearchSlot::BarTrailing;
  if (n == "viewleading") return SearchSlot::ViewLeading;
  if (n == "viewtrailing") return SearchSlot::ViewTrailing;
  return std::nullopt;
}

}  // namespace

SearchSlots searchSlotsOf(const Control& bar, const AppState& state) {
  SearchSlots slots;
  for (const auto& id : bar.childIds) {
    const Control* child = state.control(id);
    // Missing and hidden children take no slot at all, not even a suggestion.
    if (!child || !child->isVisible()) continue;
    const auto slot = slotNamed(child->name);
    if (!slot) continue;
    switch (*slot) {
      // Only the first matching child fills a leading slot and later ones are dropped, whereas the
      // vector slots keep every match.
      case SearchSlot::BarLeading: if (!slots.barLeading) slots.barLeading = child; break;
      case SearchSlot::BarTrailing: slots.barTrailing.push_back(child); break;
      case SearchSlot::ViewLeading: if (!slots.viewLeading) slots.viewLeading = child; break;
      case SearchSlot::ViewTrailing: slots.viewTrailing.push_back(child); break;
      case SearchSlot::Suggestion: slots.suggestions.push_back(child); break;
    }
  }
  return slots;
}

std::vector<std::string> SearchSlots::ids() const {
  std::vector<std::string> out;
  // Empty leading slots are left out, so the list never holds an entry for a missing control.
  auto add = [&](const Control* c) { if (c) out.push_back(c->id); };
  add(barLeading);
  for (const Control* c : barTrailing) add(c);
  add(viewLeading);
  for (const Control* c : viewTrailing) add(c);
  for (const Control* c : suggestions) add(c);
  return out;
}

SearchSlot SearchSlots::slotOf(const std::string& id) const {
  if (barLeading && barLeading->id == id) return SearchSlot::BarLeading;
  for (const Control* c : barTrailing) if (c->id == id) return SearchSlot::BarTrailing;
  if (viewLeading && viewLeading->id == id) return SearchSlot::ViewLeading;
  for (const Control* c : viewTrailing) if (c->id == id) return SearchSlot::ViewTrailing;
  // The bar and view parts are checked first, and any id not found there gets Suggestion,
  // including an id that is in none of the lists.
  return SearchSlot::Suggestion;
}

}  // namespace dorvo
