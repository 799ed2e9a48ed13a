/*
 * Checks getMaterialStateProperty, which turns either one JSON value or an object keyed by widget
 * states into a per-state lookup. Each entry goes through a converter, and an optional fallback
 * covers states with no entry.
 */
#include <gtest/gtest.h>

#include "core/decode/material_state.h"

using namespace dorvo;

namespace {

// Converts each entry to its string, except "none", which becomes no value, and passes the
// fallback through.
std::optional<MaterialStateFromJSON<std::string>> textStates(const char* json,
                                                             std::optional<std::string> fallback = std::nullopt) {
  return getMaterialStateProperty<std::string>(
      parseJsonValue(json),
      [](const JsonValue& v) -> std::optional<std::string> {
        if (v.asString() == "none") return std::nullopt;  // an entry that converts to nothing
        return v.asString();
      },
      fallback);
}

}  // namespace

TEST(DecodeMaterialState, ResolvesByPrecedenceThenCatchAllThenDefault) {
  auto s = textStates(R"({"hovered": "h", "pressed": "p", "selected": "s", "disabled": "d", "": "all"})");
  ASSERT_TRUE(s);
  struct Case {
    WidgetStates states;
    const char* expected;
  };
  // Disabled beats selected, selected beats pressed, and pressed beats hovered; a state with no
  // entry, such as focused, falls to the "" entry.
  const Case cases[] = {
      {{}, "all"},
      {{WidgetState::Hovered}, "h"},
      {{WidgetState::Hovered, WidgetState::Pressed}, "p"},  // pressing with a mouse also hovers
      {{WidgetState::Pressed, WidgetState::Selected}, "s"},
      {{WidgetState::Disabled, WidgetState::Selected, WidgetState::Hovered}, "d"},
      {{WidgetState::Focused}, "all"},
  };
  for (const auto& c : cases) EXPECT_EQ(s->resolve(c.states), c.expected);
}

TEST(DecodeMaterialState, KeysAreSplitTrimmedAndLowerCased) {
  // The first key names two states after trimming and lower-casing. The later "hovered" entry
  // replaces its value, leaving two states in all.
  auto s = textStates(R"({" HOVERED, Focused ": "x", "hovered": "later"})", "dflt");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->resolve({WidgetState::Hovered}), "later");  // later entries overwrite
  EXPECT_EQ(s->resolve({WidgetState::Focused}), "x");
  EXPECT_EQ(s->resolve({}), "dflt");  // no "" entry: the default
  EXPECT_EQ(s->states.size(), 2u);
}

TEST(DecodeMaterialState, PlainValueAppliesToAllStatesAndNothingStaysNothing) {
  auto plain = textStates(R"("red")");
  EXPECT_EQ(plain->resolve({WidgetState::Pressed}), "red");
  EXPECT_EQ(plain->resolve({}), "red");
  auto withNone = textStates(R"({"hovered": "none", "": "all"})", "dflt");
  // An entry that converts to nothing stays nothing for its state rather than falling back to the
  // default.
  EXPECT_EQ(withNone->resolve({WidgetState::Hovered}), std::nullopt);
  EXPECT_FALSE(textStates("null"));
  // Splitting keeps the empty piece between two adjacent commas.
  EXPECT_EQ(materialStateKeys("a,,b"), (std::vector<std::string>{"a", "", "b"}));
}
