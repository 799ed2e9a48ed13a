/*
 * Checks how themes are decoded from JSON: defaults without JSON, seed versus swatch schemes and
 * the Material 3 flag, colour scheme and single colour overrides, density, page transitions,
 * inheritance from a parent, the type scale, text themes, role lookup by name and component theme
 * tables. Colour texts that name a scheme role resolve against the base scheme, not against
 * overrides in the same JSON. Unknown names fall back, while malformed hex throws. Everything is
 * reached through themeFromJson, themeFromJsonText, parseTheme and decodeComponentTheme.
 */
#include <gtest/gtest.h>

#include "core/decode/decode_error.h"
#include "core/decode/material_palette.h"
#include "core/json/json_value.h"
#include "core/model/control.h"
#include "core/theme/color_scheme.h"
#include "core/theme/component_theme.h"
#include "core/theme/component_theme_tables.h"
#include "core/theme/theme.h"

using namespace dorvo;

namespace {

// Uses light brightness and no parent unless given.
Theme decode(std::string_view json, Brightness b = Brightness::Light, const Theme* parent = nullptr) {
  return themeFromJsonText(json, b, parent);
}

// Dereferences both lookups, so the name and shade must exist. Shade 500 is used as the colour a
// plain name such as "red" decodes to.
Color swatch(std::string_view name, int shade) { return *materialSwatch(name)->shade(shade); }

Color primaryOf(const Theme& t) { return t.colorScheme[ColorRole::Primary]; }

}  // namespace

TEST(ThemeModel, NoJsonGivesMaterial3FromMaterialBlue) {
  for (Brightness b : {Brightness::Light, Brightness::Dark}) {
    // A null JsonValue means no theme JSON at all.
    Theme t = themeFromJson(JsonValue(), b);
    EXPECT_TRUE(t.useMaterial3);
    EXPECT_EQ(t.brightness, b);
    EXPECT_EQ(t.colorScheme, colorSchemeFromSeed(kDefaultSeedColor, b));
    EXPECT_EQ(t.colorScheme.brightness(), b);
    EXPECT_EQ(t.visualDensity, VisualDensity::Standard);
    EXPECT_EQ(t.pageTransitions, PageTransitions{});
    EXPECT_EQ(t.components.size(), 0u);
    EXPECT_FALSE(t.systemOverlayStyle);
    // Every role of a generated scheme is set.
    for (size_t i = 0; i < kColorRoleCount; ++i) EXPECT_TRUE(t.colorScheme.roleColor(ColorRole(i)));
  }
  // Light and dark differ; the text is the scheme's on-surface colour.
  Theme light = themeFromJson(JsonValue(), Brightness::Light);
  Theme dark = themeFromJson(JsonValue(), Brightness::Dark);
  EXPECT_NE(primaryOf(light), primaryOf(dark));
  EXPECT_EQ(light.textTheme[TextThemeStyle::BodyMedium].color, light.colorScheme[ColorRole::OnSurface]);
  // The scaffold background follows the scheme's surface colour.
  EXPECT_EQ(light.color(ThemeColor::ScaffoldBackground), light.colorScheme[ColorRole::Surface]);
}

