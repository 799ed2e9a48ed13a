/*
 * Maps each ColorRole to its snake_case name and fallback role through one constexpr table indexed
 * by the enum value, and a static_assert checks at compile time that the table is in enum order.
 * Name lookups scan the table: colorRoleFromName needs the exact name, while
 * colorRoleFromColorText scans only the leading classic roles and compares letters with
 * underscores left out and case ignored. A fallback is one step per call, so a caller following a
 * chain asks again: on_tertiary_container gives on_tertiary, which gives on_secondary.
 */
#include "core/theme/color_role.h"

#include <array>

namespace dorvo {
namespace {

using R = ColorRole;

struct RoleInfo {
  R role;
  std::string_view name;
  std::optional<R> fallback;
};

// In enum order.
constexpr std::array<RoleInfo, kColorRoleCount> kRoles = {{
    {R::Primary, "primary", {}},
    {R::OnPrimary, "on_primary", {}},
    {R::PrimaryContainer, "primary_container", R::Primary},
    {R::OnPrimaryContainer, "on_primary_container", R::OnPrimary},
    {R::Secondary, "secondary", {}},
    {R::OnSecondary, "on_secondary", {}},
    {R::SecondaryContainer, "secondary_container", R::Secondary},
    {R::OnSecondaryContainer, "on_secondary_container", R::OnSecondary},
    {R::Tertiary, "tertiary", R::Secondary},
    {R::OnTertiary, "on_tertiary", R::OnSecondary},
    {R::TertiaryContainer, "tertiary_container", R::Tertiary},
    {R::OnTertiaryContainer, "on_tertiary_container", R::OnTertiary},
    {R::Error, "error", {}},
    {R::OnError, "on_error", {}},
    {R::ErrorContainer, "error_container", R::Error},
    {R::OnErrorContainer, "on_error_container", R::OnError},
    {R::Background, "background", {}},
    {R::OnBackground, "on_background", {}},
    {R::Surface, "surface", {}},
    {R::OnSurface, "on_surface", {}},
    {R::SurfaceVariant, "surface_variant", R::Surface},
    {R::OnSurfaceVariant, "on_surface_variant", R::OnSurface},
    {R::Outline, "outline", R::OnBackground},
    {R::OutlineVariant, "outline_variant", R::OnBackground},
    {R::Shadow, "shadow", {}},
    {R::Scrim, "scrim", {}},
    {R::InverseSurface, "inverse_surface", R::OnSurface},
    {R::OnInverseSurface, "on_inverse_surface", R::Surface},
    {R::InversePrimary, "inverse_primary", R::OnPrimary},
    {R::SurfaceTint, "surface_tint", R::Primary},
    {R::SurfaceDim, "surface_dim", R::Surface},
    {R::SurfaceBright, "surface_bright", R::Surface},
    {R::SurfaceContainerLowest, "surface_container_lowest", R::Surface},
    {R::SurfaceContainerLow, "surface_container_low", R::Surface},
    {R::SurfaceContainer, "surface_container", R::Surface},
    {R::SurfaceContainerHigh, "surface_container_high", R::Surface},
    {R::SurfaceContainerHighest, "surface_container_highest", R::Surface},
    {R::PrimaryFixed, "primary_fixed", R::Primary},
    {R::PrimaryFixedDim, "primary_fixed_dim", R::Primary},
    {R::OnPrimaryFixed, "on_primary_fixed", R::OnPrimary},
    {R::OnPrimaryFixedVariant, "on_primary_fixed_variant", R::OnPrimary},
    {R::SecondaryFixed, "secondary_fixed", R::Secondary},
    {R::SecondaryFixedDim, "secondary_fixed_dim", R::Secondary},
    {R::OnSecondaryFixed, "on_secondary_fixed", R::OnSecondary},
    {R::OnSecondaryFixedVariant, "on_secondary_fixed_variant", R::OnSecondary},
    {R::TertiaryFixed, "tertiary_fixed", R::Tertiary},
    {R::TertiaryFixedDim, "tertiary_fixed_dim", R::Tertiary},
    {R::OnTertiaryFixed, "on_tertiary_fixed", R::OnTertiary},
    {R::OnTertiaryFixedVariant, "on_tertiary_fixed_variant", R::OnTertiary},
    {R::PrimaryDim, "primary_dim", R::Primary},
    {R::SecondaryDim, "secondary_dim", R::Secondary},
    {R::TertiaryDim, "tertiary_dim", R::Tertiary},
    {R::ErrorDim, "error_dim", R::Error},
    {R::PrimaryPaletteKeyColor, "primary_palette_key_color", R::Primary},
    {R::SecondaryPaletteKeyColor, "secondary_palette_key_color", R::Secondary},
    {R::TertiaryPaletteKeyColor, "tertiary_palette_key_color", R::Tertiary},
    {R::NeutralPaletteKeyColor, "neutral_palette_key_color", R::Surface},
    {R::NeutralVariantPaletteKeyColor, "neutral_variant_palette_key_color", R::SurfaceVariant},
}};

// Each entry's role must equal its index so that name and fallback lookups can index by the enum
// directly. A misplaced entry, or a missing one left value-initialized as Primary at a later
// index, fails compilation.
constexpr bool tableInEnumOrder() {
  for (size_t i = 0; i < kRoles.size(); ++i)
    if (size_t(kRoles[i].role) != i) return false;
  return true;
}
static_assert(tableInEnumOrder());

// Only ASCII A–Z are folded; every other byte is returned unchanged.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// `name` equals `snake` with its underscores left out, ignoring letter case.
bool matchesWithoutUnderscores(std::string_view name, std::string_view snake) {
  // `i` walks `name` while `snake` is scanned. Underscores are skipped only in `snake`, so
  // "OnPrimary" matches "on_primary" but "on_primary" as `name` fails on its '_'.
  size_t i = 0;
  for (char c : snake) {
    if (c == '_') continue;
    if (i >= name.size() || lowerAscii(name[i]) != c) return false;
    ++i;
  }
  // The length check rejects trailing extra letters: "onprimaryx" matches every letter of
  // "on_primary" but ends with i at 9 of 10.
  return i == name.size();
}

}  // namespace

// Indexes without a check, so `role` must be a declared enumerator.
std::string_view colorRoleName(ColorRole role) { return kRoles[size_t(role)].name; }

// Case-sensitive and exact: "OnPrimary" or "onprimary" give nullopt here.
std::optional<ColorRole> colorRoleFromName(std::string_view name) {
  for (const auto& info : kRoles)
    if (info.name == name) return info.role;
  return std::nullopt;
}

std::optional<ColorRole> colorRoleFromColorText(std::string_view name) {
  for (const auto& info : kRoles) {
    // The break relies on the classic roles leading the table, which the enum-order assertion
    // guarantees, so the scan stops at surface_dim and "SurfaceDim" gives nullopt.
    if (!isClassicColorRole(info.role)) break;
    if (matchesWithoutUnderscores(name, info.name)) return info.role;
  }
  return std::nullopt;
}

// One step only: tertiary_container gives tertiary, whose own fallback is secondary, and primary
// gives nullopt.
std::optional<ColorRole> colorRoleFallback(ColorRole role) { return kRoles[size_t(role)].fallback; }

}  // namespace dorvo
