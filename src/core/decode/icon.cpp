/*
 * Turns icon names into glyphs through tables that copy their rows and sort them by name once, so
 * each lookup is a binary search. parseIcon lower-cases the name and tries the Material table
 * before the iOS-style one. The two built-in tables are function-local statics built on their
 * first call.
 */
#include "core/decode/icon.h"

#include <algorithm>

#include "core/decode/attr_json.h"

namespace dorvo {

IconTable::IconTable(std::span<const IconEntry> entries) : sorted_(entries.begin(), entries.end()) {
  // find's binary search depends on this order; with duplicate names, which of them find returns
  // is unspecified because std::sort is not stable.
  std::sort(sorted_.begin(), sorted_.end(), [](const IconEntry& a, const IconEntry& b) { return a.name < b.name; });
}

std::optional<IconGlyph> IconTable::find(std::string_view lowerName) const {
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), lowerName,
                             [](const IconEntry& e, std::string_view n) { return e.name < n; });
  // lower_bound gives the first row not below the name, so the equality test is what rejects near
  // misses such as "ad" landing on "add".
  if (it == sorted_.end() || it->name != lowerName) return std::nullopt;
  return IconGlyph{it->font, it->codepoint, it->ligature};
}

const IconTable& materialIconTable() {
  static const IconTable table(materialIconEntries());
  return table;
}

const IconTable& cupertinoIconTable() {
  static const IconTable table(cupertinoIconEntries());
  return table;
}

std::optional<IconGlyph> parseIcon(std::string_view name, const IconTable& material, const IconTable& cupertino) {
  const std::string lower = toLowerAscii(name);
  if (auto glyph = material.find(lower)) return glyph;
  return cupertino.find(lower);
}

std::optional<IconGlyph> parseIcon(std::string_view name) {
  return parseIcon(name, materialIconTable(), cupertinoIconTable());
}

std::optional<MaterialStateFromJSON<IconGlyph>> parseMaterialStateIcon(const Control& control) {
  auto json = attrJson(control, "thumbIcon");
  if (!json) return std::nullopt;
  return getMaterialStateProperty<IconGlyph>(*json, [](const JsonValue& v) -> std::optional<IconGlyph> {
    if (v.isNull()) return std::nullopt;
    return parseIcon(v.toText());
  });
}

}  // namespace dorvo