TEST(ThemeModel, SeedSwatchAndMaterial3Defaults) {
  struct Case {
    const char* json;
    std::optional<Color> seed;  // nullopt: Material 2 scheme of the swatch
    const char* swatch;
    bool useMaterial3;
  };
  // The cases show that a seed beats a swatch when both are given, and a colour name used as seed
  // decodes to its 500 shade. Without a seed, a swatch gives a Material 2 scheme, and swatch names
  // are matched case-insensitively ("Indigo"). With only a swatch and an explicit use_material3
  // true, the scheme comes from the seed 0xFF6750A4 instead of the swatch.
  const Case cases[] = {
      {R"({"color_scheme_seed": "green", "primary_swatch": "red"})", swatch("green", 500), nullptr, true},
      {R"({"color_scheme_seed": "#FF5722"})", Color::fromArgb(0xFFFF5722), nullptr, true},
      {R"({"color_scheme_seed": "green", "use_material3": false})", swatch("green", 500), nullptr, false},
      {R"({"primary_swatch": "red"})", std::nullopt, "red", false},
      {R"({"primary_swatch": "Indigo"})", std::nullopt, "indigo", false},
      // An unknown colour text is no colour: the default seed.
      {R"({"color_scheme_seed": "nosuchcolour"})", kDefaultSeedColor, nullptr, true},
      {R"({"primary_swatch": "red", "use_material3": true})", Color::fromArgb(0xFF6750A4), nullptr, true},
  };
  for (const Case& c : cases) {
    Theme t = decode(c.json);
    EXPECT_EQ(t.useMaterial3, c.useMaterial3) << c.json;
    if (c.seed) {
      EXPECT_EQ(t.colorScheme, colorSchemeFromSeed(*c.seed, Brightness::Light)) << c.json;
    } else {
      // Swatch schemes take shade 500 as primary and shade 700 as PrimaryDark.
      EXPECT_EQ(primaryOf(t), swatch(c.swatch, 500)) << c.json;
      EXPECT_EQ(t.colorScheme, colorSchemeFromSwatch(*materialSwatch(c.swatch), Brightness::Light)) << c.json;
      EXPECT_EQ(t.color(ThemeColor::PrimaryDark), swatch(c.swatch, 700)) << c.json;
    }
  }
}

TEST(ThemeModel, SwatchSchemeLeavesNewerRolesToFallBack) {
  Theme t = decode(R"({"primary_swatch": "red", "color_scheme": {"primary": "#FF112233"}})");
  // roleColor reports only roles the scheme sets, and the swatch scheme leaves PrimaryContainer
  // unset. operator[] below returns a fallback instead.
  EXPECT_FALSE(t.colorScheme.roleColor(ColorRole::PrimaryContainer));
  // The container follows the replaced primary; tertiary falls back to secondary (red 500).
  EXPECT_EQ(t.colorScheme[ColorRole::PrimaryContainer], Color::fromArgb(0xFF112233));
  EXPECT_EQ(t.colorScheme[ColorRole::Tertiary], swatch("red", 500));
  // Shadow falls back to opaque black, and OnPrimary to opaque white.
  EXPECT_EQ(t.colorScheme[ColorRole::Shadow], Color::fromArgb(0xFF000000));
  EXPECT_EQ(t.colorScheme[ColorRole::OnPrimary], Color::fromArgb(0xFFFFFFFF));
}

TEST(ThemeModel, PrimarySwatchMustBeAPrimarySwatch) {
  // A shade name such as "red700" is rejected, as is hex that matches no primary swatch. Hex equal
  // to a primary swatch's shade 500 is accepted.
  EXPECT_THROW(decode(R"({"primary_swatch": "red700"})"), DecodeError);
  EXPECT_THROW(decode(R"({"primary_swatch": "#123456"})"), DecodeError);
  EXPECT_NO_THROW(decode(R"({"primary_swatch": "#F44336"})"));  // red 500 written in hex
}

TEST(ThemeModel, ColorSchemeOverridesAreDecodedWithoutTheme) {
  Theme base = decode("{}");
  // The values mix hex, a colour name, a role name and a hex with alpha, to show how each is
  // treated.
  Theme t = decode(R"({"color_scheme": {"primary": "#FF0000", "on_inverse_surface": "blue",
                       "secondary": "primary", "surface_container_high": "#00FF00", "surface_tint": "#80112233"}})");
  // Six-digit hex is taken as opaque.
  EXPECT_EQ(primaryOf(t), Color::fromArgb(0xFFFF0000));
  EXPECT_EQ(t.colorScheme[ColorRole::OnInverseSurface], swatch("blue", 500));
  // Eight-digit hex keeps its alpha byte.
  EXPECT_EQ(t.colorScheme[ColorRole::SurfaceTint], Color::fromArgb(0x80112233));
  // Role names do not resolve inside the scheme; only the classic roles can be replaced.
  EXPECT_EQ(t.colorScheme[ColorRole::Secondary], base.colorScheme[ColorRole::Secondary]);
  EXPECT_EQ(t.colorScheme[ColorRole::SurfaceContainerHigh], base.colorScheme[ColorRole::SurfaceContainerHigh]);
  // color_scheme must be a JSON object; a string is a type error, not a decode error.
  EXPECT_THROW(decode(R"({"color_scheme": "primary"})"), JsonTypeError);
}

TEST(ThemeModel, SingleColorsResolveRolesOfTheBaseScheme) {
  Theme base = decode("{}");
  Theme t = decode(R"({"card_color": "primary", "color_scheme": {"primary": "#FF0000"},
                       "divider_color": "red,0.5", "hint_color": "nosuchcolour", "scaffold_bg_color": "#010203"})");
  // "primary" resolves against the base scheme, so the card keeps the base primary even though
  // color_scheme replaces it with red.
  EXPECT_EQ(t.color(ThemeColor::Card), primaryOf(base));
  // "red,0.5" is red 500 at opacity 0.5, stored as alpha 128 (0.5 × 255 = 127.5).
  EXPECT_EQ(t.color(ThemeColor::Divider), swatch("red", 500).withAlpha(128));
  // An unknown colour name is ignored and the base hint colour remains, unlike the malformed hex
  // below, which throws.
  EXPECT_EQ(t.color(ThemeColor::Hint), base.color(ThemeColor::Hint));
  EXPECT_EQ(t.color(ThemeColor::ScaffoldBackground), Color::fromArgb(0xFF010203));
  EXPECT_THROW(decode(R"({"card_color": "#zz0000"})"), DecodeError);
}

TEST(ThemeModel, VisualDensityNames) {
  struct Case {
    const char* json;
    VisualDensity density;
  };
  const Case cases[] = {
      {R"({})", VisualDensity::Standard},
      {R"({"visual_density": "compact"})", VisualDensity::Compact},
      {R"({"visual_density": "Comfortable"})", VisualDensity::Comfortable},
      {R"({"visual_density": "ADAPTIVEPLATFORMDENSITY"})", VisualDensity::AdaptivePlatformDensity},
      {R"({"visual_density": "dense"})", VisualDensity::Standard},
  };
  // Density names match case-insensitively, and an unknown name gives Standard.
  for (const Case& c : cases) EXPECT_EQ(decode(c.json).visualDensity, c.density) << c.json;
  // AdaptivePlatformDensity shares the Compact offsets.
  EXPECT_EQ(densityOffsets(VisualDensity::AdaptivePlatformDensity), densityOffsets(VisualDensity::Compact));
  // Comfortable lowers both offsets by 1.
  EXPECT_EQ(densityOffsets(VisualDensity::Comfortable), (DensityOffsets{-1, -1}));
}

TEST(ThemeModel, PageTransitionsPerPlatform) {
  using P = PageTransition;
  using T = TargetPlatform;
  PageTransitions defaults;
  EXPECT_EQ(defaults.forPlatform(T::Android), P::FadeUpwards);
  EXPECT_EQ(defaults.forPlatform(T::IOS), P::Cupertino);
  EXPECT_EQ(defaults.forPlatform(T::Linux), P::Zoom);
  EXPECT_EQ(defaults.forPlatform(T::MacOS), P::Zoom);
  EXPECT_EQ(defaults.forPlatform(T::Windows), P::Zoom);

  // A per-platform entry replaces only that platform; the others keep their defaults.
  Theme none = decode(R"({"page_transitions": {"macos": "none"}})");
  EXPECT_EQ(none.pageTransitions.forPlatform(T::MacOS), P::None);
  for (T other : {T::Android, T::IOS, T::Linux, T::Windows})
    EXPECT_EQ(none.pageTransitions.forPlatform(other), defaults.forPlatform(other));

  // Names match case-insensitively. "sideways" is unknown and the number 5 is not a name, so both
  // fall back to the platform default.
  Theme mixed = decode(R"({"page_transitions": {"android": "Zoom", "ios": "openUpwards", "linux": "sideways",
                                                "windows": "CUPERTINO", "macos": 5}})");
  EXPECT_EQ(mixed.pageTransitions.forPlatform(T::Android), P::Zoom);
  EXPECT_EQ(mixed.pageTransitions.forPlatform(T::IOS), P::OpenUpwards);
  EXPECT_EQ(mixed.pageTransitions.forPlatform(T::Linux), P::Zoom);  // unknown: the default
  EXPECT_EQ(mixed.pageTransitions.forPlatform(T::Windows), P::Cupertino);
  EXPECT_EQ(mixed.pageTransitions.forPlatform(T::MacOS), P::Zoom);
}

TEST(ThemeModel, ParentThemeIsTheBase) {
  Theme parent = decode(R"({"color_scheme_seed": "green", "font_family": "Inter", "visual_density": "compact",
                            "card_theme": {"elevation": 3}})");
  // With a parent given, the child's seed, use_material3, font family and swatch are all ignored
  // and stay the parent's.
  Theme child = decode(R"({"color_scheme_seed": "red", "use_material3": false, "font_family": "Other",
                           "primary_swatch": "blue", "divider_theme": {"thickness": 2}})",
                       Brightness::Light, &parent);
  EXPECT_EQ(child.colorScheme, parent.colorScheme);
  EXPECT_TRUE(child.useMaterial3);
  EXPECT_EQ(child.fontFamily, "Inter");
  // The inherited font family also reaches the text theme styles.
  EXPECT_EQ(child.textTheme[TextThemeStyle::BodyLarge].fontFamily, "Inter");
  EXPECT_EQ(child.visualDensity, VisualDensity::Compact);
  // Component themes merge: the parent's card theme survives next to the child's new divider
  // theme.
  ASSERT_TRUE(child.component("card_theme"));
  EXPECT_EQ(*child.component("card_theme")->get<double>("elevation"), 3.0);
  EXPECT_EQ(*child.component("divider_theme")->get<double>("thickness"), 2.0);
  // Without a JSON object the parent comes back unchanged.
  EXPECT_EQ(themeFromJson(JsonValue(), Brightness::Light, &parent), parent);
}

