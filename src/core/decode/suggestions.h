#pragma once
// The suggestions of an autocomplete: records of a key (the text matched against the input) and
// a value, decoded from a JSON array of {"key": ..., "value": ...} objects.
#include <string>
#include <vector>

#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

struct Suggestion {
  std::string key, value;
  friend bool operator==(const Suggestion&, const Suggestion&) = default;
  // {"key": ..., "value": ...}
  std::string toJson() const;
};

// The entries of `json` in order: a missing key takes the value and a missing value the key
// (both as text); an entry with neither is dropped. Anything but an array gives none.
std::vector<Suggestion> decodeSuggestions(const JsonValue& json);
// The control's "suggestions"; text that is not JSON gives none.
std::vector<Suggestion> parseSuggestions(const Control& control);

}  // namespace dorvo
