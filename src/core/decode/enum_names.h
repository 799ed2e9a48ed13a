#pragma once
// Enumerations decoded by name: the entries are tried in table order and the first whose
// name equals the text, ignoring ASCII letter case, wins; otherwise the caller's fallback.
#include <optional>
#include <span>
#include <string_view>

#include "core/decode/strings.h"

namespace dorvo {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
std::optional<E> enumFromName(std::string_view text, std::span<const EnumName<E>> table) {
  for (const auto& entry : table)
    if (equalsIgnoreAsciiCase(entry.name, text)) return entry.value;
  return std::nullopt;
}

template <class E>
E enumFromName(std::string_view text, std::span<const EnumName<E>> table, E fallback) {
  return enumFromName(text, table).value_or(fallback);
}

// Absent text gives the fallback.
template <class E>
std::optional<E> enumFromName(const std::optional<std::string>& text, std::span<const EnumName<E>> table,
                              std::optional<E> fallback) {
  if (!text) return fallback;
  if (auto v = enumFromName(*text, table)) return v;
  return fallback;
}

// Exact (case-sensitive) variant, for the few vocabularies where letter case matters.
template <class E>
std::optional<E> enumFromExactName(std::string_view text, std::span<const EnumName<E>> table) {
  for (const auto& entry : table)
    if (entry.name == text) return entry.value;
  return std::nullopt;
}

}  // namespace dorvo
