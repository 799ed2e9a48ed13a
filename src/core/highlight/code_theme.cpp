/*
 * Expands the generated entry array into a map from theme name to class styles on first use, and
 * answers every lookup from it. The map keeps names sorted for codeThemeNames, and an unknown name
 * gets one shared empty theme.
 */
#include "core/highlight/code_theme.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/highlight/code_theme_entries.h"

namespace dorvo {
namespace {

const std::map<std::string, CodeTheme, std::less<>>& table() {
  // Built once in a function-local static, so concurrent first calls wait for a single
  // initialisation.
  static const auto themes = [] {
    std::map<std::string, CodeTheme, std::less<>> made;
    for (std::size_t i = 0; i < kCodeThemeEntryCount; ++i) {
      const CodeThemeEntry& e = kCodeThemeEntries[i];
      CodeStyle style;
      if (e.flags & CodeThemeEntry::kColor) style.color = e.color;
      if (e.flags & CodeThemeEntry::kBackground) style.background = e.background;
      style.italic = e.flags & CodeThemeEntry::kItalic;
      style.bold = e.flags & CodeThemeEntry::kBold;
      // A later entry for the same theme and class overwrites an earlier one.
      made[e.theme][e.name] = style;
    }
    return made;
  }();
  return themes;
}

}  // namespace

const CodeTheme& codeThemeNamed(std::string_view name) {
  static const CodeTheme empty;
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  auto found = table().find(lower);
  return found == table().end() ? empty : found->second;
}

std::vector<std::string> codeThemeNames() {
  std::vector<std::string> names;
  for (const auto& [name, theme] : table()) names.push_back(name);
  return names;
}

}  // namespace dorvo
