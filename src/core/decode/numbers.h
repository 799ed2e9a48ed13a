#pragma once
// Lenient scalar readers for values nested in property JSON. JSON null counts as absent.
#include <cstdint>

#include "core/json/json_value.h"

namespace dorvo {

// A number as a double; any other non-empty value read as decimal text; absent or unreadable
// gives the fallback.
double parseDouble(const JsonValue& value, double fallback = 0.0);
// An integer as it stands; any other value read as integer text ("5.0" is not one); absent or
// unreadable gives the fallback.
int64_t parseInt(const JsonValue& value, int64_t fallback = 0);
// A boolean as it stands; absent gives the fallback; anything else is true exactly when its
// text is "true" in any letter case.
bool parseBool(const JsonValue& value, bool fallback = false);

}  // namespace dorvo
