#pragma once
// An owned, immutable JSON value: null, boolean, number (integer or real), string, array,
// or object with its keys in document order. Arrays and objects are shared between copies,
// so copying a value is cheap. Parsing goes through simdjson (strict: valid UTF-8 only, no
// trailing data, depth at most 1024); simdjson itself stays inside json_value.cpp.
//
// Missing things read as null: `get` on a non-object or with an absent key, and `at` past the
// end, return a shared null value, so lookups chain (`v.get("a").get("b").isNull()`). Typed
// accessors (`asDouble`, `asString`, ...) throw JsonTypeError on the wrong kind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dorvo {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The text is not valid JSON.
struct JsonParseError : JsonError {
  using JsonError::JsonError;
};
// A value was read as a kind it is not.
struct JsonTypeError : JsonError {
  using JsonError::JsonError;
};

class JsonValue {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Array, Object };
  using Array = std::vector<JsonValue>;
  using Member = std::pair<std::string, JsonValue>;
  using Object = std::vector<Member>;  // document order, keys unique

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool b) : data_(b) {}
  JsonValue(int i) : data_(int64_t(i)) {}
  JsonValue(int64_t i) : data_(i) {}
  JsonValue(double d) : data_(d) {}
  JsonValue(const char* s) : data_(std::string(s)) {}
  JsonValue(std::string s) : data_(std::move(s)) {}
  JsonValue(std::string_view s) : data_(std::string(s)) {}
  JsonValue(Array items);
  // A later duplicate key replaces the earlier value and keeps the earlier position.
  JsonValue(Object members);

  static const JsonValue& null();

  Kind kind() const { return Kind(data_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isInteger() const { return kind() == Kind::Integer; }
  bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }
  bool isString() const { return kind() == Kind::String; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }

  bool asBool() const;
  int64_t asInt() const;    // integers only
  double asDouble() const;  // integers and reals
  const std::string& asString() const;
  const Array& asArray() const;
  const Object& asObject() const;

  // Object member or the null value; never throws.
  const JsonValue& get(std::string_view key) const;
  // Object member or nullptr.
  const JsonValue* find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // Array element or the null value; never throws.
  const JsonValue& at(size_t index) const;
  // Elements of an array or members of an object; 0 for other kinds.
  size_t size() const;

  // Compact JSON text (numbers in the protocol's number format).
  std::string toJson() const;
  // The value as text for lenient number parsing: a string as it stands, other values as JSON.
  std::string toText() const;

  friend bool operator==(const JsonValue& a, const JsonValue& b);

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<const Array>,
               std::shared_ptr<const Object>>
      data_;
};

// Parses one JSON text. Throws JsonParseError with the reason when the text is not valid JSON.
JsonValue parseJsonValue(std::string_view text);
// The same without throwing: nullopt and `error` set when the text is not valid JSON.
std::optional<JsonValue> tryParseJsonValue(std::string_view text, std::string* error = nullptr);

}  // namespace dorvo
