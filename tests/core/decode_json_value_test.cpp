/*
 * Checks the JSON value type and its parser: object key order, typed access, lenient lookup of
 * missing members, and rejection of malformed text. It also covers duplicate keys, the split
 * between integers and reals, and serialisation back to text.
 */
#include <gtest/gtest.h>

#include "core/json/json_value.h"

using namespace dorvo;

TEST(DecodeJsonValue, ParsesEveryKindAndKeepsKeyOrder) {
  auto v = parseJsonValue(R"({"z": 1, "a": [true, null, 2.5, "x"], "m": {"k": -7}})");
  ASSERT_TRUE(v.isObject());
  std::vector<std::string> keys;
  for (const auto& [k, _] : v.asObject()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
  // Integer literals are integers; 2.5 is not, though asDouble reads it.
  EXPECT_TRUE(v.get("z").isInteger());
  EXPECT_EQ(v.get("z").asInt(), 1);
  const auto& a = v.get("a");
  EXPECT_EQ(a.size(), 4u);
  EXPECT_TRUE(a.at(0).asBool());
  EXPECT_TRUE(a.at(1).isNull());
  EXPECT_FALSE(a.at(2).isInteger());
  EXPECT_DOUBLE_EQ(a.at(2).asDouble(), 2.5);
  EXPECT_EQ(a.at(3).asString(), "x");
  EXPECT_EQ(v.get("m").get("k").asInt(), -7);
}

TEST(DecodeJsonValue, MissingThingsReadAsNull) {
  auto v = parseJsonValue(R"({"a": 1})");
  // get on a missing key or on a non-object, and at past the end, return null values rather than
  // throwing; find instead returns nullptr.
  EXPECT_TRUE(v.get("b").isNull());
  EXPECT_TRUE(v.get("a").get("x").isNull());
  EXPECT_TRUE(v.at(3).isNull());
  EXPECT_EQ(v.find("b"), nullptr);
  EXPECT_TRUE(v.contains("a"));
}

TEST(DecodeJsonValue, WrongKindThrowsTypeError) {
  auto v = parseJsonValue(R"({"s": "text", "r": 1.5})");
  EXPECT_THROW(v.get("s").asDouble(), JsonTypeError);
  EXPECT_THROW(v.get("r").asInt(), JsonTypeError);  // reals are not integers
  EXPECT_THROW(v.asArray(), JsonTypeError);
  EXPECT_THROW(v.get("missing").asString(), JsonTypeError);
}

TEST(DecodeJsonValue, RejectsInvalidJson) {
  // Covers empty text, unterminated and trailing-comma structures, a bare word, trailing text, and
  // an exponent too large for a double. It also covers a lone surrogate escape, a byte that is not
  // valid UTF-8, and a truncated literal. Each must also fail tryParseJsonValue with a non-empty
  // message.
  const char* bad[] = {"", "{", "red", "[1,]", "{\"a\":1} x", "1e400", "\"\\ud800\"", "\"\xff\"", "nul"};
  for (const char* text : bad) {
    EXPECT_THROW(parseJsonValue(text), JsonParseError) << text;
    std::string error;
    EXPECT_FALSE(tryParseJsonValue(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(DecodeJsonValue, DuplicateKeyKeepsFirstPositionAndLastValue) {
  auto v = parseJsonValue(R"({"a": 1, "b": 2, "a": 3})");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v.asObject()[0].first, "a");
  EXPECT_EQ(v.get("a").asInt(), 3);
}

TEST(DecodeJsonValue, LargeUnsignedBecomesRealAndTextRoundTrips) {
  // The largest unsigned 64-bit value does not fit a signed integer and becomes a real, while the
  // largest signed one stays an integer.
  EXPECT_FALSE(parseJsonValue("18446744073709551615").isInteger());
  EXPECT_TRUE(parseJsonValue("9223372036854775807").isInteger());
  auto v = parseJsonValue(R"({"b":[1,2.0,"s\n",null,false],"a":{}})");
  // toJson is compact, keeps key order and writes reals with a decimal point, so 2.0 stays 2.0 and
  // reparses equal. toText of a string gives its contents without quotes.
  EXPECT_EQ(v.toJson(), R"({"b":[1,2.0,"s\n",null,false],"a":{}})");
  EXPECT_EQ(parseJsonValue(v.toJson()), v);
  EXPECT_EQ(JsonValue("plain").toText(), "plain");
  EXPECT_EQ(JsonValue(5.0).toText(), "5.0");
}
