/*
 * Checks Control and its AttrMap of string attributes. A Control is built from two leading
 * strings, a type, an optional name, child ids and the attributes. Typed accessors lower-case the
 * requested name, then parse the stored text as bool, integer, double, time or date-time, falling
 * back to the caller's default or nullopt when the attribute is absent. Equality compares the
 * built data but ignores the mutable state map and removal callbacks, and copyWith gives a new
 * control whose state map no longer follows the original.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/model/control.h"

using namespace dorvo;

namespace {
// Every control here shares the same identity and type, so only the attributes differ between
// cases.
Control make(std::vector<AttrMap::Entry> attrs) {
  return Control("_1", "page", "column", std::nullopt, {"_2"}, AttrMap(std::move(attrs)));
}
}  // namespace

// Only a case-insensitive "true" reads as true. Any other present text, including "1" and "yes",
// reads as false. The default is used only when the attribute is missing.
TEST(ControlAccessors, BoolIsTrueOnlyForTrueInAnyCase) {
  EXPECT_TRUE(make({}).attrBool("visible", true));
  EXPECT_FALSE(make({{"visible", "False"}}).attrBool("visible", true));
  EXPECT_TRUE(make({{"visible", "TRUE"}}).attrBool("visible", false));
  EXPECT_FALSE(make({{"visible", "1"}}).attrBool("visible", true));
  EXPECT_FALSE(make({{"visible", "yes"}}).attrBool("visible", true));
}

TEST(ControlAccessors, NamesAreLowerCasedBeforeLookup) {
  auto c = make({{"autofocus", "true"}});
  EXPECT_TRUE(c.attrBool("autoFocus", false));
  EXPECT_EQ(c.attrString("AUTOFOCUS"), "true");
}

TEST(ControlAccessors, IntAndDoubleParsing) {
  struct Case { const char* text; std::optional<int64_t> asInt; std::optional<double> asDouble; };
  // attrInt accepts only plain integer text, so "3.0" and "1e3" fail it while attrDouble reads
  // them. Words and the empty string fail both.
  const Case cases[] = {
      {"3", 3, 3.0},          {"3.0", std::nullopt, 3.0}, {"true", std::nullopt, std::nullopt},
      {"-12", -12, -12.0},    {"1.5", std::nullopt, 1.5}, {"abc", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, 1000.0}, {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    auto control = make({{"v", c.text}});
    EXPECT_EQ(control.attrInt("v"), c.asInt) << c.text;
    EXPECT_EQ(control.attrDouble("v"), c.asDouble) << c.text;
  }
  // With a default, unreadable text falls back to it. "Inf" in either case parses to positive
  // infinity rather than the default.
  EXPECT_EQ(make({{"width", "abc"}}).attrDouble("width", 5), 5);
  EXPECT_TRUE(std::isinf(make({{"width", "Inf"}}).attrDouble("width", 5)));
  EXPECT_GT(make({{"width", "inf"}}).attrDouble("width", 5), 0);
  EXPECT_EQ(make({}).attrInt("expand", 7), 7);
}

TEST(ControlAccessors, TimeAndDateTime) {
  auto t = make({{"value", "12:05"}}).attrTime("value");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->hour, 12);
  EXPECT_EQ(t->minute, 5);
  EXPECT_FALSE(make({}).attrTime("value"));
  // Unlike the numeric accessors, a present but unreadable time throws FormatError instead of
  // giving nullopt.
  EXPECT_THROW(make({{"value", "noon"}}).attrTime("value"), FormatError);

  // The fraction ".250" is kept as microseconds, 250 × 1000 = 250000, and a trailing Z sets utc.
  auto d = make({{"value", "2024-03-05T10:20:30.250Z"}}).attrDateTime("value");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->year, 2024);
  EXPECT_EQ(d->month, 3);
  EXPECT_EQ(d->day, 5);
  EXPECT_EQ(d->hour, 10);
  EXPECT_EQ(d->second, 30);
  EXPECT_EQ(d->microsecond, 250000);
  EXPECT_TRUE(d->utc);
  // A space may stand for T, and seconds may be left out. The offset "+02:00" becomes 2 × 60 = 120
  // minutes.
  auto offset = make({{"value", "2024-03-05 10:20+02:00"}}).attrDateTime("value");
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->offsetMinutes, 120);
  EXPECT_EQ(make({{"value", "2024-03-05"}}).attrDateTime("value")->hour, 0);
  // A month of 13, a dangling T and slash separators are all rejected by throwing.
  for (const char* bad : {"yesterday", "2024-13-01", "2024-03-05T", "2024/03/05"})
    EXPECT_THROW(make({{"value", bad}}).attrDateTime("value"), FormatError) << bad;
}

// b differs from a only in state and removal callbacks, so equality must still hold. Changing an
// attribute value must break it.
TEST(ControlEquality, StateAndCallbacksDoNotCount) {
  auto a = make({{"x", "1"}});
  auto b = make({{"x", "1"}});
  b.state["open"] = true;
  b.removalCallbacks.push_back([] {});
  EXPECT_EQ(a, b);
  EXPECT_NE(a, make({{"x", "2"}}));
}

TEST(ControlCopyWith, KeepsAttrsNameAndStateWhenChildrenChange) {
  Control c("_1", "page", "column", std::string("content"), {"_2"}, AttrMap(std::vector<AttrMap::Entry>{{"spacing", "10"}}));
  c.state["k"] = 5;
  // A nullopt first argument keeps the attributes, and the vector replaces the child ids. The name
  // and state entries carry over.
  auto copy = c.copyWith(std::nullopt, std::vector<std::string>{"_3", "_4"});
  EXPECT_EQ(copy->attrs, c.attrs);
  EXPECT_EQ(copy->name, std::optional<std::string>("content"));
  EXPECT_EQ(copy->childIds, (std::vector<std::string>{"_3", "_4"}));
  EXPECT_EQ(std::any_cast<int>(copy->state.at("k")), 5);
  // Writing to the original after the copy must not show in the copy, so the two state maps are
  // not shared.
  c.state["later"] = 1;  // written into the older value after the copy
  EXPECT_EQ(copy->state.count("later"), 0u);
}

TEST(ControlAttrMap, LastDuplicateWinsAndEraseWorks) {
  // Three entries with "b" twice collapse to two keys, and the later "b" value wins.
  AttrMap m(std::vector<AttrMap::Entry>{{"b", "1"}, {"a", "2"}, {"b", "3"}});
  EXPECT_EQ(m.size(), 2u);
  EXPECT_EQ(*m.find("b"), "3");
  EXPECT_TRUE(m.erase("a"));
  // erase reports whether a key was actually removed, so a second erase of the same key returns
  // false.
  EXPECT_FALSE(m.erase("a"));
  m.set("c", "4");
  EXPECT_EQ(*m.find("c"), "4");
}

// The six listed types must count as non-visual, while an ordinary "text" control must not.
TEST(ControlNonVisual, OverlayTypes) {
  for (const char* t : {"banner", "clipboard", "filepicker", "hapticfeedback", "shakedetector", "snackbar"})
    EXPECT_TRUE(Control("x", "page", t, std::nullopt, {}, {}).isNonVisual()) << t;
  EXPECT_FALSE(Control("x", "page", "text", std::nullopt, {}, {}).isNonVisual());
}
