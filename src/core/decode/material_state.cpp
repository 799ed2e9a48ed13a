/*
 * Splits comma-joined JSON state keys into trimmed, lower-cased state names, and maps each
 * WidgetState to the name used in those keys. The builder of state-dependent values in the header
 * calls materialStateKeys once per object key.
 */
#include "core/decode/material_state.h"

#include "core/model/control.h"

namespace dorvo {
namespace {

std::string_view trimWhitespace(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string_view widgetStateName(WidgetState state) {
  static constexpr std::string_view kNames[] = {"hovered",  "focused",  "pressed", "dragged",
                                                "selected", "disabled", "error"};
  // The array follows the enumerator order of WidgetState, so the cast indexes it directly. The
  // state must be one of the seven enumerators.
  return kNames[size_t(state)];
}

std::vector<std::string> materialStateKeys(std::string_view jsonKey) {
  std::vector<std::string> keys;
  size_t start = 0;
  while (true) {
    size_t comma = jsonKey.find(',', start);
    // For "hovered, Focused" the pieces are "hovered" and " Focused", stored as "hovered" and
    // "focused". An empty key or a trailing comma yields an empty piece, which becomes the
    // catch-all "".
    auto piece = jsonKey.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    keys.push_back(toLowerAscii(trimWhitespace(piece)));
    if (comma == std::string_view::npos) return keys;
    start = comma + 1;
  }
}

}  // namespace dorvo
