#pragma once
// The generated code theme table (tools/gen_code_themes.mjs): one entry per theme and class
// name, sorted by theme. code_theme.cpp turns it into maps on first use.
#include <cstddef>
#include <cstdint>

namespace dorvo {

struct CodeThemeEntry {
  static constexpr uint8_t kColor = 1, kBackground = 2, kItalic = 4, kBold = 8;
  const char* theme;
  const char* name;
  uint32_t color;
  uint32_t background;
  uint8_t flags;
};

extern const CodeThemeEntry kCodeThemeEntries[];
extern const std::size_t kCodeThemeEntryCount;

}  // namespace dorvo
