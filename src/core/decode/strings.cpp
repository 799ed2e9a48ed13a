/*
 * Helpers for ASCII case-insensitive comparison, removing single slashes from the ends of paths,
 * locating a byte pattern and reading the "allowedExtensions" list.
 */
#include "core/decode/strings.h"

#include <algorithm>

#include "core/decode/attr_json.h"

namespace dorvo {

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  // Only A to Z are folded, so other bytes must match exactly. Texts of different lengths are
  // unequal without any scan.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimStart(std::string_view text) {
  // Removes at most one slash at each end, so trim turns "//a/" into "/a".
  if (!text.empty() && text.front() == '/') text.remove_prefix(1);
  return text;
}

std::string_view trimEnd(std::string_view text) {
  if (!text.empty() && text.back() == '/') text.remove_suffix(1);
  return text;
}

std::string_view trim(std::string_view text) { return trimEnd(trimStart(text)); }

int64_t arrayIndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> pattern) {
  auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  // For an empty pattern, std::search returns the start. When bytes is also empty that start
  // equals the end, so the empty check still returns 0.
  if (it == bytes.end()) return pattern.empty() ? 0 : -1;
  return it - bytes.begin();
}

std::optional<std::vector<std::string>> parseStringList(const Control& control) {
  auto json = attrJson(control, "allowedExtensions");
  if (!json || json->isNull()) return std::nullopt;
  std::vector<std::string> out;
  // Null counts as absent above. Otherwise the value is read as an array of JSON strings, with no
  // lenient conversion of items.
  for (const auto& item : json->asArray()) out.push_back(item.asString());
  return out;
}

}  // namespace dorvo
