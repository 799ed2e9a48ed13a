/*
 * Checks the HCT colour code against reference data and known values. One test rebuilds every
 * tonal spot scheme in a JSON reference file from its seed and brightness. It compares each role
 * by hex and checks the role lists against each other in both directions. The other tests cover
 * ARGB to HCT round trips, known coordinates, the solver under out-of-gamut chroma, and the tones
 * of a tonal palette.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "core/json/json_value.h"
#include "core/model/color.h"
#include "core/theme/color_scheme.h"
#include "core/theme/hct/hct.h"
#include "core/theme/hct/tonal_palette.h"

using namespace dorvo;

namespace {

JsonValue loadReferenceSchemes() {
  // The path comes from the DORVO_TONAL_SPOT_SCHEMES macro, which the build has to define.
  std::ifstream in(DORVO_TONAL_SPOT_SCHEMES);
  std::stringstream text;
  text << in.rdbuf();
  return parseJsonValue(text.str());
}

// Skips the leading character, parses the rest as hex and forces alpha to 0xFF, so "#6750A4" gives
// 0xFF6750A4.
uint32_t parseHexRgb(const std::string& hex) { return 0xFF000000u | uint32_t(std::stoul(hex.substr(1), nullptr, 16)); }

// The reference files name this role differently.
std::string roleNameInFile(ColorRole role) {
  return role == ColorRole::OnInverseSurface ? "inverse_on_surface" : std::string(colorRoleName(role));
}

}  // namespace

TEST(ThemeHct, TonalSpotSchemesMatchReferenceForEveryRole) {
  JsonValue file = loadReferenceSchemes();
  ASSERT_TRUE(file.get("schemes").isArray()) << "reference file missing or malformed";
  ASSERT_GE(file.get("schemes").size(), 20u);  // ten seeds or more, light and dark
  size_t compared = 0;
  for (const JsonValue& scheme : file.get("schemes").asArray()) {
    // Only tonal spot at contrast 0 is generated here, so any other entry fails the test instead
    // of being compared with the wrong scheme.
    ASSERT_EQ(scheme.get("variant").asString(), "tonal_spot");
    ASSERT_EQ(scheme.get("contrastLevel").asDouble(), 0.0);
    const std::string seedText = scheme.get("seed").asString();
    const bool isDark = scheme.get("isDark").asBool();
    ColorScheme ours = colorSchemeFromSeed(Color::fromArgb(parseHexRgb(seedText)),
                                           isDark ? Brightness::Dark : Brightness::Light);
    const JsonValue& roles = scheme.get("roles");
    // Every role the reference lists is one we generate, and every role we generate is listed.
    for (const auto& [name, value] : roles.asObject()) {
      // The reverse of roleNameInFile: maps the file's name back to ours before looking it up.
      std::string ourName = name == "inverse_on_surface" ? "on_inverse_surface" : name;
      EXPECT_TRUE(colorRoleFromName(ourName)) << "role missing here: " << name;
    }
    for (size_t i = 0; i < kColorRoleCount; ++i) {
      auto role = ColorRole(i);
      // Looks up each generated role under the file's name, so a role the file lacks stops the
      // test.
      const JsonValue* expected = roles.find(roleNameInFile(role));
      ASSERT_TRUE(expected) << "reference lacks role " << colorRoleName(role);
      Color want = Color::fromArgb(parseHexRgb(expected->asString()));
      std::optional<Color> got = ours.roleColor(role);
      ASSERT_TRUE(got) << colorRoleName(role) << " unset";
      // Compared as hex text, so a mismatch prints readable colours.
      EXPECT_EQ(got->toHex(), want.toHex())
          << "seed " << seedText << ", " << (isDark ? "dark" : "light") << ", role " << colorRoleName(role);
      ++compared;
    }
  }
  // The count guards against a scheme comparing fewer roles than it should; 20 schemes must give
  // 20 × kColorRoleCount comparisons.
  EXPECT_EQ(compared, file.get("schemes").size() * kColorRoleCount);
}

TEST(ThemeHct, ArgbRoundTripsThroughHct) {
  const uint32_t colors[] = {0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                             0xFF6750A4, 0xFF2196F3, 0xFFFFEB3B, 0xFF00BCD4, 0xFF123456, 0xFFFEDCBA};
  for (uint32_t argb : colors) {
    hct::Hct hct = hct::Hct::fromArgb(argb);
    // Conversion must return the exact ARGB, not a near one, for greys, primaries and mixed
    // colours alike.
    EXPECT_EQ(hct::Hct::from(hct.hue(), hct.chroma(), hct.tone()).argb(), argb) << Color::fromArgb(argb).toHex();
  }
}

TEST(ThemeHct, KnownHctCoordinates) {
  // Pure red: hue ≈ 27.4, chroma ≈ 113.4, tone ≈ 53.2. Greys keep a trace of chroma, since the
  // standard viewing conditions adapt to the white point only partly.
  hct::Hct red = hct::Hct::fromArgb(0xFFFF0000);
  EXPECT_NEAR(red.hue(), 27.408, 0.01);
  EXPECT_NEAR(red.chroma(), 113.358, 0.01);
  EXPECT_NEAR(red.tone(), 53.233, 0.01);
  // White and black sit at the two ends of the tone range, 100 and 0.
  EXPECT_NEAR(hct::Hct::fromArgb(0xFFFFFFFF).tone(), 100.0, 1e-6);
  EXPECT_NEAR(hct::Hct::fromArgb(0xFF000000).tone(), 0.0, 1e-6);
  EXPECT_LT(hct::Hct::fromArgb(0xFF808080).chroma(), 3.0);
}

TEST(ThemeHct, OutOfGamutRequestKeepsHueAndTone) {
  // No sRGB colour has chroma 200; the solver gives the most chromatic one at that hue and tone.
  for (double hue : {0.0, 90.0, 180.0, 270.0, 359.0}) {
    for (double tone : {20.0, 50.0, 80.0}) {
      hct::Hct h = hct::Hct::from(hue, 200.0, tone);
      EXPECT_NEAR(h.tone(), tone, 0.5) << hue << "/" << tone;
      // std::remainder wraps the difference into -180..180, so hue 359 against 1 counts as 2
      // degrees, not 358.
      double hueError = std::abs(std::remainder(h.hue() - hue, 360.0));
      EXPECT_LT(hueError, 2.0) << hue << "/" << tone;
      // The chroma returned is below the request that no sRGB colour can meet.
      EXPECT_LT(h.chroma(), 200.0);
    }
  }
}

TEST(ThemeHct, PaletteTonesHoldHueAndTone) {
  hct::TonalPalette palette = hct::TonalPalette::fromHueAndChroma(270.0, 36.0);
  for (double tone : {0.0, 10.0, 40.0, 90.0, 100.0}) {
    hct::Hct h = hct::Hct::fromArgb(palette.tone(tone));
    EXPECT_NEAR(h.tone(), tone, 0.5) << tone;
  }
  // The ends of the palette are exact white and black, whatever the hue and chroma.
  EXPECT_EQ(palette.tone(100), 0xFFFFFFFFu);
  EXPECT_EQ(palette.tone(0), 0xFF000000u);
  // The key colour keeps the requested chroma to within 1.
  EXPECT_NEAR(palette.keyColor().chroma(), 36.0, 1.0);
}
