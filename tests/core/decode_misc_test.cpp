/*
 * Checks a group of small decoders: lenient number and boolean reading, mouse cursor names, and
 * responsive numbers chosen by breakpoint width. It also covers locales, system overlay styles,
 * image enums, and string and byte helpers.
 */
#include <gtest/gtest.h>

#include "core/decode/decode_error.h"
#include "core/decode/image_enums.h"
#include "core/decode/locale.h"
#include "core/decode/mouse_cursor.h"
#include "core/decode/numbers.h"
#include "core/decode/overlay_style.h"
#include "core/decode/responsive.h"
#include "core/decode/strings.h"

using namespace dorvo;

namespace {

JsonValue json(const char* text) { return parseJsonValue(text); }

Control withAttrs(std::vector<AttrMap::Entry> attrs) {
  return Control("_1", "page", "responsiverow", std::nullopt, {}, AttrMap(std::move(attrs)));
}

// Returns the message of the DecodeError thrown by getBreakpointNumber, or an empty string when
// the lookup succeeds.
std::string errorOf(const ResponsiveNumber& n, double width) {
  try {
    getBreakpointNumber(n, width);
  } catch (const DecodeError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(DecodeNumbers, LenientScalars) {
  // Numbers and numeric strings, even with spaces around them, are read; other strings, empty
  // strings, booleans and null give the fallback.
  EXPECT_EQ(parseDouble(json("2.5")), 2.5);
  EXPECT_EQ(parseDouble(json("3")), 3.0);
  EXPECT_EQ(parseDouble(json("\" 4.5 \"")), 4.5);
  EXPECT_EQ(parseDouble(json("\"abc\""), 7), 7);
  EXPECT_EQ(parseDouble(json("\"\""), 7), 7);
  EXPECT_EQ(parseDouble(json("true"), 7), 7);
  EXPECT_EQ(parseDouble(JsonValue::null(), 7), 7);
  EXPECT_EQ(parseInt(json("5")), 5);
  EXPECT_EQ(parseInt(json("\"12\"")), 12);
  EXPECT_EQ(parseInt(json("5.0")), 0);  // a real is not an integer
  EXPECT_EQ(parseInt(json("null"), 9), 9);
  // Only a case-insensitive "true" reads as true. Any other string is false even with a true
  // fallback, while null keeps the fallback.
  EXPECT_TRUE(parseBool(json("\"TRUE\"")));
  EXPECT_FALSE(parseBool(json("\"yes\""), true));
  EXPECT_TRUE(parseBool(json("null"), true));
  EXPECT_FALSE(parseBool(json("false"), true));
}

TEST(DecodeMouseCursor, ExactNamesOnly) {
  // Names must match exactly. An unknown one gives Defer unless another fallback is passed, and an
  // absent name gives the fallback.
  EXPECT_EQ(parseMouseCursor("click"), MouseCursor::Click);
  EXPECT_EQ(parseMouseCursor("resizeUpLeftDownRight"), MouseCursor::ResizeUpLeftDownRight);
  EXPECT_EQ(parseMouseCursor("Click"), MouseCursor::Defer);  // letter case matters
  EXPECT_EQ(parseMouseCursor("none", MouseCursor::Basic), MouseCursor::None);
  EXPECT_EQ(parseMouseCursor(std::nullopt, MouseCursor::Basic), MouseCursor::Basic);
}

TEST(DecodeResponsive, ParseAndBreakpoints) {
  auto c = withAttrs({{"columns", R"({"md": 6})"},
                      {"spacing", "8"},
                      {"col", R"({"xs": 12, "md": 6, "lg": 4})"},
                      {"bad", R"({"huge": 1})"}});
  // The fallback 12 is stored under the "" key next to the explicit breakpoints. md applies at
  // widths 768 and 800 but not 700, where the "" entry gives 12.
  auto columns = parseResponsiveNumber(c, "columns", 12);
  EXPECT_EQ(columns, (ResponsiveNumber{{"md", 6}, {"", 12}}));
  EXPECT_EQ(getBreakpointNumber(columns, 700), 12);
  EXPECT_EQ(getBreakpointNumber(columns, 800), 6);
  EXPECT_EQ(getBreakpointNumber(columns, 768), 6);
  // A plain number becomes a single "" entry, and a missing attribute becomes the fallback under
  // that key.
  EXPECT_EQ(parseResponsiveNumber(c, "spacing", 10), (ResponsiveNumber{{"", 8}}));
  EXPECT_EQ(parseResponsiveNumber(c, "runSpacing", 10), (ResponsiveNumber{{"", 10}}));
  // At width 992, lg applies and overrides md and xs, giving 4.
  EXPECT_EQ(getBreakpointNumber(parseResponsiveNumber(c, "col", 12), 992), 4);
  // An unknown breakpoint name throws on lookup. With no "" entry and no applicable breakpoint,
  // the message shows the width and the values as reals.
  EXPECT_EQ(errorOf(parseResponsiveNumber(c, "bad", 12), 500), "Unknown breakpoint: huge");
  EXPECT_EQ(errorOf(responsiveNumberFromJson(json(R"({"md": 6})")), 700),
            "Responsive number not found for width=700.0: {\"md\":6.0}");
  // The widest applicable breakpoint wins, wherever it stands.
  EXPECT_EQ(getBreakpointNumber(responsiveNumberFromJson(json(R"({"sm": 1, "xs": 2})")), 600), 1);
}

TEST(DecodeLocale, LocaleAndConfiguration) {
  // An empty country code decodes as no country, and a missing language code as "und".
  EXPECT_EQ(localeFromJSON(json(R"({"language_code": "de", "country_code": "", "script_code": "Latn"})")),
            (Locale{"de", std::nullopt, "Latn"}));
  EXPECT_EQ(localeFromJSON(json("{}")).languageCode, "und");
  // An empty supported list is replaced by a single en-US locale, and without current_locale the
  // locale stays unset.
  auto config = localeConfigurationFromJSON(json(R"({"supported_locales": []})"));
  EXPECT_EQ(config.supportedLocales, (std::vector<Locale>{{"en", "US", std::nullopt}}));
  EXPECT_EQ(config.locale, std::nullopt);
  auto withCurrent = localeConfigurationFromJSON(
      json(R"({"supported_locales": [{"language_code": "fr"}], "current_locale": {"language_code": "fr"}})"));
  EXPECT_EQ(withCurrent.supportedLocales.size(), 1u);
  EXPECT_EQ(withCurrent.locale->languageCode, "fr");
}

TEST(DecodeOverlayStyle, BrightnessDefaults) {
  // Brightness names need the "Brightness." prefix; the bare "dark" gives the fallback.
  EXPECT_EQ(parseBrightness("Brightness.dark", std::nullopt), Brightness::Dark);
  EXPECT_EQ(parseBrightness("dark", Brightness::Light), Brightness::Light);
  auto s = overlayStyleFromJson(
      nullptr, json(R"({"status_bar_color": "red", "status_bar_icon_brightness": "Brightness.light"})"),
      Brightness::Light);
  // With Light as the default, the status bar brightness takes it and the navigation bar icon
  // brightness comes out Dark. With no default, the icon brightness stays unset.
  EXPECT_EQ(s.statusBarColor->argb, 0xFFF44336u);
  EXPECT_EQ(s.statusBarBrightness, Brightness::Light);
  EXPECT_EQ(s.statusBarIconBrightness, Brightness::Light);
  EXPECT_EQ(s.systemNavigationBarIconBrightness, Brightness::Dark);
  EXPECT_EQ(overlayStyleFromJson(nullptr, json("{}"), std::nullopt).statusBarIconBrightness, std::nullopt);
}

TEST(DecodeImageEnums, NamesAndDefaults) {
  // Enum names match in any case. A missing fit gives nullopt, a missing repeat gives NoRepeat,
  // and an unknown quality gives Low.
  auto c = withAttrs({{"fit", "FITWIDTH"}, {"repeat", "repeatx"}, {"blend", "srcATop"}, {"quality", "bogus"}});
  EXPECT_EQ(parseBoxFit(c, "fit"), BoxFit::FitWidth);
  EXPECT_EQ(parseBoxFit(c, "missing"), std::nullopt);
  EXPECT_EQ(parseImageRepeat(c, "repeat"), ImageRepeat::RepeatX);
  EXPECT_EQ(parseImageRepeat(c, "missing"), ImageRepeat::NoRepeat);
  EXPECT_EQ(parseBlendMode(c, "blend"), BlendMode::SrcATop);
  EXPECT_EQ(parseFilterQuality(c, "quality"), FilterQuality::Low);
}

TEST(DecodeStrings, SmallHelpers) {
  // trim, trimStart and trimEnd drop a single slash at each end they handle, so "//a" keeps one.
  EXPECT_EQ(trim("/a/b/"), "a/b");
  EXPECT_EQ(trimStart("//a"), "/a");
  EXPECT_EQ(trimEnd("a"), "a");
  const std::string text = "<svg xmlns=\"x\">";
  const std::string pattern = "xmlns";
  auto bytes = [](const std::string& s) { return std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()); };
  // arrayIndexOf searches bytes: "xmlns" starts at offset 5, after "<svg ", and a pattern longer
  // than the text gives -1.
  EXPECT_EQ(arrayIndexOf(bytes(text), bytes(pattern)), 5);
  EXPECT_EQ(arrayIndexOf(bytes(pattern), bytes(text)), -1);
  // With no name given, parseStringList reads "allowedextensions" and gives nullopt when it is
  // absent.
  EXPECT_EQ(parseStringList(withAttrs({{"allowedextensions", R"(["png", "jpg"])"}})),
            (std::vector<std::string>{"png", "jpg"}));
  EXPECT_EQ(parseStringList(withAttrs({})), std::nullopt);
}
