#pragma once
// Reading a structured property: the attribute text decoded as JSON.
#include <optional>
#include <string_view>

#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

// The attribute `name` decoded as JSON; nullopt when the control has no such attribute.
// Throws JsonParseError when the text is not JSON.
std::optional<JsonValue> attrJson(const Control& control, std::string_view name);

}  // namespace dorvo
