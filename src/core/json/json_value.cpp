/*
 * Converts simdjson's parsed DOM into owned JsonValue trees, writes them back out through
 * JsonWriter, and implements the checked accessors. Parsing uses a per-thread parser, and convert
 * copies every scalar, string and container out of its DOM, so the returned value does not depend
 * on the parser afterwards. Every object passes through withUniqueKeys, which is why find's first
 * match is the only one. The as* accessors check the kind and throw JsonTypeError naming both
 * kinds, while get, at and find fall back to the shared null.
 */
#include "core/json/json_value.h"

#include <simdjson.h>

#include <limits>
#include <unordered_map>

#include "core/json/json_writer.h"

namespace dorvo {
namespace {

const char* kindName(JsonValue::Kind k) {
  // Indexed by Kind, so this order must match the enum, which itself follows the alternatives of
  // data_ (kind() is data_.index()).
  static const char* const kNames[] = {"null", "boolean", "integer", "real", "string", "array", "object"};
  return kNames[size_t(k)];
}

[[noreturn]] void wrongKind(JsonValue::Kind actual, const char* wanted) {
  throw JsonTypeError(std::string("Expected a JSON ") + wanted + ", got " + kindName(actual));
}

// Keeps the first position of a duplicated key and the last value, as a map built by
// inserting the members in order would.
JsonValue::Object withUniqueKeys(JsonValue::Object members) {
  JsonValue::Object out;
  // Reserving every member up front means out never reallocates, so the string_views held in index
  // keep pointing at live keys.
  out.reserve(members.size());
  std::unordered_map<std::string_view, size_t> index;
  // Small objects scan out linearly; above eight members a hash index from key to position avoids
  // quadratic work.
  bool useIndex = members.size() > 8;
  for (auto& m : members) {
    JsonValue::Member* existing = nullptr;
    if (useIndex) {
      auto it = index.find(m.first);
      if (it != index.end()) existing = &out[it->second];
    } else {
      for (auto& o : out)
        if (o.first == m.first) existing = &o;
    }
    // Example: a:1, b:2, a:3 gives a:3, b:2.
    if (existing) {
      existing->second = std::move(m.second);
      continue;
    }
    out.push_back(std::move(m));
    if (useIndex) index.emplace(out.back().first, out.size() - 1);
  }
  return out;
}

JsonValue convert(simdjson::dom::element e) {
  using T = simdjson::dom::element_type;
  switch (e.type()) {
    case T::NULL_VALUE:
      return JsonValue();
    case T::BOOL:
      return JsonValue(bool(e.get_bool()));
    case T::INT64:
      return JsonValue(int64_t(e.get_int64()));
    case T::UINT64: {
      uint64_t u = e.get_uint64();
      // Unsigned values up to INT64_MAX stay integers; larger ones such as 2^64-1 become reals and
      // may lose precision.
      if (u <= uint64_t(std::numeric_limits<int64_t>::max())) return JsonValue(int64_t(u));
      return JsonValue(double(u));
    }
    case T::DOUBLE:
      return JsonValue(double(e.get_double()));
    case T::STRING:
      return JsonValue(std::string_view(e.get_string()));
    case T::ARRAY: {
      JsonValue::Array items;
      for (auto item : simdjson::dom::array(e.get_array())) items.push_back(convert(item));
      return JsonValue(std::move(items));
    }
    case T::OBJECT: {
      JsonValue::Object members;
      for (auto field : simdjson::dom::object(e.get_object()))
        members.emplace_back(std::string(field.key), convert(field.value));
      return JsonValue(std::move(members));
    }
  }
  return JsonValue();
}

void write(JsonWriter& w, const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Null:
      w.null();
      return;
    case JsonValue::Kind::Bool:
      w.boolean(v.asBool());
      return;
    case JsonValue::Kind::Integer:
      w.integer(v.asInt());
      return;
    case JsonValue::Kind::Real:
      w.number(v.asDouble());
      return;
    case JsonValue::Kind::String:
      w.string(v.asString());
      return;
    case JsonValue::Kind::Array:
      w.beginArray();
      for (const auto& item : v.asArray()) write(w, item);
      w.endArray();
      return;
    case JsonValue::Kind::Object:
      w.beginObject();
      for (const auto& [key, value] : v.asObject()) {
        w.key(key);
        write(w, value);
      }
      w.endObject();
      return;
  }
}

}  // namespace

