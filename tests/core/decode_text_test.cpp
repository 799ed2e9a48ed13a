/*
 * Checks text style decoding, covering font weights, decorations, other members and merging, along
 * with text-related enums. It also checks how text spans are built from a control tree, including
 * which tap and hover handlers each span gets and what they send.
 */
#include <gtest/gtest.h>

#include "core/decode/text_span.h"
#include "core/decode/text_style_decoder.h"

using namespace dorvo;

namespace {

// Decodes a style from JSON text, passing nullptr as the first argument.
TextStyle style(const char* json) { return textStyleFromJson(nullptr, parseJsonValue(json)); }

ControlPtr control(std::string id, std::string type, std::vector<AttrMap::Entry> attrs) {
  return std::make_shared<Control>(std::move(id), "t", std::move(type), std::nullopt, std::vector<std::string>{},
                                   AttrMap(std::move(attrs)));
}

// Records one call of the event callback; the defaulted equality lets the test compare whole
// lists.
struct Sent {
  std::string id, event, data;
  friend bool operator==(const Sent&, const Sent&) = default;
};

}  // namespace

TEST(DecodeTextStyle, FontWeights) {
  struct Case {
    const char* name;
    std::optional<FontWeight> weight;
  };
  // Weight names match in any case; only normal, bold and the hundreds from w100 to w900 map to a
  // FontWeight.
  const Case cases[] = {{"normal", FontWeight::W400}, {"BOLD", FontWeight::W700}, {"w100", FontWeight::W100},
                        {"W900", FontWeight::W900},   {"w350", std::nullopt},     {"heavy", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(getFontWeight(c.name), c.weight) << c.name;

  auto w500 = style(R"({"weight": "w500"})");
  EXPECT_EQ(w500.fontWeight, FontWeight::W500);
  // A numbered weight also adds a wght font variation with its value, while "bold" adds none.
  // w350, which has no FontWeight, still sets the variation to 350.
  EXPECT_EQ(w500.fontVariations, (std::vector<FontVariation>{{"wght", 500}}));
  auto bold = style(R"({"weight": "bold"})");
  EXPECT_EQ(bold.fontWeight, FontWeight::Bold);
  EXPECT_EQ(bold.fontVariations, std::nullopt);
  auto w350 = style(R"({"weight": "w350"})");
  EXPECT_EQ(w350.fontWeight, std::nullopt);
  EXPECT_EQ(w350.fontVariations, (std::vector<FontVariation>{{"wght", 350}}));
}

TEST(DecodeTextStyle, Decorations) {
  // Decoration 5 yields underline and line-through without overline, and the style name matches in
  // any case.
  auto both =
      style(R"({"decoration": 5, "decoration_style": "WAVY", "decoration_color": "red", "decoration_thickness": 2})");
  ASSERT_TRUE(both.decoration);
  EXPECT_TRUE(both.decoration->underline());
  EXPECT_FALSE(both.decoration->overline());
  EXPECT_TRUE(both.decoration->lineThrough());
  EXPECT_EQ(both.decorationStyle, TextDecorationStyle::Wavy);
  EXPECT_EQ(both.decorationColor->argb, 0xFFF44336u);
  EXPECT_EQ(both.decorationThickness, 2);
  // Decoration 0 gives no decoration, and an unknown style name gives no style.
  auto none = style(R"({"decoration": 0, "decoration_style": "zigzag"})");
  EXPECT_EQ(none.decoration, std::nullopt);
  EXPECT_EQ(none.decorationStyle, std::nullopt);
}

TEST(DecodeTextStyle, OtherMembersAndMerge) {
  auto s = style(R"({"size": 20, "italic": true, "font_family": "Inter", "height": 1.5, "color": "blue",
      "bgcolor": "#10203040", "letter_spacing": "0.5", "shadow": {"blur_radius": 3}, "foreground": {"color": "red"}})");
  EXPECT_EQ(s.fontSize, 20);
  EXPECT_EQ(s.fontStyle, FontStyle::Italic);
  EXPECT_EQ(s.fontFamily, "Inter");
  EXPECT_EQ(s.height, 1.5);
  EXPECT_EQ(s.color->argb, 0xFF2196F3u);
  EXPECT_EQ(s.backgroundColor->argb, 0x10203040u);
  EXPECT_EQ(s.letterSpacing, 0.5);
  ASSERT_EQ(s.shadows->size(), 1u);
  EXPECT_EQ(s.foreground->get("color").asString(), "red");
  EXPECT_EQ(style(R"({"italic": false})"), TextStyle{});  // false leaves the style inherited
  EXPECT_EQ(style("{}"), TextStyle{});

  // merge keeps the receiver's members and overrides those set in the argument, so size 12 stays
  // while the colour becomes blue and w300 is added.
  auto merged = style(R"({"size": 12, "color": "red"})").merge(style(R"({"color": "blue", "weight": "w300"})"));
  EXPECT_EQ(merged.fontSize, 12);
  EXPECT_EQ(merged.color->argb, 0xFF2196F3u);
  EXPECT_EQ(merged.fontWeight, FontWeight::W300);
}

TEST(DecodeTextStyle, AttributeErrorsAndEnums) {
  // Text that is not JSON throws a parse error, and a list where an object is needed throws a type
  // error.
  auto c = control("_1", "text", {{"style", R"({"size": 9})"}, {"bad", "not json"}, {"list", "[1]"}});
  EXPECT_EQ(parseTextStyle(nullptr, *c, "style")->fontSize, 9);
  EXPECT_EQ(parseTextStyle(nullptr, *c, "missing"), std::nullopt);
  EXPECT_THROW(parseTextStyle(nullptr, *c, "bad"), JsonParseError);
  EXPECT_THROW(parseTextStyle(nullptr, *c, "list"), JsonTypeError);
  EXPECT_EQ(parseTextAlign("CENTER"), TextAlign::Center);
  // Names match in any case; an unknown align name gives the fallback, and an absent overflow
  // gives Clip.
  EXPECT_EQ(parseTextAlign("middle", TextAlign::Start), TextAlign::Start);
  EXPECT_EQ(parseTextOverflow("Ellipsis"), TextOverflow::Ellipsis);
  EXPECT_EQ(parseTextOverflow(std::nullopt), TextOverflow::Clip);
}

TEST(DecodeTextSpans, HandlersFollowPropertiesAndDisabling) {
  // Children that are not text spans are skipped, so the four children give three spans.
  ControlTreeViewModel tree{control("t", "text", {}), {}};
  tree.children.push_back(
      {control("link", "textspan", {{"text", "docs"}, {"url", "https://x"}, {"urltarget", "_blank"}}), {}});
  tree.children.push_back(
      {control("both", "textspan", {{"url", "https://y"}, {"onclick", "true"}, {"onenter", "true"}}), {}});
  tree.children.push_back({control("icon", "icon", {}), {}});  // not a span: skipped
  ControlTreeViewModel disabled{control("off", "textspan", {{"disabled", "true"}, {"onclick", "true"}}), {}};
  disabled.children.push_back({control("inner", "textspan", {{"onexit", "true"}, {"style", R"({"size": 8})"}}), {}});
  tree.children.push_back(disabled);

  std::vector<Sent> sent;
  std::vector<std::pair<std::string, std::optional<std::string>>> opened;
  // The first callback receives the control id, event name and data; the second receives the URL
  // and target to open.
  SpanCallbacks callbacks{
      [&](const std::string& id, const std::string& e, const std::string& d) {
        sent.push_back({id, e, d});
      },
      [&](const std::string& url, const std::optional<std::string>& target) { opened.emplace_back(url, target); }};
  auto spans = parseTextSpans(nullptr, tree, false, callbacks);
  ASSERT_EQ(spans.size(), 3u);

  // A span with a url gets the Click cursor and a tap handler, but no enter handler.
  const TextSpan& link = spans[0];
  EXPECT_EQ(link.text, "docs");
  EXPECT_EQ(link.cursor, MouseCursor::Click);
  ASSERT_TRUE(link.onTap);
  EXPECT_FALSE(link.onEnter);
  link.onTap();
  EXPECT_TRUE(sent.empty());  // a URL alone sends no event
  EXPECT_EQ(opened.back(), (std::pair<std::string, std::optional<std::string>>{"https://x", "_blank"}));

  // With both a url and onclick, a tap opens the URL and also sends a click event; onenter sends
  // enter.
  spans[1].onTap();
  EXPECT_EQ(opened.back().first, "https://y");
  spans[1].onEnter();
  EXPECT_EQ(sent, (std::vector<Sent>{{"both", "click", ""}, {"both", "enter", ""}}));

  // A disabled span gets no tap handler and the Defer cursor.
  const TextSpan& off = spans[2];
  EXPECT_FALSE(off.onTap);
  EXPECT_EQ(off.cursor, MouseCursor::Defer);
  ASSERT_EQ(off.children.size(), 1u);
  EXPECT_TRUE(off.children[0].onExit);  // a disabled span does not disable its children
  EXPECT_EQ(off.children[0].style->fontSize, 8);

  // With empty callbacks no tap handler is set, even where onclick is true. Passing true as the
  // third argument drops the link's handler as well.
  auto silent = parseTextSpans(nullptr, tree, false, SpanCallbacks{});
  EXPECT_FALSE(silent[1].onTap);
  EXPECT_FALSE(parseTextSpans(nullptr, tree, true, callbacks)[0].onTap);
}
