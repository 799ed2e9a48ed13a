#pragma once
// A small JSON writer: compact output, keys in the order written, valid UTF-8 always
// (invalid input sequences become U+FFFD), and numbers written by `formatNumber`.
#include <string>
#include <string_view>

namespace dorvo {

// The protocol's number text: the shortest text that reads back as the same double,
// plain notation for 1e-6 <= |x| < 1e21 with ".0" on whole numbers (800.0),
// exponent notation otherwise (1e+21, 1.5e-7). Non-finite values give "Infinity",
// "-Infinity" or "NaN".
std::string formatNumber(double x);

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  JsonWriter& key(std::string_view k);
  JsonWriter& string(std::string_view s);
  JsonWriter& number(double x);  // non-finite numbers are written as null
  JsonWriter& integer(long long x);
  JsonWriter& boolean(bool b);
  JsonWriter& null();
  // Inserts already-encoded JSON as one value.
  JsonWriter& raw(std::string_view json);

  // Shorthands for `key(k).string(v)` etc.
  JsonWriter& field(std::string_view k, std::string_view v) { return key(k).string(v); }

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void separate();
  std::string out_;
  bool needComma_ = false;
};

// Appends `s` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view s);

}  // namespace dorvo