// Containers are held through shared_ptr to const, so copies of the value share one immutable
// vector.
JsonValue::JsonValue(Array items) : data_(std::make_shared<const Array>(std::move(items))) {}
JsonValue::JsonValue(Object members) : data_(std::make_shared<const Object>(withUniqueKeys(std::move(members)))) {}

const JsonValue& JsonValue::null() {
  static const JsonValue kNull;
  return kNull;
}

bool JsonValue::asBool() const {
  if (!isBool()) wrongKind(kind(), "boolean");
  return std::get<bool>(data_);
}

int64_t JsonValue::asInt() const {
  if (!isInteger()) wrongKind(kind(), "integer");
  return std::get<int64_t>(data_);
}

double JsonValue::asDouble() const {
  // Integers widen to double here; magnitudes above 2^53 can round.
  if (isInteger()) return double(std::get<int64_t>(data_));
  if (kind() != Kind::Real) wrongKind(kind(), "number");
  return std::get<double>(data_);
}

const std::string& JsonValue::asString() const {
  if (!isString()) wrongKind(kind(), "string");
  return std::get<std::string>(data_);
}

const JsonValue::Array& JsonValue::asArray() const {
  if (!isArray()) wrongKind(kind(), "array");
  return *std::get<std::shared_ptr<const Array>>(data_);
}

const JsonValue::Object& JsonValue::asObject() const {
  if (!isObject()) wrongKind(kind(), "object");
  return *std::get<std::shared_ptr<const Object>>(data_);
}

const JsonValue* JsonValue::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const auto& [k, v] : asObject())
    if (k == key) return &v;
  return nullptr;
}

const JsonValue& JsonValue::get(std::string_view key) const {
  const JsonValue* v = find(key);
  return v ? *v : null();
}

const JsonValue& JsonValue::at(size_t index) const {
  // Non-arrays and indexes past the end both yield the shared null.
  if (!isArray() || index >= asArray().size()) return null();
  return asArray()[index];
}

size_t JsonValue::size() const {
  if (isArray()) return asArray().size();
  if (isObject()) return asObject().size();
  return 0;
}

std::string JsonValue::toJson() const {
  JsonWriter w;
  write(w, *this);
  return w.take();
}

std::string JsonValue::toText() const { return isString() ? asString() : toJson(); }

bool operator==(const JsonValue& a, const JsonValue& b) {
  // Integer 1 and real 1.0 differ because their kinds differ. Containers compare element by
  // element, so member order matters: {a,b} and {b,a} are unequal. Scalars compare through the
  // variant, so a NaN real never equals itself.
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case JsonValue::Kind::Array:
      return a.asArray() == b.asArray();
    case JsonValue::Kind::Object:
      return a.asObject() == b.asObject();
    default:
      return a.data_ == b.data_;
  }
}

std::optional<JsonValue> tryParseJsonValue(std::string_view text, std::string* error) {
  // One parser per thread, reused across calls; convert copies everything out before the next
  // parse can overwrite its DOM.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  // The final true lets simdjson copy the text into a padded buffer, because a string_view carries
  // no padding of its own.
  auto code = parser.parse(text.data(), text.size(), true).get(root);
  if (code) {
    // error is written only on failure, and only when the caller passed one.
    if (error) *error = simdjson::error_message(code);
    return std::nullopt;
  }
  return convert(root);
}

JsonValue parseJsonValue(std::string_view text) {
  std::string error;
  auto value = tryParseJsonValue(text, &error);
  if (!value) throw JsonParseError("Invalid JSON: " + error);
  return std::move(*value);
}

}  // namespace dorvo
