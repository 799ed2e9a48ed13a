#pragma once
// The plain settings of a text input: the keyboard kind, the capitalisation mode and the input
// filter, decoded from a field's properties.
#include <optional>
#include <string>
#include <string_view>

#include "core/model/control.h"

namespace dorvo {

enum class TextInputType { DateTime, Email, Multiline, Name, None, Number, Phone, StreetAddress, Text, Url, VisiblePassword };
// Compared lower-cased; anything else is Text.
TextInputType parseTextInputType(std::optional<std::string_view> name);

enum class TextCapitalization { None, Words, Sentences, Characters };
// Reads "capitalization" ("words", "sentences", "characters", "none", any letter case).
TextCapitalization parseTextCapitalization(const Control& control);

// A regular-expression filter of edits: with `allow` only the matching parts are kept (each
// stretch that does not match becomes `replacement`); otherwise each match becomes `replacement`.
struct InputFilter {
  bool allow = true;
  std::string pattern, replacement;
  friend bool operator==(const InputFilter&, const InputFilter&) = default;
};
// Reads "inputFilter": {"allow", "regex_string", "replacement_string"}. Absent, null or an empty
// pattern give no filter (an empty allow-pattern would delete every character typed). Text that
// is not JSON throws JsonParseError.
std::optional<InputFilter> parseInputFilter(const Control& control);

}  // namespace dorvo
