/*
 * Checks the geometry decoders against JSON text and control attributes: alignments, axis and clip
 * enums, edge insets, borders, radii, outlined shapes, offsets, scale and rotation. Each test
 * builds a JsonValue or a Control whose attributes hold JSON or plain names, then calls a decoder.
 * It compares the result with an expected value or exception type. JsonTypeError marks a value of
 * the wrong kind, and JsonParseError marks text that is not JSON at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/decode/alignment.h"
#include "core/decode/axis_alignment.h"
#include "core/decode/border.h"
#include "core/decode/clip_behavior.h"
#include "core/decode/edge_insets.h"
#include "core/decode/shape.h"
#include "core/decode/transform.h"

using namespace dorvo;

namespace {

// Wraps the given attributes in a container control; only the attribute map matters to the
// decoders tested here.
Control withAttrs(std::vector<AttrMap::Entry> attrs) {
  return Control("_1", "page", "container", std::nullopt, {}, AttrMap(std::move(attrs)));
}

JsonValue json(const char* text) { return parseJsonValue(text); }

}  // namespace

TEST(DecodeGeometry, Alignment) {
  // String numbers such as "0.5" are read as numbers, and an empty object yields the centre
  // alignment. Null or a bare number is a type error.
  EXPECT_EQ(alignmentFromJson(json(R"({"x": -1, "y": "0.5"})")), (Alignment{-1, 0.5}));
  EXPECT_EQ(alignmentFromJson(json("{}")), Alignment::center());
  EXPECT_THROW(alignmentFromJson(json("null")), JsonTypeError);
  EXPECT_THROW(alignmentFromJson(json("3")), JsonTypeError);
  // The "bad" attribute holds text that is not JSON, so reading it throws a parse error, whereas
  // an absent attribute gives nullopt.
  auto c = withAttrs({{"alignment", R"({"x": 1, "y": 1})"}, {"bad", "{x"}});
  EXPECT_EQ(parseAlignment(c, "alignment"), Alignment::bottomRight());
  EXPECT_EQ(parseAlignment(c, "missing"), std::nullopt);
  EXPECT_THROW(parseAlignment(c, "bad"), JsonParseError);
  // The rect is left, top, width, height, so bottom right is 10 + 100 = 110 across and 20 + 50 =
  // 70 down.
  EXPECT_EQ(Alignment::bottomRight().pointIn({10, 20, 100, 50}), (Offset{110, 70}));
}

TEST(DecodeGeometry, AxisAlignmentsByNameAnyCase) {
  // Names match whatever their letter case; an unknown name such as "bogus" gives the default
  // passed in rather than an error.
  auto c = withAttrs(
      {{"alignment", "SPACEBETWEEN"}, {"cross", "Stretch"}, {"wrap", "bogus"}, {"tabalignment", "startOffset"}});
  EXPECT_EQ(parseMainAxisAlignment(c, "alignment", MainAxisAlignment::Start), MainAxisAlignment::SpaceBetween);
  EXPECT_EQ(parseMainAxisAlignment(c, "missing", MainAxisAlignment::End), MainAxisAlignment::End);
  EXPECT_EQ(parseCrossAxisAlignment(c, "cross", CrossAxisAlignment::Start), CrossAxisAlignment::Stretch);
  EXPECT_EQ(parseWrapCrossAlignment(c, "wrap", WrapCrossAlignment::Center), WrapCrossAlignment::Center);
  // Without a name, parseWrapAlignment reads the "alignment" attribute, here SPACEBETWEEN, and
  // falls back to Start when it is absent.
  EXPECT_EQ(parseWrapAlignment(c), WrapAlignment::SpaceBetween);
  EXPECT_EQ(parseWrapAlignment(withAttrs({})), WrapAlignment::Start);
  // With nullopt as the name, the "tabalignment" attribute is read, and its camel-case value still
  // matches.
  EXPECT_EQ(parseTabAlignment(c, std::nullopt), TabAlignment::StartOffset);
  EXPECT_EQ(parseClipBehavior(withAttrs({{"clip", "hardedge"}}), "clip"), ClipBehavior::HardEdge);
  EXPECT_EQ(parseClipBehavior(withAttrs({{"clip", "x"}}), "clip", ClipBehavior::AntiAlias), ClipBehavior::AntiAlias);
  EXPECT_EQ(parseBoxShape(withAttrs({{"shape", "CIRCLE"}}), "shape"), BoxShape::Circle);
  // An unknown shape name decodes as Rectangle rather than failing.
  EXPECT_EQ(parseBoxShape(withAttrs({{"shape", "oval"}}), "shape"), BoxShape::Rectangle);
}

TEST(DecodeGeometry, EdgeInsets) {
  struct Case {
    const char* json;
    std::optional<EdgeInsets> expected;
  };
  // A bare number sets all four sides. In an object the keys are l, t, r, b, missing ones are 0,
  // and string values are read as numbers. A top-level string, though, is a type error.
  const Case cases[] = {
      {"10", EdgeInsets::all(10)},
      {"2.5", EdgeInsets::all(2.5)},
      {R"({"l": 5})", EdgeInsets{5, 0, 0, 0}},
      {R"({"l": 1, "t": 2, "r": 3, "b": "4"})", EdgeInsets{1, 2, 3, 4}},
      {"null", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(edgeInsetsFromJson(json(c.json)), c.expected) << c.json;
  EXPECT_THROW(edgeInsetsFromJson(json("\"10\"")), JsonTypeError);
  // Directional insets keep l and r as start and end; resolve(true) mirrors them, so start 1 lands
  // on the right.
  auto d = edgeInsetsDirectionalFromJson(json(R"({"l": 1, "r": 3})"));
  EXPECT_EQ(d->resolve(false), (EdgeInsets{1, 0, 3, 0}));
  EXPECT_EQ(d->resolve(true), (EdgeInsets{3, 0, 1, 0}));
  // parseEdgeInsetsDirectional reads "padding" when no name is given, and parseEdgeInsets reads
  // the named attribute.
  EXPECT_EQ(parseEdgeInsetsDirectional(withAttrs({{"padding", "4"}}))->start, 4);
  EXPECT_EQ(parseEdgeInsets(withAttrs({{"margin", "7"}}), "margin"), EdgeInsets::all(7));
}

TEST(DecodeGeometry, BorderSides) {
  const Color black = Color::fromArgb(0xFF000000), red = Color::fromArgb(0xFFF44336);
  struct Case {
    const char* json;
    std::optional<Color> defaultColor;
    std::optional<BorderSide> expected;
  };
  // Width defaults to 1 and colour to black. An unknown colour name takes defaultColor when one is
  // passed, and an unreadable width also falls back to 1.
  const Case cases[] = {
      {R"({"w": 2})", std::nullopt, BorderSide{black, 2}},
      {R"({"c": "red"})", std::nullopt, BorderSide{red, 1}},
      {R"({"c": "nosuchcolor"})", std::nullopt, BorderSide{black, 1}},
      {R"({"c": "nosuchcolor", "w": 3})", red, BorderSide{red, 3}},
      {R"({"c": null, "w": "x"})", red, BorderSide{black, 1}},  // missing colour is black, not the default
      {"null", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(borderSideFromJSON(nullptr, json(c.json), c.defaultColor), c.expected) << c.json;
  EXPECT_THROW(borderSideFromJSON(nullptr, json("2")), JsonTypeError);

  // Sides absent from the object decode as BorderSide::none().
  auto border = borderFromJSON(nullptr, json(R"({"t": {"w": 2}, "l": {"c": "red"}})"));
  ASSERT_TRUE(border);
  EXPECT_EQ(border->top, (BorderSide{black, 2}));
  EXPECT_EQ(border->left, (BorderSide{red, 1}));
  EXPECT_EQ(border->right, BorderSide::none());
  EXPECT_TRUE(border->bottom.isNone());
  EXPECT_EQ(parseBorder(nullptr, withAttrs({})), std::nullopt);
}

TEST(DecodeGeometry, StateDependentBorderSide) {
  // A plain side object applies to every state, so the hovered lookup still finds width 3.
  auto single = parseMaterialStateBorderSide(nullptr, withAttrs({{"borderside", R"({"w": 3})"}}));
  ASSERT_TRUE(single);
  EXPECT_EQ(single->resolve({WidgetState::Hovered})->width, 3);
  auto states = parseMaterialStateBorderSide(nullptr, withAttrs({{"borderside", R"({"selected": {"w": 2}})"}}));
  EXPECT_EQ(states->resolve({WidgetState::Selected})->width, 2);
  EXPECT_EQ(states->resolve({}), BorderSide::none());  // no entry: the empty side
}

TEST(DecodeGeometry, BorderRadiusAndShapes) {
  // An object names corners such as tl and br; the order of BorderRadius{1, 0, 0, 4} puts top-left
  // first and bottom-right last. parseRadius reads "cursorradius" by default.
  EXPECT_EQ(borderRadiusFromJSON(json("8")), BorderRadius::all(8));
  EXPECT_EQ(borderRadiusFromJSON(json(R"({"tl": 1, "br": 4})")), (BorderRadius{1, 0, 0, 4}));
  EXPECT_EQ(parseRadius(withAttrs({{"cursorradius", "2.5"}})), 2.5);
  EXPECT_EQ(parseRadius(withAttrs({})), std::nullopt);

  struct Case {
    const char* json;
    std::optional<OutlinedShape> expected;
  };
  // Only rounded and continuous rectangles carry the decoded radius; stadium drops the radius
  // given. An unknown, absent or null type yields nullopt.
  const Case cases[] = {
      {R"({"type": "roundedRectangle", "radius": 12})",
       OutlinedShape{OutlinedShapeKind::RoundedRectangle, BorderRadius::all(12)}},
      {R"({"type": "beveledRectangle"})", OutlinedShape{OutlinedShapeKind::BeveledRectangle, {}}},
      {R"({"type": "continuousRectangle", "radius": {"tl": 3}})",
       OutlinedShape{OutlinedShapeKind::ContinuousRectangle, {3, 0, 0, 0}}},
      {R"({"type": "stadium", "radius": 12})", OutlinedShape{OutlinedShapeKind::Stadium, {}}},
      {R"({"type": "circle"})", OutlinedShape{OutlinedShapeKind::Circle, {}}},
      {R"({"type": "star"})", std::nullopt},
      {R"({})", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(outlinedBorderFromJSON(json(c.json)), c.expected) << c.json;
}

TEST(DecodeGeometry, OffsetsScaleAndRotation) {
  // Arrays use their first two numbers, and fewer than two is a type error; an object's missing y
  // is 0.
  EXPECT_EQ(offsetFromJSON(json("[3, 4, 5]")), (Offset{3, 4}));
  EXPECT_EQ(offsetFromJSON(json(R"({"x": 0.5})")), (Offset{0.5, 0}));
  EXPECT_THROW(offsetFromJSON(json("[3]")), JsonTypeError);
  // The list may mix array and object forms, and the attribute read by default is "points".
  EXPECT_EQ(parseOffsetList(withAttrs({{"points", R"([[1, 2], {"x": 3, "y": 4}])"}})),
            (std::vector<Offset>{{1, 2}, {3, 4}}));

  // A bare number sets the uniform scale with a centred alignment; scale_x alone leaves the
  // uniform and y scales unset.
  EXPECT_EQ(scaleFromJSON(json("2")), (ScaleDetails{2.0, std::nullopt, std::nullopt, Alignment::center()}));
  EXPECT_EQ(scaleFromJSON(json(R"({"scale_x": 0.5, "alignment": {"x": -1, "y": -1}})")),
            (ScaleDetails{std::nullopt, 0.5, std::nullopt, Alignment::topLeft()}));
  EXPECT_EQ(parseScale(withAttrs({})), std::nullopt);

  // A bare number is the angle about the centre; parseRotate reads the "rotate" attribute.
  EXPECT_EQ(rotateFromJSON(json("1.5")), (RotationDetails{1.5, Alignment::center()}));
  EXPECT_EQ(parseRotate(withAttrs({{"rotate", R"({"angle": 0.25, "alignment": {"x": 1, "y": 1}})"}})),
            (RotationDetails{0.25, Alignment::bottomRight()}));
}
