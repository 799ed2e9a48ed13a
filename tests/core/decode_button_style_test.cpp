/*
 * Checks buttonStyleFromJSON. It decodes a JSON object into a ButtonStyle whose fields are
 * optional per-state properties, each answering resolve(states). Colour names are looked up
 * against a ColorScheme. When no state key matches, a ButtonStyleDefaults value from the caller is
 * used. parseButtonStyle reads the same JSON from a control's "style" attribute.
 */
#include <gtest/gtest.h>

#include "core/decode/button_style.h"
#include "core/decode/decode_error.h"
#include "core/theme/color_scheme.h"

using namespace dorvo;

namespace {

// kRed and kBlue are the values the names "red" and "blue" must decode to. kDefault must differ
// from both so a fallback is visible.
const Color kRed = Color::fromArgb(0xFFF44336), kBlue = Color::fromArgb(0xFF2196F3);
const Color kDefault = Color::fromArgb(0xFF123456), kOutline = Color::fromArgb(0xFF777777);

// Only primary and outline are set. Primary backs the "primary" role case, and outline is what a
// side without its own colour must take.
ColorScheme scheme() {
  ColorScheme s;
  s.set(ColorRole::Primary, Color::fromArgb(0xFF6750A4));
  s.set(ColorRole::Outline, kOutline);
  return s;
}

// Parses the text as JSON first and then decodes it against a fresh scheme, so a syntax error and
// a decoding error surface from different calls.
std::optional<ButtonStyle> decode(const char* json, const ButtonStyleDefaults& defaults = {}) {
  const ColorScheme s = scheme();
  return buttonStyleFromJSON(&s, parseJsonValue(json), defaults);
}

}  // namespace

TEST(DecodeButtonStyle, ColoursResolvePerStateWithCatchAllAndCallerDefault) {
  ButtonStyleDefaults defaults;
  defaults.backgroundColor = kDefault;
  struct Case {
    const char* json;
    WidgetStates states;
    std::optional<Color> expected;
  };
  // Resolution: a key matches if its state is active, and "" catches any state set.
  // "hovered,focused" matches either state. A plain string applies to all states. With no matching
  // key and no "", the value from the defaults is used, as in the fourth row.
  const Case cases[] = {
      {R"({"bgcolor": {"hovered": "red", "": "blue"}})", {WidgetState::Hovered}, kRed},
      {R"({"bgcolor": {"hovered": "red", "": "blue"}})", {}, kBlue},
      {R"({"bgcolor": {"pressed": "red"}})", {WidgetState::Pressed, WidgetState::Hovered}, kRed},
      {R"({"bgcolor": {"pressed": "red"}})", {WidgetState::Hovered}, kDefault},  // no entry: the caller's
      {R"({"bgcolor": "blue"})", {WidgetState::Disabled}, kBlue},
      {R"({"bgcolor": {"disabled": "red", "": "blue"}})", {WidgetState::Disabled, WidgetState::Pressed}, kRed},
      {R"({"bgcolor": {"hovered,focused": "red"}})", {WidgetState::Focused}, kRed},
      {R"({"bgcolor": {"": "primary"}})", {}, Color::fromArgb(0xFF6750A4)},  // theme roles
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto style = decode(c.json, defaults);
    ASSERT_TRUE(style && style->backgroundColor);
    EXPECT_EQ(style->backgroundColor->resolve(c.states), c.expected);
  }
}

// Only keys present in the JSON produce fields. JSON null gives no style at all, while a string or
// an array throws DecodeError.
TEST(DecodeButtonStyle, AbsentKeysStayUnsetAndNonObjectsThrow) {
  auto style = decode(R"({"color": "red"})");
  ASSERT_TRUE(style);
  EXPECT_TRUE(style->foregroundColor);
  EXPECT_FALSE(style->backgroundColor);
  EXPECT_FALSE(style->elevation);
  EXPECT_FALSE(style->padding);
  EXPECT_FALSE(style->side);
  EXPECT_FALSE(style->shape);
  EXPECT_FALSE(style->animationDurationMs);
  EXPECT_FALSE(decode("null"));
  EXPECT_THROW(decode(R"("red")"), DecodeError);
  EXPECT_THROW(decode("[1, 2]"), DecodeError);
}

TEST(DecodeButtonStyle, NumbersInsetsSidesAndShapes) {
  ButtonStyleDefaults defaults;
  defaults.elevation = 1;
  // Elevation accepts a number or numeric text ("2.5"). animation_duration is plain milliseconds.
  // Padding uses l, t, r and b keys, so it decodes to EdgeInsets{1, 2, 3, 4}.
  auto style = decode(R"({"elevation": {"hovered": 3, "": "2.5"}, "animation_duration": 300,
                          "padding": {"l": 1, "t": 2, "r": 3, "b": 4},
                          "side": {"w": 2}, "shape": {"pressed": {"type": "roundedRectangle", "radius": 6},
                                                      "": {"type": "stadium"}}})",
                      defaults);
  ASSERT_TRUE(style);
  EXPECT_EQ(style->elevation->resolve({WidgetState::Hovered}), 3.0);
  EXPECT_EQ(style->elevation->resolve({}), 2.5);
  EXPECT_EQ(style->animationDurationMs, 300);
  // One value of a kind whose JSON is an object applies to every state.
  EXPECT_EQ(style->padding->resolve({WidgetState::Pressed}), (EdgeInsets{1, 2, 3, 4}));
  const auto side = style->side->resolve({});
  ASSERT_TRUE(side);
  EXPECT_EQ(side->width, 2);
  EXPECT_EQ(side->color, kOutline);  // a side without a colour takes the outline colour
  EXPECT_EQ(style->shape->resolve({WidgetState::Pressed})->kind, OutlinedShapeKind::RoundedRectangle);
  EXPECT_EQ(style->shape->resolve({WidgetState::Pressed})->radius, BorderRadius::all(6));
  EXPECT_EQ(style->shape->resolve({})->kind, OutlinedShapeKind::Stadium);
  // An unreadable duration decodes to 0 rather than throwing.
  EXPECT_EQ(decode(R"({"animation_duration": "soon"})")->animationDurationMs, 0);
  // Here the padding object is keyed by state, and a bare number becomes equal insets on all four
  // sides.
  EXPECT_EQ(decode(R"({"padding": {"hovered": 4}})")->padding->resolve({WidgetState::Hovered}), EdgeInsets::all(4));
}

TEST(DecodeButtonStyle, ParseButtonStyleReadsTheStyleProperty) {
  const ColorScheme s = scheme();
  auto button = [](std::vector<AttrMap::Entry> attrs) {
    return Control("b", "page", "elevatedbutton", std::nullopt, {}, AttrMap(std::move(attrs)));
  };
  // A control without a style attribute gives no style, while style text that is not JSON throws.
  EXPECT_FALSE(parseButtonStyle(&s, button({})));
  auto style = parseButtonStyle(&s, button({{"style", R"({"color": {"": "red"}})"}}));
  ASSERT_TRUE(style);
  EXPECT_EQ(style->foregroundColor->resolve({}), kRed);
  EXPECT_ANY_THROW(parseButtonStyle(&s, button({{"style", "not json"}})));
}
