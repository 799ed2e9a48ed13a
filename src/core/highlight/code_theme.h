#pragma once
// Code colour themes: per theme name, the style of every highlight class ("keyword", "string",
// "comment", … and "root" for the block itself). The table is generated at build time from the
// highlighter's theme style sheets.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dorvo {

// The look of one highlight class. Colours are 0xAARRGGBB.
struct CodeStyle {
  std::optional<uint32_t> color;
  std::optional<uint32_t> background;
  bool italic = false;
  bool bold = false;
};

using CodeTheme = std::unordered_map<std::string, CodeStyle>;

// The theme named `name` (compared lower-cased); an empty theme for an unknown or empty name.
const CodeTheme& codeThemeNamed(std::string_view name);
// Every theme name the table holds, sorted.
std::vector<std::string> codeThemeNames();

}  // namespace dorvo
