/*
 * Checks colour decoding. HexColor::fromString reads "#" or "0x" hex, Material palette names with
 * an optional shade, white and black opacity names, iOS system names, and theme role names looked
 * up through ColorRoles with fallback roles. An optional ",opacity" suffix replaces the alpha.
 * adaptiveFromString also keeps light and dark variants. The palette tables, attribute and
 * per-state helpers and the gradient math are checked as well.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/decode/color_decoder.h"
#include "core/decode/color_math.h"
#include "core/decode/decode_error.h"
#include "core/decode/material_palette.h"

using namespace dorvo;

namespace {

// A scheme that sets only the roles it is given.
class TestScheme : public ColorRoles {
 public:
  // Roles absent from the map return nullopt, which makes the decoder walk its fallback roles.
  explicit TestScheme(std::map<ColorRole, uint32_t> roles) : roles_(std::move(roles)) {}
  std::optional<Color> roleColor(ColorRole role) const override {
    auto it = roles_.find(role);
    if (it == roles_.end()) return std::nullopt;
    return Color::fromArgb(it->second);
  }

 private:
  std::map<ColorRole, uint32_t> roles_;
};

const TestScheme kScheme({{ColorRole::Primary, 0xFF6750A4},
                          {ColorRole::OnPrimary, 0xFFFFFFFF},
                          {ColorRole::Secondary, 0xFF625B71},
                          {ColorRole::OnSecondary, 0xFFEEEEEE},
                          {ColorRole::OnBackground, 0xFF1C1B1F},
                          {ColorRole::Surface, 0xFFFFFBFE},
                          {ColorRole::OnSurface, 0xFF1C1B1E}});

// Reduces a decoded colour to its packed ARGB, or nullopt when the text names nothing. A
// DecodeError passes through to the caller.
std::optional<uint32_t> argb(const ColorRoles* theme, std::string_view text) {
  auto c = HexColor::fromString(theme, text);
  return c ? std::optional(c->argb) : std::nullopt;
}

}  // namespace

TEST(DecodeColor, TextForms) {
  struct Case {
    const char* text;
    std::optional<uint32_t> expected;
  };
  // Only six hex digits get an opaque alpha. Other counts are taken as a plain number, so "#fff"
  // is 0x00000FFF with zero alpha. Opacity scales 255 and rounds: 0.5 gives 127.5, which rounds to
  // 128 (0x80), and 0.2 gives 51 (0x33).
  const Case cases[] = {
      {"", std::nullopt},
      {"#FF0000", 0xFFFF0000},
      {"#80ff0000", 0x80FF0000},
      {"0x00ff00", 0xFF00FF00},
      {"0x40112233", 0x40112233},
      {"#fff", 0x00000FFF},  // digit counts other than 6 are read as they stand
      {"#12345", 0x00012345},
      {"#1122334455", 0x22334455},  // low 32 bits
      {"ff0000", std::nullopt},     // no prefix: a name, and not a known one
      {"red", 0xFFF44336},          // red 500
      {"Red700", 0xFFD32F2F},
      {"red700", 0xFFD32F2F},
      {"red5", 0xFFF44336},  // no such shade: the primary
      {"blue200", 0xFF90CAF9},
      {"deepPurple900", 0xFF311B92},
      {"blueGrey", 0xFF607D8B},
      {"blueaccent", 0xFF448AFF},  // accent primary is shade 200
      {"blueAccent400", 0xFF2979FF},
      {"redaccent100", 0xFFFF8A80},
      {"white", 0xFFFFFFFF},
      {"white54", 0x8AFFFFFF},  // plain table, not white with shade 54
      {"black87", 0xDD000000},
      {"Black12", 0x1F000000},
      {"transparent", 0x00000000},
      {"white55", std::nullopt},
      {"systemBlue", 0xFF007AFF},
      {"systemgrey3", 0xFF8E8E93},  // digits never select another iOS colour
      {"destructiveRed", 0xFFFF3B30},
      {"cupertinoWhite", 0xFFFFFFFF},
      {"primary", std::nullopt},  // no theme: role names resolve to nothing
      {"red 500", std::nullopt},
      {"500red", std::nullopt},
      {"red,0.5", 0x80F44336},
      {"#FF0000, 0.2", 0x33FF0000},
      {"blue,abc", 0x002196F3},     // unreadable opacity is 0
      {"red,0.5,0.1", 0x80F44336},  // further pieces ignored
      {"unknown,0.5", std::nullopt},
  };
  // With no theme, role names such as "primary" must find nothing.
  for (const auto& c : cases) EXPECT_EQ(argb(nullptr, c.text), c.expected) << c.text;
}

TEST(DecodeColor, InvalidHexIsADecodingError) {
  // A "#" or "0x" prefix commits to hex, so bad digits throw instead of giving nullopt, even with
  // an opacity suffix.
  for (const char* text : {"#", "#zz0000", "0xgg", "#ff00zz,0.5"})
    EXPECT_THROW(argb(nullptr, text), DecodeError) << text;
}

TEST(DecodeColor, ThemeRolesWithFallbacks) {
  struct Case {
    const char* text;
    std::optional<uint32_t> expected;
  };
  // Unset roles follow fixed fallbacks, as the row comments trace. A role with no fallback, such
  // as error, gives nullopt and is not looked up in the palette.
  const Case cases[] = {
      {"primary", 0xFF6750A4},
      {"PRIMARY", 0xFF6750A4},
      {"primary100", 0xFF6750A4},  // digits ignored for roles
      {"primary,0.2", 0x336750A4},
      {"primaryContainer", 0xFF6750A4},   // unset → primary
      {"tertiaryContainer", 0xFF625B71},  // unset → tertiary (unset) → secondary
      {"onTertiaryContainer", 0xFFEEEEEE},
      {"outline", 0xFF1C1B1F},  // unset → on background
      {"surfaceVariant", 0xFFFFFBFE},
      {"inverseSurface", 0xFF1C1B1E},
      {"inversePrimary", 0xFFFFFFFF},
      {"shadow", 0xFF000000},  // unset → opaque black
      {"scrim", 0xFF000000},
      {"error", std::nullopt},  // required role left unset: nothing in any table
      {"red", 0xFFF44336},      // not a role: the palette
  };
  for (const auto& c : cases) EXPECT_EQ(argb(&kScheme, c.text), c.expected) << c.text;
}

TEST(DecodeColor, CupertinoColorsKeepTheirVariants) {
  auto c = HexColor::adaptiveFromString(nullptr, "systemBlue");
  ASSERT_TRUE(c);
  // systemBlue keeps separate light and dark values. Opacity applies to each variant, so 0.5 sets
  // alpha 0x80 on the dark one too. Palette colours have a single value.
  EXPECT_TRUE(c->isAdaptive());
  EXPECT_EQ(c->resolve(Brightness::Light).argb, 0xFF007AFFu);
  EXPECT_EQ(c->resolve(Brightness::Dark).argb, 0xFF0A84FFu);
  auto faded = HexColor::adaptiveFromString(nullptr, "systemBlue,0.5");
  EXPECT_EQ(faded->resolve(Brightness::Dark).argb, 0x800A84FFu);
  EXPECT_FALSE(HexColor::adaptiveFromString(nullptr, "red")->isAdaptive());
}

TEST(DecodeColor, PaletteTables) {
  int primaryCount = 0, accentCount = 0;
  // Each of the 19 primary swatches must hold 10 shades, from 50 up to 900. Brown, blue grey and
  // grey are skipped for accents, which leaves 16 accent swatches of 4 shades each.
  for (const char* name :
       {"red", "pink", "purple", "deeppurple", "indigo", "blue", "lightblue", "cyan", "teal", "green", "lightgreen",
        "lime", "yellow", "amber", "orange", "deeporange", "brown", "bluegrey", "grey"}) {
    const MaterialSwatch* s = materialSwatch(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->shades.size(), 10u) << name;
    EXPECT_TRUE(s->shade(50) && s->shade(900)) << name;
    ++primaryCount;
    if (std::string_view(name) == "brown" || std::string_view(name).starts_with("bluegrey") ||
        std::string_view(name) == "grey")
      continue;
    const MaterialSwatch* a = materialAccentSwatch(std::string(name) + "accent");
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->shades.size(), 4u) << name;
    ++accentCount;
  }
  EXPECT_EQ(primaryCount, 19);
  EXPECT_EQ(accentCount, 16);
  EXPECT_EQ(materialSwatch("greyaccent"), nullptr);
  // Swatch lookup does not lower-case, so callers must pass lower-case names.
  EXPECT_EQ(materialSwatch("Red"), nullptr);  // lookups take lower-case names
}

TEST(DecodeColor, AttributeAndStateDependentColours) {
  Control c(
      "_1", "page", "container", std::nullopt, {},
      AttrMap({{"bgcolor", "blue,0.5"}, {"states", R"({"hovered": "red", "": "primary"})"}, {"plain", "\"red\""}}));
  // The attribute name is matched without regard to case. Blue at 0.5 keeps blue's RGB with alpha
  // 0x80.
  EXPECT_EQ(attrColor(c, "bgColor", nullptr)->argb, 0x802196F3u);
  EXPECT_EQ(attrColor(c, "missing", nullptr), std::nullopt);
  // The states attribute is a JSON object keyed by state, with "" as the catch-all. Role names
  // resolve through the given scheme, so "" gives primary.
  auto states = parseMaterialStateColor(&kScheme, c, "states");
  ASSERT_TRUE(states);
  EXPECT_EQ(states->resolve({WidgetState::Hovered})->argb, 0xFFF44336u);
  EXPECT_EQ(states->resolve({})->argb, 0xFF6750A4u);
  // A JSON string rather than an object applies to every state, and a missing attribute gives
  // nullopt.
  EXPECT_EQ(parseMaterialStateColor(nullptr, c, "plain")->resolve({WidgetState::Pressed})->argb, 0xFFF44336u);
  EXPECT_EQ(parseMaterialStateColor(nullptr, c, "missing"), std::nullopt);
}

TEST(DecodeColorMath, DarkenLerpAndStops) {
  // The alpha byte 0x80 is kept, and only the colour channels are scaled.
  EXPECT_EQ(darken(Color::fromArgb(0x80FF6432)).argb, 0x80993C1Eu);      // 255*0.6=153, 100*0.6=60, 50*0.6=30
  EXPECT_EQ(darken(Color::fromArgb(0xFF0A0A0A), 25).argb, 0xFF080808u);  // 7.5 rounds to 8
  const std::vector<Color> colors{Color::fromArgb(0xFF000000), Color::fromArgb(0xFFFFFFFF)};
  // t below the first stop or above the last clamps to the end colours. At 0.5, 255 × 0.5 = 127.5
  // rounds to 0x80 per channel.
  EXPECT_EQ(lerpGradient(colors, {0.0, 1.0}, -1).argb, 0xFF000000u);
  EXPECT_EQ(lerpGradient(colors, {0.0, 1.0}, 0.5).argb, 0xFF808080u);
  EXPECT_EQ(lerpGradient(colors, {0.0, 1.0}, 2).argb, 0xFFFFFFFFu);
  EXPECT_EQ(lerpGradient(colors, {}, 0.5).argb, 0xFF000000u);  // stops become 0.5, 1.0
  // Stops are kept when there is one per colour. Otherwise they are spread evenly, so three
  // colours get 0, 0.5 and 1.0.
  EXPECT_EQ(getSafeColorStops(colors, {0.2, 0.7}), (std::vector<double>{0.2, 0.7}));
  EXPECT_EQ(getSafeColorStops({colors[0], colors[1], colors[0]}, {0.3}), (std::vector<double>{0.0, 0.5, 1.0}));
  // Fewer than two colours must throw a DecodeError carrying exactly this message.
  try {
    getSafeColorStops({colors[0]}, {});
    FAIL();
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "\"colors\" must have length > 1.");
  }
}
