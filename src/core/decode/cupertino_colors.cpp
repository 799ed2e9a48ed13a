/*
 * Maps lower-case iOS system colour keys to their four ARGB variants, and picks one variant for a
 * brightness and contrast setting. cupertinoColor scans kColors linearly, comparing keys exactly,
 * so callers must lower-case the name first. The matching row becomes an AdaptiveColor, whose
 * resolve and withOpacity treat all four variants alike. The table is built at compile time and
 * only read afterwards.
 */
#include "core/decode/cupertino_colors.h"

#include <cstdint>

namespace dorvo {
namespace {

// One table row: the lookup key and the four variants as packed ARGB words, which go through
// Color::fromArgb only when a lookup matches.
struct Entry {
  std::string_view key;
  uint32_t light, dark, highContrastLight, highContrastDark;
};

// The published iOS system colour values.
constexpr Entry kBlue{"", 0xFF007AFF, 0xFF0A84FF, 0xFF0040DD, 0xFF409CFF};
constexpr Entry kGreen{"", 0xFF34C759, 0xFF30D158, 0xFF248A3D, 0xFF30DB5B};
constexpr Entry kOrange{"", 0xFFFF9500, 0xFFFF9F0A, 0xFFC93400, 0xFFFFB340};
constexpr Entry kRed{"", 0xFFFF3B30, 0xFFFF453A, 0xFFD70015, 0xFFFF6961};
constexpr Entry kGrey{"", 0xFF8E8E93, 0xFF8E8E93, 0xFF6C6C70, 0xFFAEAEB2};

// Copies a shared variant set under a new key, so aliases such as activeblue and systemblue always
// carry identical values.
constexpr Entry named(std::string_view key, Entry e) {
  return {key, e.light, e.dark, e.highContrastLight, e.highContrastDark};
}

// Searched front to back, so the first row with a given key wins; every key is lower case to suit
// the exact comparison in cupertinoColor.
constexpr Entry kColors[] = {
    named("activeblue", kBlue),
    named("activegreen", kGreen),
    named("activeorange", kOrange),
    {"cupertinowhite", 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
    {"cupertinoblack", 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000},
    {"lightbackgroundgray", 0xFFE5E5EA, 0xFFE5E5EA, 0xFFE5E5EA, 0xFFE5E5EA},
    {"extralightbackgroundgray", 0xFFEFEFF4, 0xFFEFEFF4, 0xFFEFEFF4, 0xFFEFEFF4},
    {"darkbackgroundgray", 0xFF171717, 0xFF171717, 0xFF171717, 0xFF171717},
    {"inactivegray", 0xFF999999, 0xFF757575, 0xFF999999, 0xFF757575},
    named("destructivered", kRed),
    named("systemblue", kBlue),
    named("systemgreen", kGreen),
    {"systemmint", 0xFF00C7BE, 0xFF63E6E2, 0xFF0C817B, 0xFF66F0EA},
    {"systemindigo", 0xFF5856D6, 0xFF5E5CE6, 0xFF3634A3, 0xFF7D7AFF},
    named("systemorange", kOrange),
    {"systempink", 0xFFFF2D55, 0xFFFF375F, 0xFFD30F45, 0xFFFF6482},
    {"systembrown", 0xFFA2845E, 0xFFAC8E68, 0xFF7F6545, 0xFFB59469},
    {"systempurple", 0xFFAF52DE, 0xFFBF5AF2, 0xFF8944AB, 0xFFDA8FFF},
    named("systemred", kRed),
    {"systemteal", 0xFF5AC8FA, 0xFF64D2FF, 0xFF0071A4, 0xFF70D7FF},
    {"systemcyan", 0xFF32ADE6, 0xFF64D2FF, 0xFF0071A4, 0xFF70D7FF},
    {"systemyellow", 0xFFFFCC00, 0xFFFFD60A, 0xFFA05A00, 0xFFFFD426},
    named("systemgrey", kGrey),
    {"label", 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF},
    {"secondarylabel", 0x993C3C43, 0x99EBEBF5, 0xAD3C3C43, 0xADEBEBF5},
    {"tertiarylabel", 0x4C3C3C43, 0x4CEBEBF5, 0x423C3C43, 0x60EBEBF5},
    {"quaternarylabel", 0x2D3C3C43, 0x28EBEBF5, 0x1F3C3C43, 0x3DEBEBF5},
    {"systemfill", 0x33787880, 0x5B787880, 0x47787880, 0x70787880},
    {"secondarysystemfill", 0x28787880, 0x51787880, 0x3D787880, 0x66787880},
    {"tertiarysystemfill", 0x1E767680, 0x3D767680, 0x33767680, 0x51767680},
    {"quaternarysystemfill", 0x14747480, 0x2D767680, 0x28747480, 0x42767680},
    {"placeholdertext", 0x4C3C3C43, 0x4CEBEBF5, 0x603C3C43, 0x60EBEBF5},
    {"systembackground", 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000},
    {"secondarysystembackground", 0xFFF2F2F7, 0xFF1C1C1E, 0xFFEBEBF0, 0xFF242426},
    {"tertiarysystembackground", 0xFFFFFFFF, 0xFF2C2C2E, 0xFFFFFFFF, 0xFF363638},
    {"systemgroupedbackground", 0xFFF2F2F7, 0xFF000000, 0xFFEBEBF0, 0xFF000000},
    {"secondarysystemgroupedbackground", 0xFFFFFFFF, 0xFF1C1C1E, 0xFFFFFFFF, 0xFF242426},
    {"tertiarysystemgroupedbackground", 0xFFF2F2F7, 0xFF2C2C2E, 0xFFEBEBF0, 0xFF363638},
    {"separator", 0x493C3C43, 0x99545458, 0x5E3C3C43, 0xAD545458},
    {"opaqueseparator", 0xFFC6C6C8, 0xFF38383A, 0xFFC6C6C8, 0xFF38383A},
    {"link", 0xFF007AFF, 0xFF0984FF, 0xFF007AFF, 0xFF0984FF},
};

}  // namespace

// Any brightness other than Dark takes the light pair; highContrast then chooses within that pair.
Color AdaptiveColor::resolve(Brightness brightness, bool highContrast) const {
  if (brightness == Brightness::Dark) return highContrast ? highContrastDark : dark;
  return highContrast ? highContrastLight : light;
}

// Applies the opacity to each variant, so resolve makes the same brightness choice and returns it
// with the new alpha.
AdaptiveColor AdaptiveColor::withOpacity(double opacity) const {
  return {light.withOpacity(opacity), dark.withOpacity(opacity), highContrastLight.withOpacity(opacity),
          highContrastDark.withOpacity(opacity)};
}

// Mixed-case input such as "systemBlue" finds no row and gives nullopt; the name must already be
// lower case.
std::optional<AdaptiveColor> cupertinoColor(std::string_view lowerName) {
  for (const auto& e : kColors)
    if (e.key == lowerName)
      return AdaptiveColor{Color::fromArgb(e.light), Color::fromArgb(e.dark), Color::fromArgb(e.highContrastLight),
                           Color::fromArgb(e.highContrastDark)};
  return std::nullopt;
}

}  // namespace dorvo
