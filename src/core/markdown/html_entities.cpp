/*
 * Decodes HTML character references. Numeric ones are parsed and encoded as UTF-8 here; named ones
 * are found by binary search in the included table, which must therefore stay sorted by name in
 * byte order.
 */
#include "core/markdown/html_entities.h"

#include <algorithm>
#include <iterator>

namespace dorvo {
namespace {

struct NamedEntity {
  std::string_view name;
  std::string_view characters;
};

constexpr NamedEntity kEntities[] = {
#include "core/markdown/html_entities_table.inc"
};

std::optional<std::string> decodeNumeric(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  // Covers "&#;" and "&#x;": with no digits there is no reference.
  if (digits.empty()) return std::nullopt;
  char32_t cp = 0;
  for (const char c : digits) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (value < 0) return std::nullopt;
    // Capping at 0x110000 prevents overflow on long digit strings: "&#99999999999;" saturates and
    // then becomes U+FFFD.
    cp = std::min<char32_t>(cp * (hex ? 16 : 10) + char32_t(value), 0x110000);  // saturates: invalid
  }
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  std::string out;
  appendUtf8(out, cp);
  return out;
}

}  // namespace

// Writes one to four bytes depending on the range of cp. cp is assumed to be at most 0x10FFFF,
// which decodeNumeric ensures.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::optional<std::string> decodeHtmlEntity(std::string_view entity) {
  // At least three bytes ("&x;") are required, so body below is never empty and front() is
  // defined.
  if (entity.size() < 3 || entity.front() != '&' || entity.back() != ';') return std::nullopt;
  const std::string_view body = entity.substr(1, entity.size() - 2);
  if (body.front() == '#') return decodeNumeric(body.substr(1));
  const auto* found = std::lower_bound(std::begin(kEntities), std::end(kEntities), body,
                                       [](const NamedEntity& e, std::string_view name) { return e.name < name; });
  if (found == std::end(kEntities) || found->name != body) return std::nullopt;
  return std::string(found->characters);
}

}  // namespace dorvo
