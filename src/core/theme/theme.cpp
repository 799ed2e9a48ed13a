/*
 * Turns theme JSON into a Theme in two stages. First, baseThemeFromJson (or a given parent) picks
 * the colour scheme from a seed or swatch, and makeTheme derives every default from it. Then
 * themeFromJson layers the JSON's overrides on a copy of that base, resolving role names in colour
 * texts against the base scheme. cupertinoThemeFrom reads a finished Theme into the iOS-style
 * subset.
 */
#include "core/theme/theme.h"

#include "core/decode/attr_json.h"
#include "core/decode/color_decoder.h"
#include "core/decode/decode_error.h"
#include "core/decode/material_palette.h"
#include "core/decode/numbers.h"
#include "core/decode/text_style_decoder.h"
#include "core/theme/component_theme_tables.h"

namespace dorvo {
namespace {

constexpr Color kBlack = Color::fromArgb(0xFF000000);
constexpr Color kWhite = Color::fromArgb(0xFFFFFFFF);
// The Material 3 baseline, for Material 3 themes that name only a Material 2 swatch.
constexpr Color kBaselineSeedColor = Color::fromArgb(0xFF6750A4);

// In ThemeColor order, because themeColorKey and the override loop in themeFromJson index it by
// the enum value.
constexpr std::array<std::string_view, kThemeColorCount> kThemeColorKeys = {
    "splash_color",       "highlight_color",     "hover_color",          "focus_color",
    "unselected_widget_color", "disabled_color", "canvas_color",         "scaffold_bg_color",
    "card_color",         "divider_color",       "dialog_bg_color",      "indicator_color",
    "hint_color",         "shadow_color",        "secondary_header_color", "primary_color",
    "primary_color_light", "primary_color_dark",
};

// primarySwatchOf searches in this order and takes the first swatch whose primary equals the
// colour.
constexpr std::string_view kPrimarySwatchNames[] = {
    "red",   "pink",       "purple", "deeppurple", "indigo", "blue",   "lightblue", "cyan",     "teal",     "green",
    "lightgreen", "lime",  "yellow", "amber",      "orange", "deeporange", "brown", "bluegrey", "grey",
};

// Both dereference the lookup result directly; this file calls them only with fixed names written
// in it.
Color plain(std::string_view name) { return *materialPlainColor(name); }
Color shade(std::string_view swatch, int value) { return *materialSwatch(swatch)->shade(value); }

// The primary swatch whose shade 500 is `color`.
const MaterialSwatch& primarySwatchOf(Color color) {
  for (std::string_view name : kPrimarySwatchNames) {
    const MaterialSwatch* swatch = materialSwatch(name);
    if (swatch && swatch->primary() == color) return *swatch;
  }
  throw DecodeError("primary_swatch: " + color.toHex() + " is not a Material primary swatch");
}

const JsonValue* present(const JsonValue& object, std::string_view key) {
  const JsonValue* v = object.find(key);
  // An explicit JSON null counts as absent, so "key": null leaves the default in place.
  return v && !v->isNull() ? v : nullptr;
}

const JsonValue::Object* objectAt(const JsonValue& json, std::string_view key) {
  const JsonValue* v = present(json, key);
  if (!v) return nullptr;
  // Absent or null gives nullptr; any other non-object value throws.
  if (!v->isObject()) throw JsonTypeError(std::string(key) + ": an object was expected");
  return &v->asObject();
}

Theme baseThemeFromJson(const JsonValue& json, Brightness brightness) {
  std::optional<Color> seed = colorFromJson(nullptr, json.get("color_scheme_seed"));
  const MaterialSwatch* swatch = nullptr;
  // The seed wins: primary_swatch is read only when no color_scheme_seed is given, so a theme
  // naming both ignores the swatch.
  if (!seed)
    if (auto swatchColor = colorFromJson(nullptr, json.get("primary_swatch"))) swatch = &primarySwatchOf(*swatchColor);

  const JsonValue* m3 = present(json, "use_material3");
  // Defaults to Material 3 unless a swatch was found.
  bool useMaterial3 = m3 ? parseBool(*m3) : swatch == nullptr;

  std::optional<std::string> fontFamily;
  if (const JsonValue* family = present(json, "font_family")) fontFamily = family->toText();

  // With no swatch, the scheme comes from the seed or kDefaultSeedColor. With a swatch and
  // Material 3, it comes from the baseline seed, and the swatch only supplies shades in makeTheme.
  // With a swatch and use_material3 false, it is built from the swatch itself.
  ColorScheme scheme = !swatch       ? colorSchemeFromSeed(seed.value_or(kDefaultSeedColor), brightness)
                       : useMaterial3 ? colorSchemeFromSeed(kBaselineSeedColor, brightness)
                                      : colorSchemeFromSwatch(*swatch, brightness);
  return makeTheme(std::move(scheme), useMaterial3, std::move(fontFamily), swatch);
}

// Replaces the styles named in the object; each is decoded against the base theme's scheme.
void replaceTextStyles(TextTheme& textTheme, const JsonValue::Object& object, const ColorRoles* roles) {
  for (const auto& [key, value] : object) {
    if (value.isNull()) continue;
    // Keys that are not style keys are skipped, and a named style replaces the base style whole
    // rather than merging with it.
    if (auto style = textThemeStyleFromKey(key)) textTheme[*style] = textStyleFromJson(roles, value);
  }
}

}  // namespace

std::string_view themeColorKey(ThemeColor color) { return kThemeColorKeys[size_t(color)]; }

Theme makeTheme(ColorScheme scheme, bool useMaterial3, std::optional<std::string> fontFamily,
                const MaterialSwatch* swatch) {
  // Light themes take shades 100, 700 and 50 from this swatch; dark themes use greys and black
  // instead.
  const MaterialSwatch& primarySwatch = swatch ? *swatch : *materialSwatch("blue");
  const bool isDark = scheme.brightness() == Brightness::Dark;
  const Color surface = scheme[ColorRole::Surface];
  const Color onSurface = scheme[ColorRole::OnSurface];
  // Bars and headers are primary-coloured in light themes and surface-coloured in dark ones.
  const Color primarySurface = isDark ? surface : scheme[ColorRole::Primary];
  const Color secondary = scheme[ColorRole::Secondary];

  Theme t;
  t.brightness = scheme.brightness();
  t.useMaterial3 = useMaterial3;
  t.fontFamily = fontFamily;
  auto set = [&](ThemeColor c, Color value) { t.colors[size_t(c)] = value; };
  set(ThemeColor::Primary, primarySurface);
  set(ThemeColor::PrimaryLight, isDark ? shade("grey", 500) : *primarySwatch.shade(100));
  set(ThemeColor::PrimaryDark, isDark ? kBlack : *primarySwatch.shade(700));
  set(ThemeColor::SecondaryHeader, isDark ? shade("grey", 700) : *primarySwatch.shade(50));
  set(ThemeColor::Canvas, surface);
  set(ThemeColor::ScaffoldBackground, surface);
  set(ThemeColor::Card, surface);
  set(ThemeColor::DialogBackground, surface);
  set(ThemeColor::Divider, scheme[ColorRole::Outline].withOpacity(0.12));
  set(ThemeColor::Indicator, secondary == primarySurface ? kWhite : secondary);
  set(ThemeColor::Shadow, kBlack);
  set(ThemeColor::Focus, (isDark ? kWhite : kBlack).withOpacity(0.12));
  set(ThemeColor::Hover, (isDark ? kWhite : kBlack).withOpacity(0.04));
  set(ThemeColor::Splash, Color::fromArgb(isDark ? 0x40CCCCCC : 0x66C8C8C8));
  set(ThemeColor::Highlight, Color::fromArgb(isDark ? 0x40CCCCCC : 0x66BCBCBC));
  set(ThemeColor::UnselectedWidget, plain(isDark ? "white70" : "black54"));
  set(ThemeColor::Disabled, plain(isDark ? "white38" : "black38"));
  set(ThemeColor::Hint, isDark ? plain("white60") : kBlack.withOpacity(0.6));

  TextTheme scale = material3TypeScale();
  // The family is set before colouring, and both text themes below start from this one scale.
  if (fontFamily) scale = scale.withFontFamily(*fontFamily);
  t.textTheme = scale.withColor(onSurface);
  // Text on the primary surface: light text on a dark primary, dark text on a light one.
  bool primaryIsDark = estimateBrightnessForColor(primarySurface) == Brightness::Dark;
  // The light and dark text colours swap between schemes. For example, a light scheme with a dark
  // primary gets its surface colour as primary text.
  Color lightText = isDark ? onSurface : surface;
  Color darkText = isDark ? surface : onSurface;
  t.primaryTextTheme = scale.withColor(primaryIsDark ? lightText : darkText);

  t.colorScheme = std::move(scheme);
  return t;
}

Theme themeFromJson(const JsonValue& json, Brightness brightness, const Theme* parent) {
  // A JSON null is accepted and adds no overrides; arrays, strings and numbers throw.
  if (!json.isNull() && !json.isObject()) throw JsonTypeError("theme: an object was expected");

  // With a parent, color_scheme_seed, primary_swatch, use_material3 and font_family are not read;
  // the parent's scheme and type scale are kept.
  const Theme base = parent ? *parent : baseThemeFromJson(json, brightness);
  // Colour texts in the theme may name roles of the base's scheme.
  const ColorRoles* roles = &base.colorScheme;
  Theme result = base;
  // The overlay style is never inherited; only this JSON's system_overlay_style sets it.
  result.systemOverlayStyle.reset();

  if (const JsonValue* density = present(json, "visual_density"))
    result.visualDensity = parseVisualDensity(density->toText());
  if (const JsonValue* transitions = present(json, "page_transitions"))
    result.pageTransitions = parsePageTransitions(*transitions);

  // Role names are not resolved inside the scheme itself.
  if (const auto* overrides = objectAt(json, "color_scheme")) {
    // Only names of classic colour roles are applied; other names are skipped. A value that
    // decodes to no colour leaves the role as it was.
    for (const auto& [key, value] : *overrides) {
      auto role = colorRoleFromName(key);
      if (!role || !isClassicColorRole(*role)) continue;
      if (auto color = colorFromJson(nullptr, value)) result.colorScheme.set(*role, *color);
    }
  }

  // Text styles and theme colours resolve role names against the base scheme. A "primary" here is
  // therefore the base's primary even when color_scheme above replaced it.
  if (const auto* styles = objectAt(json, "text_theme")) replaceTextStyles(result.textTheme, *styles, roles);
  if (const auto* styles = objectAt(json, "primary_text_theme"))
    replaceTextStyles(result.primaryTextTheme, *styles, roles);

  // Each present key replaces that one colour; absent keys keep the base's value.
  for (size_t i = 0; i < kThemeColorCount; ++i)
    if (auto color = colorFromJson(roles, json.get(kThemeColorKeys[i]))) result.colors[i] = *color;

  // Each component is decoded with the base's component of the same name as its starting point,
  // and is stored only when decoding yields one.
  for (const ComponentThemeTable& table : componentThemeTables())
    if (auto component = decodeComponentTheme(table, json, base.components.find(table.name), roles))
      result.components.set(table.name, std::move(*component));

  // Unlike the steps above, the overlay is decoded against the overridden scheme in result.
  if (const JsonValue* overlay = present(json, "system_overlay_style"))
    result.systemOverlayStyle = overlayStyleFromJson(&result.colorScheme, *overlay, brightness);
  return result;
}

Theme themeFromJsonText(std::string_view text, Brightness brightness, const Theme* parent) {
  return themeFromJson(parseJsonValue(text), brightness, parent);
}

Theme parseTheme(const Control& control, std::string_view name, Brightness brightness, const Theme* parent) {
  std::optional<JsonValue> json = attrJson(control, name);
  // An absent attribute is passed on as a null JsonValue, which themeFromJson treats as having no
  // overrides.
  return themeFromJson(json ? *json : JsonValue(), brightness, parent);
}

CupertinoTheme cupertinoThemeFrom(const Theme& theme) {
  const ColorScheme& scheme = theme.colorScheme;
  CupertinoTheme c;
  c.brightness = theme.brightness;
  c.primaryColor = scheme[ColorRole::Primary];
  c.primaryContrastingColor = scheme[ColorRole::OnPrimary];
  c.barBackgroundColor = scheme[ColorRole::Background];
  c.scaffoldBackgroundColor = theme.color(ThemeColor::ScaffoldBackground);
  // Styles are copied from the finished theme, so the font family and text_theme overrides carry
  // over.
  c.textStyle = theme.textTheme[TextThemeStyle::BodyLarge];
  c.navTitleTextStyle = theme.textTheme[TextThemeStyle::TitleMedium];
  // The title keeps TitleMedium's size and weight; only its colour is replaced after the copy.
  c.navTitleTextStyle.color = scheme[ColorRole::OnBackground];
  return c;
}

CupertinoTheme parseCupertinoTheme(const Control& control, std::string_view name, Brightness brightness) {
  return cupertinoThemeFrom(parseTheme(control, name, brightness));
}

}  // namespace dorvo