TEST(ThemeModel, TypeScaleSizes) {
  struct Case {
    TextThemeStyle style;
    double size, lineHeight, letterSpacing;
    FontWeight weight;
  };
  const Case cases[] = {
      {TextThemeStyle::DisplayLarge, 57, 64, -0.25, FontWeight::W400},
      {TextThemeStyle::HeadlineSmall, 24, 32, 0, FontWeight::W400},
      {TextThemeStyle::TitleMedium, 16, 24, 0.15, FontWeight::W500},
      {TextThemeStyle::BodyMedium, 14, 20, 0.25, FontWeight::W400},
      {TextThemeStyle::LabelSmall, 11, 16, 0.5, FontWeight::W500},
  };
  Theme t = decode("{}");
  for (const Case& c : cases) {
    const TextStyle& s = t.textTheme[c.style];
    EXPECT_EQ(s.fontSize, c.size) << textThemeStyleKey(c.style);
    // height is a multiple of the font size: DisplayLarge has height 64/57, so height × 57 gives
    // the 64 line height.
    EXPECT_DOUBLE_EQ(*s.height * c.size, c.lineHeight) << textThemeStyleKey(c.style);
    EXPECT_EQ(s.letterSpacing, c.letterSpacing) << textThemeStyleKey(c.style);
    EXPECT_EQ(s.fontWeight, c.weight) << textThemeStyleKey(c.style);
    EXPECT_EQ(s.fontFamily, "Roboto");
  }
  // Style names match in camel case regardless of letter case, but snake_case and partial names do
  // not.
  EXPECT_EQ(textThemeStyleFromName("TitleLarge"), TextThemeStyle::TitleLarge);
  EXPECT_EQ(textThemeStyleFromName("bodysmall"), TextThemeStyle::BodySmall);
  EXPECT_FALSE(textThemeStyleFromName("title"));
  EXPECT_FALSE(textThemeStyleFromName("title_large"));
}

