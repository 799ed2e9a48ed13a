/*
 * Turns an attribute's JSON text into an Alignment: parseAlignment fetches it through attrJson,
 * and alignmentFromJson checks its shape and reads both coordinates.
 */
#include "core/decode/alignment.h"

#include "core/decode/attr_json.h"
#include "core/decode/numbers.h"

namespace dorvo {

Alignment alignmentFromJson(const JsonValue& value) {
  value.asObject();  // anything else is a decoding error
  return {parseDouble(value.get("x")), parseDouble(value.get("y"))};
}

std::optional<Alignment> parseAlignment(const Control& control, std::string_view name) {
  auto json = attrJson(control, name);
  if (!json) return std::nullopt;
  return alignmentFromJson(*json);
}

}  // namespace dorvo
