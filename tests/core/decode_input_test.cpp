// The decoding of field-like controls: the input decoration's border rules per state, its fill
// and texts, the keyboard type, capitalisation and input filter settings.
#include <gtest/gtest.h>

#include "core/decode/input_decoration.h"
#include "core/decode/text_input.h"
#include "core/json/json_value.h"

using namespace dorvo;

namespace {

// Builds a textfield control holding only the given attributes.
Control withAttrs(std::vector<AttrMap::Entry> attrs) {
  return Control("f", "page", "textfield", std::nullopt, {}, AttrMap(std::move(attrs)));
}

const Color kRed = Color::fromArgb(0xFFFF0000);
const Color kBlue = Color::fromArgb(0xFF0000FF);

// One row of the parameterised table: the attributes, the expected border kind, and the expected
// sides in the enabled and focused states.
struct BorderCase {
  const char* name;
  std::vector<AttrMap::Entry> attrs;
  InputBorderKind kind;
  InputBorderSide enabled, focused;
};

class InputBorderTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(InputBorderTest, DecodesTheSidesOfEachState) {
  const InputDecoration d = parseInputDecoration(withAttrs(GetParam().attrs), nullptr);
  EXPECT_EQ(d.kind, GetParam().kind);
  EXPECT_EQ(d.enabledSide, GetParam().enabled);
  EXPECT_EQ(d.focusedSide, GetParam().focused);
}

// A default-constructed side stands for the theme's own side, as opposed to none(), which draws no
// side.
const InputBorderSide kTheme{};
const InputBorderSide kNone = InputBorderSide::none();
InputBorderSide given(Color c, double w) { return InputBorderSide::given({c, w}); }

// With only a colour, the enabled side is 1 wide and the focused side 2 wide. A border width of 0
// wins over any focused width, and the None kind drops sides even when a colour is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputBorderTest,
    ::testing::Values(
        BorderCase{"Default", {}, InputBorderKind::Outline, kTheme, kTheme},
        BorderCase{"UnknownKindIsOutline", {{"border", "dotted"}}, InputBorderKind::Outline, kTheme, kTheme},
        BorderCase{"ColourGivesBothSides", {{"bordercolor", "#ff0000"}}, InputBorderKind::Outline, given(kRed, 1), given(kRed, 2)},
        BorderCase{"WidthZeroRemovesBothEvenWithFocusedWidth",
                   {{"borderwidth", "0"}, {"focusedborderwidth", "3"}}, InputBorderKind::Outline, kNone, kNone},
        BorderCase{"FocusedOverrides",
                   {{"bordercolor", "#ff0000"}, {"borderwidth", "2"}, {"focusedbordercolor", "#0000ff"}, {"focusedborderwidth", "4"}},
                   InputBorderKind::Outline, given(kRed, 2), given(kBlue, 4)},
        BorderCase{"FocusedAloneKeepsTheEnabledThemeSide", {{"focusedbordercolor", "#0000ff"}}, InputBorderKind::Outline,
                   kTheme, given(kBlue, 2)},
        BorderCase{"UnderlineKeepsItsEnabledLookAndColoursTheFocusedOne",
                   {{"border", "UNDERLINE"}, {"bordercolor", "#ff0000"}}, InputBorderKind::Underline, kTheme, given(kRed, 2)},
        BorderCase{"NoneHasNoSides", {{"border", "none"}, {"bordercolor", "#ff0000"}}, InputBorderKind::None, kNone, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputDecorationTest, RadiusAndFill) {
  // The radius defaults to 4 on every corner. The underline kind keeps it only on the two top
  // corners, following the tl, tr, bl, br order of BorderRadius.
  EXPECT_EQ(parseInputDecoration(withAttrs({}), nullptr).radius, BorderRadius::all(4));
  EXPECT_EQ(parseInputDecoration(withAttrs({{"borderradius", "10"}}), nullptr).radius, BorderRadius::all(10));
  EXPECT_EQ(parseInputDecoration(withAttrs({{"border", "underline"}}), nullptr).radius, (BorderRadius{4, 4, 0, 0}));

  struct FillCase {
    std::vector<AttrMap::Entry> attrs;
    std::optional<Color> unfocused, focused;
  };
  // fill(focused) gives nullopt unless filled is true. fillcolor takes precedence over bgcolor and
  // then also serves the focused state, so focusedbgcolor is ignored.
  const FillCase cases[] = {
      {{{"bgcolor", "#ff0000"}}, std::nullopt, std::nullopt},  // not filled
      {{{"filled", "true"}, {"bgcolor", "#ff0000"}}, kRed, kRed},
      {{{"filled", "true"}, {"bgcolor", "#ff0000"}, {"focusedbgcolor", "#0000ff"}}, kRed, kBlue},
      {{{"filled", "true"}, {"fillcolor", "#0000ff"}, {"focusedbgcolor", "#ff0000"}}, kBlue, kBlue},
      {{{"filled", "true"}}, std::nullopt, std::nullopt},  // the theme's fill
  };
  for (const auto& c : cases) {
    const InputDecoration d = parseInputDecoration(withAttrs(c.attrs), nullptr);
    EXPECT_EQ(d.fill(false), c.unfocused);
    EXPECT_EQ(d.fill(true), c.focused);
  }
}

TEST(InputDecorationTest, TextsStylesAndIcons) {
  // An icon name that does not resolve leaves the icon unset instead of throwing, while a style
  // attribute that is not JSON throws, as the last check shows.
  const InputDecoration d = parseInputDecoration(
      withAttrs({{"label", "Name"}, {"hinttext", "Your name"}, {"helpertext", "Required"}, {"errortext", "Too short"},
                 {"prefixtext", "@"}, {"suffixtext", ".com"}, {"labelstyle", R"({"size": 20})"},
                 {"prefixicon", "person"}, {"suffixicon", "nosuchicon_zz"}, {"contentpadding", "8"}, {"dense", "true"}}),
      nullptr);
  EXPECT_EQ(d.label, "Name");
  EXPECT_EQ(d.hintText, "Your name");
  EXPECT_EQ(d.helperText, "Required");
  EXPECT_EQ(d.errorText, "Too short");
  EXPECT_EQ(d.prefixText, "@");
  EXPECT_EQ(d.suffixText, ".com");
  ASSERT_TRUE(d.labelStyle);
  EXPECT_EQ(d.labelStyle->fontSize, 20);
  EXPECT_TRUE(d.prefixIcon);
  EXPECT_FALSE(d.suffixIcon);
  EXPECT_EQ(d.contentPadding, EdgeInsets::all(8));
  EXPECT_EQ(d.dense, true);
  EXPECT_THROW(parseInputDecoration(withAttrs({{"hintstyle", "{"}}), nullptr), JsonParseError);
}

TEST(TextInputSettingsTest, KeyboardTypesAndCapitalisation) {
  // Keyboard type names match in any case, and an unknown or absent name gives Text; an unknown
  // capitalisation gives None.
  EXPECT_EQ(parseTextInputType("EMAIL"), TextInputType::Email);
  EXPECT_EQ(parseTextInputType("visiblePassword"), TextInputType::VisiblePassword);
  EXPECT_EQ(parseTextInputType("keyboard"), TextInputType::Text);
  EXPECT_EQ(parseTextInputType(std::nullopt), TextInputType::Text);
  EXPECT_EQ(parseTextCapitalization(withAttrs({{"capitalization", "Words"}})), TextCapitalization::Words);
  EXPECT_EQ(parseTextCapitalization(withAttrs({{"capitalization", "sentences"}})), TextCapitalization::Sentences);
  EXPECT_EQ(parseTextCapitalization(withAttrs({{"capitalization", "x"}})), TextCapitalization::None);
}

TEST(TextInputSettingsTest, InputFilter) {
  struct Case {
    std::optional<std::string> json;
    std::optional<InputFilter> filter;
  };
  // An absent attribute, null or an empty regex all give no filter. allow defaults to true and
  // replacement_string to empty, and allow also accepts the string "false".
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"null", std::nullopt},                          // no filter, not one that deletes everything
      {R"({"regex_string": ""})", std::nullopt},       // likewise
      {R"({"regex_string": "[0-9]"})", InputFilter{true, "[0-9]", ""}},
      {R"({"allow": "false", "regex_string": "a", "replacement_string": "b"})", InputFilter{false, "a", "b"}},
  };
  for (const auto& c : cases) {
    std::vector<AttrMap::Entry> attrs;
    // A case with no JSON leaves the attribute out altogether, unlike the "null" case.
    if (c.json) attrs.push_back({"inputfilter", *c.json});
    EXPECT_EQ(parseInputFilter(withAttrs(attrs)), c.filter) << c.json.value_or("(absent)");
  }
  EXPECT_THROW(parseInputFilter(withAttrs({{"inputfilter", "{"}})), JsonParseError);
}

}  // namespace
