/*
 * Reads doubles, integers and booleans from JSON values of any type. A value whose type fits is
 * used as it stands, and anything else is read from its text form. Null and unreadable text give
 * the caller's fallback.
 */
#include "core/decode/numbers.h"

#include "core/model/control.h"

namespace dorvo {

double parseDouble(const JsonValue& value, double fallback) {
  if (value.isNull()) return fallback;
  if (value.isNumber()) return value.asDouble();
  auto text = value.toText();
  if (text.empty()) return fallback;
  return parseDoubleText(text).value_or(fallback);
}

int64_t parseInt(const JsonValue& value, int64_t fallback) {
  if (value.isNull()) return fallback;
  if (value.isInteger()) return value.asInt();
  return parseIntText(value.toText()).value_or(fallback);
}

bool parseBool(const JsonValue& value, bool fallback) {
  if (value.isNull()) return fallback;
  if (value.isBool()) return value.asBool();
  // Any other text, such as "yes" or "1", gives false rather than the fallback.
  return toLowerAscii(value.toText()) == "true";
}

}  // namespace dorvo