TEST(ThemeModel, TextThemeKeysReplaceSingleStyles) {
  Theme base = decode("{}");
  // "bogus" is not a text theme key and is skipped without an error.
  Theme t = decode(R"({"text_theme": {"body_large": {"size": 20, "color": "primary"}, "bogus": {"size": 1}},
                       "primary_text_theme": {"label_small": {"weight": "bold"}}})");
  const TextStyle& body = t.textTheme[TextThemeStyle::BodyLarge];
  EXPECT_EQ(body.fontSize, 20.0);
  // The role name resolves against the base scheme.
  EXPECT_EQ(body.color, primaryOf(base));
  // A given style replaces the default one whole, so the default weight is gone.
  EXPECT_FALSE(body.fontWeight);  // replaced, not merged
  EXPECT_EQ(t.textTheme[TextThemeStyle::BodyMedium], base.textTheme[TextThemeStyle::BodyMedium]);
  // primary_text_theme is decoded into its own text theme by the same rules.
  EXPECT_EQ(t.primaryTextTheme[TextThemeStyle::LabelSmall].fontWeight, FontWeight::Bold);
}

TEST(ThemeModel, ColorSchemeLookupByName) {
  ColorScheme s = colorSchemeFromSeed(kDefaultSeedColor, Brightness::Light);
  EXPECT_EQ(s.byName("on_primary_container"), s[ColorRole::OnPrimaryContainer]);
  // Classic roles match in snake_case, camelCase or all lower case.
  EXPECT_EQ(s.byName("onPrimaryContainer"), s[ColorRole::OnPrimaryContainer]);
  EXPECT_EQ(s.byName("surface_container_high"), s[ColorRole::SurfaceContainerHigh]);
  EXPECT_EQ(s.byName("oninversesurface"), s[ColorRole::OnInverseSurface]);
  EXPECT_FALSE(s.byName("surfacecontainerhigh"));  // newer roles only by their snake_case name
  EXPECT_FALSE(s.byName("red"));
  // colorRoleFromColorText accepts the camel-case form but not snake_case.
  EXPECT_EQ(colorRoleFromColorText("SurfaceTint"), ColorRole::SurfaceTint);
  EXPECT_FALSE(colorRoleFromColorText("surface_tint"));
}

