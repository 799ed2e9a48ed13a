/*
 * Reads an attribute's text and parses it as JSON, passing an absent attribute through as nullopt.
 */
#include "core/decode/attr_json.h"

namespace dorvo {

std::optional<JsonValue> attrJson(const Control& control, std::string_view name) {
  auto text = control.attrString(name);
  if (!text) return std::nullopt;
  return parseJsonValue(*text);
}

}  // namespace dorvo
