/*
 * Checks how paint and gradient settings read from JSON become Paint and gradient values, and
 * which colour a gradient gives at a point. Controls carry their paint as a raw JSON string
 * attribute, which parsePaint decodes. paintFromJSON and paintGradientFromJSON take already parsed
 * JSON, and every call here passes nullptr as the first argument. Cases are kept in tables and
 * compared as whole values, with SCOPED_TRACE naming the failing input. Bad input is checked by
 * the exception type it throws: DecodeError for a wrong shape, JsonParseError for text that cannot
 * be parsed, and JsonTypeError for a wrong JSON type.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/decode/decode_error.h"
#include "core/drawing/paint.h"
#include "core/model/app_state.h"

using namespace dorvo;

namespace {

JsonValue json(const char* text) { return parseJsonValue(text); }

// A control of the tree (as the store holds it).
ControlPtr ctl(std::string id, std::string parentId, std::string type, std::vector<std::string> childIds = {},
               std::vector<AttrMap::Entry> attrs = {}, std::optional<std::string> name = std::nullopt) {
  // The constructor takes the name before the child ids, while this helper takes it last, so most
  // calls can leave it out.
  return std::make_shared<Control>(std::move(id), std::move(parentId), std::move(type), std::move(name),
                                   std::move(childIds), AttrMap(std::move(attrs)));
}
// These match what "red" and "blue" decode to in the cases below; kBlack is the default paint
// colour.
constexpr Color kBlack = Color::fromArgb(0xFF000000), kRed = Color::fromArgb(0xFFF44336),
                kBlue = Color::fromArgb(0xFF2196F3);

// The paint goes in unparsed, so parsePaint's own JSON parsing and shape checks are what get
// tested.
ControlPtr shapeWithPaint(const char* paint) { return ctl("s", "c", "line", {}, {{"paint", paint}}); }

}  // namespace

TEST(DrawingPaint, DefaultsAndFallbacks) {
  struct Case {
    const char* json;
    Paint expected;
  };
  Paint stroked;
  stroked.style = PaintStyle::Stroke;
  stroked.strokeWidth = 3;
  stroked.strokeCap = StrokeCap::Round;
  stroked.strokeJoin = StrokeJoin::Bevel;
  stroked.strokeMiterLimit = 2;
  stroked.color = kRed;
  stroked.antiAlias = false;
  stroked.blendMode = BlendMode::Multiply;
  stroked.dashPattern = std::vector<double>{10, 5};
  Paint unmatched;  // unknown names fall back, bad colours give black
  // Names match regardless of case ("STROKE", "Bevel"), and a number given as a string ("5") is
  // accepted in the dash pattern.
  const Case cases[] = {
      {"{}", Paint{}},
      {R"({"color": "red", "style": "STROKE", "stroke_width": 3, "stroke_cap": "round", "stroke_join": "Bevel",
           "stroke_miter_limit": 2, "anti_alias": false, "blend_mode": "MULTIPLY", "stroke_dash_pattern": [10, "5"]})",
       stroked},
      {R"({"color": "nocolor", "style": "outline", "stroke_cap": "x", "stroke_join": "y", "blend_mode": "z"})", unmatched},
      {R"({"color": "#zz0000"})", unmatched},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(paintFromJSON(nullptr, json(c.json)), c.expected);
  }
  // These defaults are what the unmatched case falls back to.
  const Paint defaults;
  EXPECT_EQ(defaults.color, kBlack);
  EXPECT_EQ(defaults.strokeMiterLimit, 4);
  EXPECT_EQ(defaults.strokeWidth, 0);
  EXPECT_TRUE(defaults.antiAlias);
  EXPECT_EQ(defaults.blendMode, BlendMode::SrcOver);
}

TEST(DrawingPaint, EveryBlendModeName) {
  const char* names[] = {"clear", "src", "dst", "srcOver", "dstOver", "srcIn", "dstIn", "srcOut", "dstOut", "srcATop",
                         "dstATop", "xor", "plus", "modulate", "screen", "overlay", "darken", "lighten", "colorDodge",
                         "colorBurn", "hardLight", "softLight", "difference", "exclusion", "multiply", "hue",
                         "saturation", "color", "luminosity"};
  // 29 is the length of names. BlendMode(i) relies on the enum listing modes in the same order as
  // names.
  for (int i = 0; i < 29; ++i) {
    // Lowercasing the name checks that matching ignores case, for example "srcOver" sent as
    // "srcover".
    const std::string paint = std::string(R"({"blend_mode": ")") + toLowerAscii(names[i]) + "\"}";
    EXPECT_EQ(paintFromJSON(nullptr, json(paint.c_str())).blendMode, BlendMode(i)) << names[i];
  }
}

TEST(DrawingPaint, ParsePaintOfAShape) {
  // A shape with no paint attribute gets the default Paint rather than an error.
  EXPECT_EQ(parsePaint(nullptr, *ctl("s", "c", "line")), Paint{});
  EXPECT_EQ(parsePaint(nullptr, *shapeWithPaint(R"({"color":"blue"})")).color, kBlue);
  // Valid JSON that is an array instead of an object is a DecodeError, while unparsable text
  // surfaces as JsonParseError.
  EXPECT_THROW(parsePaint(nullptr, *shapeWithPaint("[1, 2]")), DecodeError);
  EXPECT_THROW(parsePaint(nullptr, *shapeWithPaint("not json")), JsonParseError);
  EXPECT_EQ(parsePaintStrokeDashPattern(*shapeWithPaint(R"({"stroke_dash_pattern": [4, 2, 1]})")),
            (std::vector<double>{4, 2, 1}));
  // An empty paint object and a missing paint attribute both give no dash pattern.
  EXPECT_EQ(parsePaintStrokeDashPattern(*shapeWithPaint("{}")), std::nullopt);
  EXPECT_EQ(parsePaintStrokeDashPattern(*ctl("s", "c", "line")), std::nullopt);
}

TEST(DrawingPaint, OffsetsAsListsOrObjects) {
  EXPECT_EQ(offsetFromJson(json("[3, 4]")), (Offset{3, 4}));
  // A list uses only its first two numbers and ignores any extra ones.
  EXPECT_EQ(offsetFromJson(json("[3, 4, 5]")), (Offset{3, 4}));
  EXPECT_EQ(offsetFromJson(json(R"({"x": 3, "y": "4"})")), (Offset{3, 4}));
  EXPECT_EQ(offsetFromJson(json("null")), std::nullopt);
  // One number is too few for an offset and throws DecodeError, while a bare number that is not a
  // list or object throws JsonTypeError.
  EXPECT_THROW(offsetFromJson(json("[3]")), DecodeError);
  EXPECT_THROW(offsetFromJson(json("7")), JsonTypeError);
}

TEST(DrawingPaint, GradientsInCanvasCoordinates) {
  auto linear = paintGradientFromJSON(nullptr, json(R"({"type": "linear", "begin": [0, 0], "end": {"x": 100, "y": 0},
      "colors": ["red", "blue"], "color_stops": [0.25, 0.75], "tile_mode": "mirror"})"));
  ASSERT_TRUE(linear);
  EXPECT_EQ(linear->begin, (Offset{0, 0}));
  EXPECT_EQ(linear->end, (Offset{100, 0}));
  EXPECT_EQ(linear->stops, (std::vector<double>{0.25, 0.75}));
  EXPECT_EQ(linear->tileMode, TileMode::Mirror);
  auto radial = paintGradientFromJSON(nullptr, json(R"({"type": "radial", "center": [50, 50], "radius": 20,
      "focal": [40, 50], "focal_radius": 2, "colors": ["red", "blue"]})"));
  ASSERT_TRUE(radial);
  EXPECT_EQ(radial->focal, (Offset{40, 50}));
  EXPECT_EQ(radial->focalRadius, 2);
  // Without start_angle, end_angle or rotation, a sweep covers a full turn from 0 to 2π and has no
  // transform.
  auto sweep = paintGradientFromJSON(nullptr, json(R"({"type": "sweep", "center": [10, 10], "colors": ["red", "blue"]})"));
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->startAngle, 0);
  EXPECT_NEAR(sweep->endAngle, 2 * M_PI, 1e-12);
  EXPECT_EQ(sweep->transform, std::nullopt);

  // An unknown type gives no gradient instead of throwing. Missing end, center or colors, or an
  // unreadable colour, throws DecodeError.
  EXPECT_EQ(paintGradientFromJSON(nullptr, json(R"({"type": "conic", "center": [0, 0]})")), std::nullopt);
  EXPECT_THROW(paintGradientFromJSON(nullptr, json(R"({"type": "linear", "begin": [0, 0]})")), DecodeError);
  EXPECT_THROW(paintGradientFromJSON(nullptr, json(R"({"type": "radial"})")), DecodeError);
  EXPECT_THROW(paintGradientFromJSON(nullptr, json(R"({"type": "linear", "begin": [0, 0], "end": [1, 0],
      "colors": ["nocolor"]})")), DecodeError);
}

// The colour at points of each gradient kind and tile mode.
TEST(DrawingPaint, GradientColoursAtPoints) {
  // The optional is dereferenced because every case below uses a known gradient type.
  auto gradient = [](const char* text) { return *paintGradientFromJSON(nullptr, json(text)); };
  const Color none = Color::fromArgb(0);
  struct Case {
    const char* gradient;
    Offset at;
    Color expected;
  };
  const char* linear = R"({"type": "linear", "begin": [0, 0], "end": [100, 0], "colors": ["red", "blue"]})";
  const char* repeated = R"({"type": "linear", "begin": [0, 0], "end": [100, 0], "colors": ["red", "blue"], "tile_mode": "repeated"})";
  const char* mirror = R"({"type": "linear", "begin": [0, 0], "end": [100, 0], "colors": ["red", "blue"], "tile_mode": "mirror"})";
  const char* decal = R"({"type": "linear", "begin": [0, 0], "end": [100, 0], "colors": ["red", "blue"], "tile_mode": "decal"})";
  const char* radial = R"({"type": "radial", "center": [50, 50], "radius": 50, "colors": ["red", "blue"]})";
  const char* focal = R"({"type": "radial", "center": [50, 50], "radius": 50, "focal": [20, 50], "colors": ["red", "blue"]})";
  const char* sweep = R"({"type": "sweep", "center": [50, 50], "colors": ["red", "blue"], "start_angle": 0, "end_angle": 3.14159265358979})";
  const char* turned = R"({"type": "sweep", "center": [50, 50], "colors": ["red", "blue"], "start_angle": 0, "end_angle": 3.14159265358979, "rotation": 1.5707963267949})";
  const Color middle = Color::fromArgb(0xFF8B6D95);  // halfway from red to blue
  // Traced with begin 0 and end 100: x 50 gives t 0.5. Repeated at 250 gives t 2.5, which wraps to
  // 0.5; at 300 it wraps to 0, which is red. Mirror at 300 is t 3, an odd period that runs
  // reversed, giving blue. Decal is transparent just outside 0..100 but not at 100. The radial
  // point (75, 50) is 25 from the centre, giving 25/50. Sweep (60, 60) lies at angle π/4 of the
  // 0..π range, so t is 0.25.
  const Case cases[] = {
      {linear, {0, 7}, kRed},      {linear, {100, 7}, kBlue},    {linear, {50, 7}, middle},
      {linear, {150, 0}, kBlue},   {linear, {-30, 0}, kRed},     {repeated, {300, 0}, kRed},
      {repeated, {250, 0}, middle}, {mirror, {300, 0}, kBlue},   {mirror, {200, 0}, kRed},
      {decal, {100.5, 0}, none},   {decal, {100, 0}, kBlue},     {decal, {-0.5, 0}, none},
      {radial, {50, 50}, kRed},    {radial, {100, 50}, kBlue},   {radial, {50, 0}, kBlue},
      {radial, {75, 50}, middle},  {focal, {20, 50}, kRed},      {focal, {100, 50}, kBlue},
      {sweep, {60, 50.0001}, kRed}, {sweep, {60, 60}, Color::fromArgb(0xFFBF5865)},
      {turned, {40, 60}, Color::fromArgb(0xFFBF5865)},  // (60, 60) turned a quarter clockwise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.gradient) + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    // Comparing hex strings makes a failure print readable colours instead of raw values.
    EXPECT_EQ(canvasGradientColorAt(gradient(c.gradient), c.at).toHex(), c.expected.toHex());
  }
}
