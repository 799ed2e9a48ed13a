/*
 * Checks the JSON output helpers. formatNumber writes doubles with shortest round-trip digits,
 * always with a fraction or exponent. appendJsonString escapes text and replaces invalid UTF-8
 * with U+FFFD. JsonWriter's chained calls build compact text. Most outputs are also fed back to
 * tryParseJsonValue, so each must be valid JSON besides matching the expected text.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "core/json/json_value.h"
#include "core/json/json_writer.h"

using namespace dorvo;

namespace {

std::string jsonString(std::string_view s) {
  std::string out;
  appendJsonString(out, s);
  return out;
}

// Requires from_chars to consume the whole text, so trailing characters fail the check as well as
// a wrong value.
double readBack(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  EXPECT_EQ(ec, std::errc()) << text;
  EXPECT_EQ(end, text.data() + text.size()) << text;
  return v;
}

}  // namespace

// Plain notation covers magnitudes from 1e-6 up to below 1e21, with ".0" added to whole values.
// Outside that the exponent form is used, with an explicit + sign for large values.
// 9007199254740993 is not representable, so the literal is already 9007199254740992.
TEST(FormatNumber, PlainAndExponentForms) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1.0, "1.0"},
      {-1.0, "-1.0"},
      {800.0, "800.0"},
      {100000.0, "100000.0"},
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {123.456, "123.456"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e-6, "0.000001"},
      {1.5e-6, "0.0000015"},
      {9.99e-7, "9.99e-7"},
      {1.5e-7, "1.5e-7"},
      {-1.5e-7, "-1.5e-7"},
      {1e20, "100000000000000000000.0"},
      {1.5e20, "150000000000000000000.0"},
      {123456789012345680000.0, "123456789012345680000.0"},
      {1e21, "1e+21"},
      {-1e21, "-1e+21"},
      {1.25e21, "1.25e+21"},
      {-2.5e300, "-2.5e+300"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {9007199254740993.0, "9007199254740992.0"},
      {1920.5, "1920.5"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
}

TEST(FormatNumber, ReadsBackAsTheSameDouble) {
  // Random 64-bit patterns reach subnormals and extreme exponents; the fixed seed keeps the run
  // repeatable.
  std::mt19937_64 random(42);
  for (int i = 0; i < 20000; ++i) {
    double v;
    uint64_t bits = random();
    std::memcpy(&v, &bits, sizeof v);
    // Infinities and NaN print as words that from_chars and JSON cannot read back, so they are
    // skipped.
    if (!std::isfinite(v)) continue;
    const std::string text = formatNumber(v);
    EXPECT_EQ(readBack(text), v) << text;
    EXPECT_TRUE(tryParseJsonValue(text).has_value()) << text;
  }
  for (double v : {0.1, 2.0 / 3.0, 1e-6, 1e21, 123.0, 4.35, 1e-300, 6.02214076e23})
    EXPECT_EQ(readBack(formatNumber(v)), v);
}

TEST(JsonString, EscapesAndUtf8) {
  struct Case { std::string input; std::string json; };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"", R"("")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"/", R"("/")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\x7f", "\"\x7f\""},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
      // Invalid UTF-8 becomes U+FFFD, one per maximal ill-formed subsequence.
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},                           // truncated at the end
      {"\xE2\x82" "x", "\"\xEF\xBF\xBD" "x\""},               // truncated 3-byte sequence
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},           // overlong "/"
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // encoded surrogate
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // above U+10FFFF
      {"\x80" "a", "\"\xEF\xBF\xBD" "a\""},                   // lone continuation byte
  };
  for (const auto& c : cases) {
    const std::string json = jsonString(c.input);
    EXPECT_EQ(json, c.json) << c.json;
    EXPECT_TRUE(tryParseJsonValue(json).has_value()) << c.json;
  }
}

TEST(JsonString, ArbitraryBytesAlwaysGiveValidJson) {
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    // Lengths from 0 to 23 random bytes, seeded for repeatable runs.
    std::string bytes(random() % 24, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xFF);
    EXPECT_TRUE(tryParseJsonValue(jsonString(bytes)).has_value());
  }
}

// Infinity passed to number() comes out as null, unlike formatNumber's "Infinity". number(2)
// prints 2.0 while integer prints -42, raw text goes in unchanged, and no whitespace is added.
TEST(JsonWriter, CompactOutputInWriteOrder) {
  JsonWriter w;
  w.beginObject()
      .field("b", "x")
      .key("a").number(1.5)
      .key("n").number(std::numeric_limits<double>::infinity())
      .key("i").integer(-42)
      .key("t").boolean(true)
      .key("z").null()
      .key("list").beginArray().number(2).string("s").beginObject().endObject().beginArray().endArray().endArray()
      .key("raw").raw(R"({"k":[1]})")
      .endObject();
  EXPECT_EQ(w.text(), R"({"b":"x","a":1.5,"n":null,"i":-42,"t":true,"z":null,"list":[2.0,"s",{},[]],"raw":{"k":[1]}})");
  EXPECT_TRUE(tryParseJsonValue(w.text()).has_value());
}
