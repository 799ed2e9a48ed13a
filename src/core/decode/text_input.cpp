/*
 * Decodes a text field's plain input settings: the keyboard kind from a name, and the
 * capitalisation mode and regex input filter from the control's properties. Each function stands
 * alone. Unknown or absent values fall back to Text, None or no filter.
 */
#include "core/decode/text_input.h"

#include <array>
#include <utility>

#include "core/decode/numbers.h"
#include "core/json/json_value.h"
#include "core/log.h"

namespace dorvo {

TextInputType parseTextInputType(std::optional<std::string_view> name) {
  // Eleven entries, searched in order. The keys are already lower-case, so comparing them with the
  // lower-cased name is enough. A new type needs an entry here and a larger array size, or the
  // initializer will not compile.
  static constexpr std::array<std::pair<std::string_view, TextInputType>, 11> kNames{{
      {"datetime", TextInputType::DateTime}, {"email", TextInputType::Email}, {"multiline", TextInputType::Multiline},
      {"name", TextInputType::Name}, {"none", TextInputType::None}, {"number", TextInputType::Number},
      {"phone", TextInputType::Phone}, {"streetaddress", TextInputType::StreetAddress}, {"text", TextInputType::Text},
      {"url", TextInputType::Url}, {"visiblepassword", TextInputType::VisiblePassword},
  }};
  if (!name) return TextInputType::Text;
  // Lower-casing once before the loop lets "VisiblePassword" and "VISIBLEPASSWORD" both match
  // "visiblepassword".
  const std::string lower = toLowerAscii(*name);
  for (const auto& [key, type] : kNames)
    if (key == lower) return type;
  // An unknown name gives Text, just as an absent one does, so a misspelt type falls back to the
  // plain keyboard.
  return TextInputType::Text;
}

TextCapitalization parseTextCapitalization(const Control& control) {
  // An absent attribute reads as "", which matches none of the names and so gives None, as "none"
  // itself does.
  const std::string mode = toLowerAscii(control.attrString("capitalization", ""));
  if (mode == "words") return TextCapitalization::Words;
  if (mode == "sentences") return TextCapitalization::Sentences;
  if (mode == "characters") return TextCapitalization::Characters;
  return TextCapitalization::None;
}

std::optional<InputFilter> parseInputFilter(const Control& control) {
  const auto text = control.attrString("inputFilter");
  if (!text) return std::nullopt;
  const JsonValue json = parseJsonValue(*text);
  if (!json.isObject()) return std::nullopt;
  InputFilter filter;
  // When "allow" is missing, the filter defaults to keeping matches (true).
  filter.allow = parseBool(json.get("allow"), true);
  if (const JsonValue& p = json.get("regex_string"); p.isString()) filter.pattern = p.asString();
  if (const JsonValue& r = json.get("replacement_string"); r.isString()) filter.replacement = r.asString();
  debugLog("Textfield inputFilter - allow: " + std::string(filter.allow ? "true" : "false") +
           " | regexString: " + filter.pattern + " | replacementString: " + filter.replacement);
  // This check comes after the log line, so the decoded values are logged even when the filter is
  // dropped.
  if (filter.pattern.empty()) return std::nullopt;
  return filter;
}

}  // namespace dorvo
