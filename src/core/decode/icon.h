#pragma once
// Icons by name: "add", "add_outlined", "add_rounded", "add_sharp" from the Material icon
// fonts, "cupertino_share" from the iOS-style icon font. Names are compared lower-cased.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/decode/material_state.h"
#include "core/model/control.h"

namespace dorvo {

// The font a glyph lives in: the four Material styles and the iOS-style icon font.
enum class IconFont : uint8_t { Material, MaterialOutlined, MaterialRounded, MaterialSharp, Cupertino };

// A glyph is a code point of its font or, in fonts that name glyphs by ligature (the iOS-style
// one), the glyph's name typed in that font.
struct IconGlyph {
  IconFont font = IconFont::Material;
  char32_t codepoint = 0;
  std::string_view ligature{};
  friend bool operator==(const IconGlyph&, const IconGlyph&) = default;
};

// One row of an icon table; `name` is lower-case snake case.
struct IconEntry {
  std::string_view name;
  char32_t codepoint;
  IconFont font;
  std::string_view ligature{};  // set instead of the code point for ligature fonts
};

// An immutable name → glyph table (entries may come in any order; names must be unique).
class IconTable {
 public:
  explicit IconTable(std::span<const IconEntry> entries);
  std::optional<IconGlyph> find(std::string_view lowerName) const;
  size_t size() const { return sorted_.size(); }

 private:
  std::vector<IconEntry> sorted_;
};

// The rows of the built-in tables, generated from the icon fonts the application ships.
std::span<const IconEntry> materialIconEntries();
std::span<const IconEntry> cupertinoIconEntries();
// The built-in tables, built once on first use.
const IconTable& materialIconTable();
const IconTable& cupertinoIconTable();

// The glyph of a name, looked up lower-cased in the Material table, then the iOS-style one.
std::optional<IconGlyph> parseIcon(std::string_view name, const IconTable& material, const IconTable& cupertino);
std::optional<IconGlyph> parseIcon(std::string_view name);

// The attribute "thumbIcon": one icon name for every state, or state names → icon names.
std::optional<MaterialStateFromJSON<IconGlyph>> parseMaterialStateIcon(const Control& control);

}  // namespace dorvo
