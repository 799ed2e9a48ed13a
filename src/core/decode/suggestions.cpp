/*
 * Decodes autocomplete suggestions from a control's JSON text into key/value records, filling a
 * missing side from the other. It also serialises a record back into a JSON object.
 */
#include "core/decode/suggestions.h"

#include "core/json/json_writer.h"

namespace dorvo {
namespace {

// A member as text; absent, null and empty give "".
std::string memberText(const JsonValue& entry, std::string_view key) {
  const JsonValue* member = entry.find(key);
  // A member that is missing or null gives "", the same as an empty text, so later checks treat
  // all three alike.
  return member && !member->isNull() ? member->toText() : std::string();
}

}  // namespace

std::string Suggestion::toJson() const {
  std::string out = "{\"key\":";
  appendJsonString(out, key);
  out += ",\"value\":";
  appendJsonString(out, value);
  out += '}';
  return out;
}

std::vector<Suggestion> decodeSuggestions(const JsonValue& json) {
  std::vector<Suggestion> out;
  if (!json.isArray()) return out;
  for (const JsonValue& entry : json.asArray()) {
    Suggestion s{memberText(entry, "key"), memberText(entry, "value")};
    // An entry like {"key": "", "value": null} is dropped.
    if (s.key.empty() && s.value.empty()) continue;
    // {"value": "Paris"} becomes key "Paris" and value "Paris". Both sides cannot be empty here,
    // so the order of these two fills does not matter.
    if (s.key.empty()) s.key = s.value;
    if (s.value.empty()) s.value = s.key;
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<Suggestion> parseSuggestions(const Control& control) {
  const auto text = control.attrString("suggestions");
  if (!text) return {};
  // Malformed JSON yields no suggestions instead of an error.
  const auto json = tryParseJsonValue(*text);
  return json ? decodeSuggestions(*json) : std::vector<Suggestion>{};
}

}  // namespace dorvo
