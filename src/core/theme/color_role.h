#pragma once
// The colour roles of a Material 3 colour scheme and their names.
//
// Names are snake_case ("on_primary_container"). The first thirty roles are the classic set:
// they can be replaced one by one through a theme's "color_scheme" object, and colour texts
// can name them (letters only, compared lower-cased: "onprimarycontainer"). The others are the
// newer surface-container, fixed, dim and palette-key roles, which a generated scheme also fills.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dorvo {

enum class ColorRole : uint8_t {
  Primary,
  OnPrimary,
  PrimaryContainer,
  OnPrimaryContainer,
  Secondary,
  OnSecondary,
  SecondaryContainer,
  OnSecondaryContainer,
  Tertiary,
  OnTertiary,
  TertiaryContainer,
  OnTertiaryContainer,
  Error,
  OnError,
  ErrorContainer,
  OnErrorContainer,
  Background,
  OnBackground,
  Surface,
  OnSurface,
  SurfaceVariant,
  OnSurfaceVariant,
  Outline,
  OutlineVariant,
  Shadow,
  Scrim,
  InverseSurface,
  OnInverseSurface,
  InversePrimary,
  SurfaceTint,
  // Newer roles.
  SurfaceDim,
  SurfaceBright,
  SurfaceContainerLowest,
  SurfaceContainerLow,
  SurfaceContainer,
  SurfaceContainerHigh,
  SurfaceContainerHighest,
  PrimaryFixed,
  PrimaryFixedDim,
  OnPrimaryFixed,
  OnPrimaryFixedVariant,
  SecondaryFixed,
  SecondaryFixedDim,
  OnSecondaryFixed,
  OnSecondaryFixedVariant,
  TertiaryFixed,
  TertiaryFixedDim,
  OnTertiaryFixed,
  OnTertiaryFixedVariant,
  PrimaryDim,
  SecondaryDim,
  TertiaryDim,
  ErrorDim,
  PrimaryPaletteKeyColor,
  SecondaryPaletteKeyColor,
  TertiaryPaletteKeyColor,
  NeutralPaletteKeyColor,
  NeutralVariantPaletteKeyColor,
};

inline constexpr size_t kColorRoleCount = size_t(ColorRole::NeutralVariantPaletteKeyColor) + 1;
// Roles before this one form the classic set.
inline constexpr ColorRole kFirstNewerColorRole = ColorRole::SurfaceDim;

constexpr bool isClassicColorRole(ColorRole role) { return role < kFirstNewerColorRole; }

// "on_primary_container".
std::string_view colorRoleName(ColorRole role);
// By exact snake_case name; every role.
std::optional<ColorRole> colorRoleFromName(std::string_view name);
// A classic role by its name as colour texts write it: letters only, any letter case
// ("OnPrimary", "surfacetint"); nullopt for other names and for the newer roles.
std::optional<ColorRole> colorRoleFromColorText(std::string_view name);
// The role whose colour stands in when `role` is unset ("primary_container" → "primary");
// nullopt for roles that are always set or fall back to opaque black.
std::optional<ColorRole> colorRoleFallback(ColorRole role);

}  // namespace dorvo
