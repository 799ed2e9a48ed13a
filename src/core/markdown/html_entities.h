#pragma once
// HTML character references as Markdown text uses them: "&amp;", "&#35;", "&#x22;".
#include <optional>
#include <string>
#include <string_view>

namespace dorvo {

// The characters (UTF-8) of the reference `entity` (with its "&" and ";"); none for a name no
// HTML table knows. A numeric reference to zero, a surrogate or beyond U+10FFFF is U+FFFD.
std::optional<std::string> decodeHtmlEntity(std::string_view entity);

// Appends code point `cp` to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace dorvo