namespace {

constexpr std::string_view kSampleModes[] = {"fixed", "floating"};
// Rows of a sample table: key, value kind, the allowed names for the EnumName row, and a default
// used when the key is absent. Rows that name no kind are read as the types the test below asks
// for.
constexpr ThemeKey kSampleKeys[] = {
    {"bgcolor"},
    {"overlay_color", ThemeValueKind::ColorState},
    {"elevation"},
    {"content_padding"},
    {"title_text_style"},
    {"shape"},
    {"border_side"},
    {"behavior", ThemeValueKind::EnumName, kSampleModes},
    {"show_icon", ThemeValueKind::Bool, {}, AbsentDefault::True},
    {"style"},
    {"mouse_cursor", ThemeValueKind::MouseCursorState},
};
// The table's name is "sample_theme"; its values are read from the "sample" object in the JSON.
constexpr ComponentThemeTable kSample{"sample_theme", "sample", kSampleKeys};

}  // namespace

TEST(ThemeModel, ComponentThemeTableDecodesByKind) {
  ColorScheme scheme = colorSchemeFromSeed(kDefaultSeedColor, Brightness::Light);
  // The values come in several forms to exercise each kind: a role name, a state map, a number
  // written as text, a partial insets object, and a key missing from the table.
  JsonValue json = parseJsonValue(R"({"sample": {
      "bgcolor": "primary", "overlay_color": {"hovered": "red", "": "blue"}, "elevation": "2.5",
      "content_padding": {"l": 4}, "title_text_style": {"size": 18}, "shape": {"type": "stadium"},
      "border_side": {"w": 2, "c": "green"}, "behavior": "FLOATING", "style": {"bgcolor": "red"},
      "mouse_cursor": "click", "unlisted": 1}})");
  auto theme = decodeComponentTheme(kSample, json, nullptr, &scheme);
  ASSERT_TRUE(theme);
  EXPECT_EQ(*theme->get<Color>("bgcolor"), scheme[ColorRole::Primary]);
  // Colour state maps resolve per widget state, using the "" entry when no state is given.
  auto overlay = theme->get<MaterialStateFromJSON<Color>>("overlay_color");
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->resolve({WidgetState::Hovered}), swatch("red", 500));
  EXPECT_EQ(overlay->resolve({}), swatch("blue", 500));
  // The string "2.5" is accepted as a double.
  EXPECT_EQ(*theme->get<double>("elevation"), 2.5);
  // Only "l" is given, so the other sides are zero.
  EXPECT_EQ(*theme->get<EdgeInsets>("content_padding"), (EdgeInsets{4, 0, 0, 0}));
  EXPECT_EQ(theme->get<TextStyle>("title_text_style")->fontSize, 18.0);
  EXPECT_EQ(theme->get<OutlinedShape>("shape")->kind, OutlinedShapeKind::Stadium);
  EXPECT_EQ(theme->get<BorderSide>("border_side")->width, 2.0);
  // An EnumName value is matched case-insensitively and stored in the listed spelling.
  EXPECT_EQ(*theme->get<std::string>("behavior"), "floating");
  EXPECT_EQ(*theme->get<bool>("show_icon"), true);  // absent: the row's default
  EXPECT_TRUE(theme->get<JsonValue>("style")->isObject());
  EXPECT_EQ(theme->get<MaterialStateFromJSON<MouseCursor>>("mouse_cursor")->resolve({}), MouseCursor::Click);
  EXPECT_FALSE(theme->find("unlisted"));
  // get<T> returns nothing when the stored value has another type.
  EXPECT_FALSE(theme->get<double>("bgcolor"));  // wrong type asked: nothing

  // Over a base: present keys replace, absent keys stay, unknown names keep the base's value.
  JsonValue update = parseJsonValue(R"({"sample": {"elevation": 4, "behavior": "sideways", "bgcolor": "nosuch"}})");
  // Decoding over a base replaces elevation. "sideways" is not in kSampleModes and "nosuch" is not
  // a colour, so behavior and bgcolor keep the base's values, and absent keys carry over.
  auto next = decodeComponentTheme(kSample, update, &*theme, &scheme);
  ASSERT_TRUE(next);
  EXPECT_EQ(*next->get<double>("elevation"), 4.0);
  EXPECT_EQ(*next->get<std::string>("behavior"), "floating");
  EXPECT_EQ(*next->get<Color>("bgcolor"), scheme[ColorRole::Primary]);
  EXPECT_EQ(next->get<TextStyle>("title_text_style")->fontSize, 18.0);

  // With no "sample" object in the JSON, decoding gives no theme, even over a base.
  EXPECT_FALSE(decodeComponentTheme(kSample, parseJsonValue("{}"), &*theme, &scheme));
  // A "sample" value that is not an object throws DecodeError.
  EXPECT_THROW(decodeComponentTheme(kSample, parseJsonValue(R"({"sample": "x"})"), nullptr, &scheme), DecodeError);
}

