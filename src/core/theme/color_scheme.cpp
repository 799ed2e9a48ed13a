/*
 * Builds colour schemes in two ways: from a seed, copying every role from the tonal-spot
 * generator, or from a Material 2 swatch, setting only the basic roles. Role colours are read
 * through resolveColorRole's fallbacks. Whether a colour reads as light or dark comes from its
 * sRGB relative luminance, and that same test picks the black or white "on" colours for swatch
 * schemes.
 */
#include "core/theme/color_scheme.h"

#include <cmath>

#include "core/theme/hct/tonal_spot_scheme.h"

namespace dorvo {
namespace {

constexpr Color kBlack = Color::fromArgb(0xFF000000);
constexpr Color kWhite = Color::fromArgb(0xFFFFFFFF);

// Looks the name up among the plain swatches first, then the accent swatches; a shade the swatch
// lacks gives its primary colour instead.
Color shadeOf(std::string_view swatchName, int shade) {
  const MaterialSwatch* swatch = materialSwatch(swatchName);
  if (!swatch) swatch = materialAccentSwatch(swatchName);
  return swatch->shade(shade).value_or(swatch->primary());
}

// Turns an 8-bit sRGB channel into linear light: 0 gives 0 and 255 gives 1.0, while 128 (c ≈
// 0.502) takes the power branch and gives about 0.216.
double linearComponent(uint8_t component) {
  double c = component / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

Color ColorScheme::color(ColorRole role) const { return resolveColorRole(*this, role).value_or(kBlack); }

std::optional<Color> ColorScheme::byName(std::string_view name) const {
  std::optional<ColorRole> role = colorRoleFromName(name);
  if (!role) role = colorRoleFromColorText(name);
  if (!role) return std::nullopt;
  return color(*role);
}

ColorScheme colorSchemeFromSeed(Color seed, Brightness brightness) {
  hct::SchemeColors colors = hct::tonalSpotScheme(seed.argb, brightness == Brightness::Dark);
  ColorScheme scheme(brightness);
  // The generator's colours must be indexed in ColorRole order, because colors[i] is stored as
  // ColorRole(i).
  for (size_t i = 0; i < kColorRoleCount; ++i) scheme.set(ColorRole(i), Color::fromArgb(colors[i]));
  return scheme;
}

ColorScheme colorSchemeFromSwatch(const MaterialSwatch& swatch, Brightness brightness) {
  bool isDark = brightness == Brightness::Dark;
  Color primary = swatch.primary();
  Color secondary = isDark ? shadeOf("tealaccent", 200) : primary;
  auto onColor = [](Color c) { return estimateBrightnessForColor(c) == Brightness::Dark ? kWhite : kBlack; };

  ColorScheme scheme(brightness);
  scheme.set(ColorRole::Primary, primary);
  scheme.set(ColorRole::OnPrimary, onColor(primary));
  scheme.set(ColorRole::Secondary, secondary);
  scheme.set(ColorRole::OnSecondary, onColor(secondary));
  scheme.set(ColorRole::Surface, isDark ? shadeOf("grey", 800) : kWhite);
  scheme.set(ColorRole::OnSurface, isDark ? kWhite : kBlack);
  scheme.set(ColorRole::Background, isDark ? shadeOf("grey", 700) : *swatch.shade(200));
  scheme.set(ColorRole::OnBackground, onColor(primary));
  scheme.set(ColorRole::Error, shadeOf("red", 700));
  scheme.set(ColorRole::OnError, isDark ? kBlack : kWhite);
  return scheme;
}

Brightness estimateBrightnessForColor(Color color) {
  double luminance = 0.2126 * linearComponent(color.red()) + 0.7152 * linearComponent(color.green()) +
                     0.0722 * linearComponent(color.blue());
  constexpr double kThreshold = 0.15;
  // White gives (1 + 0.05)² = 1.1025 > 0.15, so Light; black gives 0.05² = 0.0025, so Dark; the
  // switch happens near luminance 0.337.
  return (luminance + 0.05) * (luminance + 0.05) > kThreshold ? Brightness::Light : Brightness::Dark;
}

}  // namespace dorvo
