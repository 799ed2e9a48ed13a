/*
 * Maps direction names to the swipes they allow, through a single table, kNames.
 * parseDismissDirection, allows and the threshold parser all read that table. Names match in any
 * ASCII letter case. Thresholds come from a JSON object whose keys list comma-separated direction
 * names. Each named direction writes its fraction into the slot of every swipe it covers.
 */
#include "ui/controls/dragdrop/dismiss_direction.h"

#include <algorithm>

#include "core/decode/numbers.h"
#include "core/json/json_value.h"

namespace dorvo {
namespace {

// The allowed-direction names and the swipes each covers.
struct Named {
  const char* name;
  DismissDirection direction;
  int count;
  // Only the first `count` entries are used; "none" has zero.
  SwipeDirection swipes[2];
};
// Each direction appears once, so allows and find each have a single entry to match.
const Named kNames[] = {
    {"vertical", DismissDirection::Vertical, 2, {SwipeDirection::Up, SwipeDirection::Down}},
    {"horizontal", DismissDirection::Horizontal, 2, {SwipeDirection::EndToStart, SwipeDirection::StartToEnd}},
    {"endtostart", DismissDirection::EndToStart, 1, {SwipeDirection::EndToStart}},
    {"starttoend", DismissDirection::StartToEnd, 1, {SwipeDirection::StartToEnd}},
    {"up", DismissDirection::Up, 1, {SwipeDirection::Up}},
    {"down", DismissDirection::Down, 1, {SwipeDirection::Down}},
    {"none", DismissDirection::None, 0, {}},
};

std::string trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  // A string of only whitespace gives an empty name, which find does not match.
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end - begin + 1));
}

const Named* find(std::string_view name) {
  // The name is lowercased, so "EndToStart" and "endtostart" match the same entry.
  const std::string lower = toLowerAscii(name);
  for (const Named& n : kNames)
    if (lower == n.name) return &n;
  return nullptr;
}

}  // namespace

DismissDirection parseDismissDirection(const Control& c, std::string_view name) {
  const Named* n = find(c.attrString(name, ""));
  // A missing or unknown name allows horizontal swipes.
  return n ? n->direction : DismissDirection::Horizontal;
}

const char* swipeName(SwipeDirection swipe) {
  switch (swipe) {
    case SwipeDirection::EndToStart: return "endToStart";
    case SwipeDirection::StartToEnd: return "startToEnd";
    case SwipeDirection::Up: return "up";
    case SwipeDirection::Down: return "down";
  }
  return "";
}

// DismissDirection::None covers no swipes, so it never allows one.
bool allows(DismissDirection allowed, SwipeDirection swipe) {
  for (const Named& n : kNames)
    if (n.direction == allowed)
      for (int i = 0; i < n.count; ++i)
        if (n.swipes[i] == swipe) return true;
  return false;
}

bool isVertical(DismissDirection allowed) {
  return allowed == DismissDirection::Vertical || allowed == DismissDirection::Up || allowed == DismissDirection::Down;
}

DismissThresholds DismissThresholds::parse(const Control& c, std::string_view name) {
  DismissThresholds out;
  const std::optional<std::string> text = c.attrString(name);
  // A missing or empty attribute leaves every swipe at kDefault.
  if (!text || text->empty()) return out;
  const std::optional<JsonValue> json = tryParseJsonValue(*text);
  // A value that is no object counts as {"": value}, which names no direction.
  if (!json || !json->isObject()) return out;
  for (const auto& [keys, value] : json->asObject()) {
    size_t start = 0;
    // `<=` reads the piece after the last comma too; for example, "up, down" gives "up" and then "
    // down", trimmed to "down".
    while (start <= keys.size()) {
      const size_t comma = std::min(keys.find(',', start), keys.size());
      if (const Named* n = find(trimmed(std::string_view(keys).substr(start, comma - start))))
        for (int i = 0; i < n->count; ++i) out.values_[size_t(n->swipes[i])] = parseDouble(value, kDefault);
      start = comma + 1;
    }
  }
  return out;
}

}  // namespace dorvo