TEST(ThemeModel, ComponentThemesInTheTheme) {
  // The kind comes from the end of the key name: colour, shape, padding, text style, border side,
  // button style as JSON, and anything else as double.
  EXPECT_EQ(inferThemeValueKind("dial_bgcolor"), ThemeValueKind::Color);
  EXPECT_EQ(inferThemeValueKind("hour_minute_shape"), ThemeValueKind::Shape);
  EXPECT_EQ(inferThemeValueKind("inset_padding"), ThemeValueKind::Insets);
  EXPECT_EQ(inferThemeValueKind("hint_style"), ThemeValueKind::TextStyle);
  EXPECT_EQ(inferThemeValueKind("today_border_side"), ThemeValueKind::BorderSide);
  EXPECT_EQ(inferThemeValueKind("confirm_button_style"), ThemeValueKind::Json);
  EXPECT_EQ(inferThemeValueKind("toolbar_height"), ThemeValueKind::Double);

  Theme t = decode(R"({"color_scheme": {"primary": "#FF0000"},
      "card_theme": {"color": "primary", "clip_behavior": "antialias", "margin": 8},
      "banner_theme": {"bgcolor": "#010203", "day_bgcolor": "#040506"},
      "popup_menu_theme": {}, "tabs_theme": {"indicator_border_radius": 3},
      "scrollbar_theme": {"cross_axis_margin": 2, "thickness": {"hovered": 8, "": 4}}})");
  const ComponentTheme* card = t.component("card_theme");
  ASSERT_TRUE(card);
  // As with single colours, "primary" resolves against the base scheme, not the red override.
  EXPECT_EQ(*card->get<Color>("color"), primaryOf(decode("{}")));  // the base scheme's primary
  // Enum values are normalised to their camel-case spelling.
  EXPECT_EQ(*card->get<std::string>("clip_behavior"), "antiAlias");
  // A bare number for insets sets all four sides.
  EXPECT_EQ(*card->get<EdgeInsets>("margin"), EdgeInsets::all(8));
  // The banner object also feeds the date picker.
  EXPECT_EQ(*t.component("banner_theme")->get<Color>("bgcolor"), Color::fromArgb(0xFF010203));
  EXPECT_EQ(*t.component("date_picker_theme")->get<Color>("bgcolor"), Color::fromArgb(0xFF010203));
  // day_bgcolor reaches only the date picker theme; the banner theme has no such key.
  EXPECT_EQ(*t.component("date_picker_theme")->get<Color>("day_bgcolor"), Color::fromArgb(0xFF040506));
  EXPECT_FALSE(t.component("banner_theme")->find("day_bgcolor"));
  // An empty object still yields a theme, filled with absent-key defaults: true here and false for
  // indicator_tab_size.
  EXPECT_EQ(*t.component("popup_menu_theme")->get<bool>("enable_feedback"), true);
  EXPECT_EQ(*t.component("tabs_theme")->get<bool>("indicator_tab_size"), false);
  EXPECT_EQ(*t.component("tabs_theme")->get<BorderRadius>("indicator_border_radius"), BorderRadius::all(3));
  const ComponentTheme* scrollbar = t.component("scrollbar_theme");
  EXPECT_EQ(*scrollbar->get<double>("cross_axis_margin"), 2.0);
  EXPECT_EQ(scrollbar->get<MaterialStateFromJSON<double>>("thickness")->resolve({WidgetState::Hovered}), 8.0);
  // A component missing from the JSON gets no theme.
  EXPECT_FALSE(t.component("dialog_theme"));
  EXPECT_THROW(decode(R"({"card_theme": "big"})"), DecodeError);

  // Every table names its component once; no sub-key appears twice in a table.
  for (const ComponentThemeTable& table : componentThemeTables()) {
    // componentThemeTable must return this very table for its name, so no name appears in two
    // tables.
    EXPECT_EQ(componentThemeTable(table.name), &table);
    for (size_t i = 0; i < table.keys.size(); ++i)
      for (size_t j = i + 1; j < table.keys.size(); ++j)
        EXPECT_NE(table.keys[i].key, table.keys[j].key) << table.name;
  }
}

TEST(ThemeModel, ParseThemeReadsTheAttribute) {
  // A page control without a theme attribute.
  Control page("page", "", "page", std::nullopt, {}, {});
  // A missing attribute gives the default theme of the requested brightness.
  Theme absent = parseTheme(page, "theme", Brightness::Dark);
  EXPECT_EQ(absent, themeFromJson(JsonValue(), Brightness::Dark));
  // Broken JSON surfaces as JsonParseError, and a non-object as JsonTypeError.
  EXPECT_THROW(themeFromJsonText("{", Brightness::Light), JsonParseError);
  EXPECT_THROW(themeFromJsonText("[1]", Brightness::Light), JsonTypeError);

  Theme t = decode(R"({"system_overlay_style": {"status_bar_color": "primary"}})", Brightness::Dark);
  ASSERT_TRUE(t.systemOverlayStyle);
  // The role in the overlay style resolves against the theme's scheme.
  EXPECT_EQ(t.systemOverlayStyle->statusBarColor, primaryOf(t));

  // The Cupertino theme takes its bar background and title colour from the scheme's Background and
  // OnBackground, and copies the brightness.
  CupertinoTheme ios = cupertinoThemeFrom(t);
  EXPECT_EQ(ios.barBackgroundColor, t.colorScheme[ColorRole::Background]);
  EXPECT_EQ(ios.navTitleTextStyle.color, t.colorScheme[ColorRole::OnBackground]);
  EXPECT_EQ(ios.brightness, Brightness::Dark);
}
