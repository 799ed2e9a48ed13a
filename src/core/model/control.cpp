/*
 * Parses attribute text into typed values and implements Control's members. The attr getters
 * lower-case the requested name, look it up exactly in attrs, and convert the text. Unparsable
 * integer or double text gives an empty result, so the fallback overloads return the fallback.
 * Malformed date or time text throws FormatError. copyWith builds a new shared Control that
 * carries over state and removalCallbacks, while equality compares identity, children and attrs
 * only.
 */
#include "core/model/control.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace dorvo {
namespace {

std::string_view trimAscii(std::string_view s) {
  // Only ASCII whitespace is trimmed; other characters are kept.
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // The size check comes first, so strings of different lengths are rejected without building
  // lower-case copies.
  return a.size() == b.size() && toLowerAscii(a) == toLowerAscii(b);
}

// Reads exactly `digits` decimal digits at `pos`.
bool readDigits(std::string_view s, size_t& pos, size_t digits, int& out) {
  // On failure, pos and out are left unchanged.
  if (pos + digits > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += digits;
  out = v;
  return true;
}

}  // namespace

std::string toLowerAscii(std::string_view text) {
  std::string out(text);
  for (auto& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Accepts an optional sign and an optional 0x prefix for hex. from_chars into an unsigned value
// refuses a second sign, so "--5" fails.
std::optional<int64_t> parseIntText(std::string_view text) {
  auto s = trimAscii(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  // Requiring size > 2 means a bare "0x" is read as decimal and fails at the 'x'.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // A negative value may reach 2^63, so "-9223372036854775808" gives INT64_MIN, while the same
  // digits without a sign give nullopt.
  const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                  : uint64_t(std::numeric_limits<int64_t>::max());
  if (magnitude > limit) return std::nullopt;
  if (negative) return magnitude == limit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
  return int64_t(magnitude);
}

std::optional<double> parseDoubleText(std::string_view text) {
  auto s = trimAscii(text);
  if (equalsIgnoreCase(s, "inf") || equalsIgnoreCase(s, "infinity") || equalsIgnoreCase(s, "+infinity"))
    return std::numeric_limits<double>::infinity();
  if (equalsIgnoreCase(s, "-infinity") || equalsIgnoreCase(s, "-inf")) return -std::numeric_limits<double>::infinity();
  if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
  // The '+' is stripped because from_chars does not accept a leading plus.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  // from_chars would also take "inf"/"nan" spellings handled above; refuse any other letters.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (end != s.data() + s.size()) return std::nullopt;
  // hugeExponent is true when an exponent has no minus after it. "1e400" gives infinity, "-1e400"
  // gives -infinity and "1e-400" gives 0.0.
  if (ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity, underflow as zero (as a decimal reader rounds).
    bool negative = s.front() == '-';
    auto e = s.find_first_of("eE");
    bool hugeExponent = e != std::string_view::npos && s.substr(e + 1).find('-') == std::string_view::npos;
    if (hugeExponent) return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return negative ? -0.0 : 0.0;
  }
  if (ec != std::errc()) return std::nullopt;
  return v;
}

// Accepts a sign, a 4–6 digit year or a compact 8-digit YYYYMMDD, and then an optional time. The
// time is introduced by 'T', 't' or a space and may carry a fraction and either 'Z' or an offset.
// Any mismatch throws FormatError carrying the untrimmed text.
DateTimeValue parseDateTimeText(std::string_view text) {
  auto s = trimAscii(text);
  // The lambda is declared to return DateTimeValue so it can be used in return statements, but it
  // always throws.
  auto fail = [&]() -> DateTimeValue { throw FormatError("Invalid date format " + std::string(text)); };
  DateTimeValue v;
  size_t pos = 0;
  bool negativeYear = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    negativeYear = s[pos] == '-';
    ++pos;
  }
  size_t yearDigits = 0;
  while (pos + yearDigits < s.size() && s[pos + yearDigits] >= '0' && s[pos + yearDigits] <= '9') ++yearDigits;
  bool compact = yearDigits == 8;  // YYYYMMDD
  if (!compact && (yearDigits < 4 || yearDigits > 6)) return fail();
  if (!readDigits(s, pos, compact ? 4 : yearDigits, v.year)) return fail();
  if (negativeYear) v.year = -v.year;
  // The first separator sets the style: with a dash after the year, a dash is also required after
  // the month.
  bool dashed = !compact && pos < s.size() && s[pos] == '-';
  if (dashed) ++pos;
  if (!readDigits(s, pos, 2, v.month)) return fail();
  if (dashed) {
    if (pos >= s.size() || s[pos] != '-') return fail();
    ++pos;
  }
  if (!readDigits(s, pos, 2, v.day)) return fail();
  if (pos < s.size()) {
    if (s[pos] != 'T' && s[pos] != 't' && s[pos] != ' ') return fail();
    ++pos;
    if (!readDigits(s, pos, 2, v.hour)) return fail();
    // The style after the hour is used for every later field, so "10:30:15" and "103015" pass but
    // "10:3015" fails when the seconds are read.
    bool colons = pos < s.size() && s[pos] == ':';
    auto readSeparated = [&](int& out) {
      if (colons) {
        if (pos >= s.size() || s[pos] != ':') return false;
        ++pos;
      }
      return readDigits(s, pos, 2, out);
    };
    if (pos < s.size() && (colons || (s[pos] >= '0' && s[pos] <= '9'))) {
      if (!readSeparated(v.minute)) return fail();
      if (pos < s.size() && (s[pos] == ':' || (s[pos] >= '0' && s[pos] <= '9'))) {
        if (!readSeparated(v.second)) return fail();
        if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
          ++pos;
          // Up to six fraction digits are kept and any further digits are dropped. Fewer digits
          // are scaled up, so ".5" gives 500000.
          int digits = 0, micro = 0;
          while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            if (digits < 6) micro = micro * 10 + (s[pos] - '0');
            ++digits;
            ++pos;
          }
          if (digits == 0) return fail();
          for (int d = std::min(digits, 6); d < 6; ++d) micro *= 10;
          v.microsecond = micro;
        }
      }
    }
    if (pos < s.size()) {
      if (s[pos] == 'Z' || s[pos] == 'z') {
        v.utc = true;
        ++pos;
      } else if (s[pos] == '+' || s[pos] == '-') {
        int sign = s[pos] == '-' ? -1 : 1;
        ++pos;
        int oh = 0, om = 0;
        if (!readDigits(s, pos, 2, oh)) return fail();
        if (pos < s.size() && s[pos] == ':') ++pos;
        if (pos < s.size() && !readDigits(s, pos, 2, om)) return fail();
        v.utc = true;
        v.offsetMinutes = sign * (oh * 60 + om);
      }
    }
    // Any text left after the time or offset fails.
    if (pos != s.size()) return fail();
  }
  // The ranges allow hour 24 and any day from 1 to 31, whatever the month.
  if (v.month < 1 || v.month > 12 || v.day < 1 || v.day > 31 || v.hour > 24 || v.minute > 59 || v.second > 59)
    return fail();
  return v;
}

// The hour is read before the first colon and the minute up to the next colon, so "9:05:30" gives
// 9:05 and the seconds are ignored. No range check is made.
TimeOfDay parseTimeText(std::string_view text) {
  auto colon = text.find(':');
  if (colon == std::string_view::npos) throw FormatError("Invalid time format " + std::string(text));
  auto hour = parseIntText(text.substr(0, colon));
  auto rest = text.substr(colon + 1);
  auto minute = parseIntText(rest.substr(0, rest.find(':')));
  if (!hour || !minute) throw FormatError("Invalid time format " + std::string(text));
  return TimeOfDay{int(*hour), int(*minute)};
}

Control::Control(std::string id_, std::string parentId_, std::string type_, std::optional<std::string> name_,
                 std::vector<std::string> childIds_, AttrMap attrs_)
    : id(std::move(id_)),
      parentId(std::move(parentId_)),
      type(std::move(type_)),
      name(std::move(name_)),
      childIds(std::move(childIds_)),
      attrs(std::move(attrs_)) {}

// The source Control is left unchanged. Only the members passed in are replaced, and state and
// removalCallbacks are copied across.
ControlPtr Control::copyWith(std::optional<AttrMap> newAttrs, std::optional<std::vector<std::string>> newChildIds) const {
  auto c = std::make_shared<Control>(id, parentId, type, name, newChildIds ? std::move(*newChildIds) : childIds,
                                     newAttrs ? std::move(*newAttrs) : attrs);
  c->state = state;
  c->removalCallbacks = removalCallbacks;
  return c;
}

std::optional<std::string> Control::attrString(std::string_view n) const {
  // The name is lower-cased before the exact lookup, so "Value" and "value" find the same entry.
  auto v = attrs.find(toLowerAscii(n));
  return v ? std::optional<std::string>(*v) : std::nullopt;
}

std::string Control::attrString(std::string_view n, std::string_view fallback) const {
  auto v = attrs.find(toLowerAscii(n));
  return v ? *v : std::string(fallback);
}

std::optional<bool> Control::attrBool(std::string_view n) const {
  auto v = attrs.find(toLowerAscii(n));
  if (!v) return std::nullopt;
  // Only "true", in any case, gives true. Any other present value, such as "1", gives false rather
  // than empty.
  return toLowerAscii(*v) == "true";
}

bool Control::attrBool(std::string_view n, bool fallback) const { return attrBool(n).value_or(fallback); }

std::optional<int64_t> Control::attrInt(std::string_view n) const {
  auto v = attrs.find(toLowerAscii(n));
  return v ? parseIntText(*v) : std::nullopt;
}

int64_t Control::attrInt(std::string_view n, int64_t fallback) const { return attrInt(n).value_or(fallback); }

std::optional<double> Control::attrDouble(std::string_view n) const {
  auto v = attrs.find(toLowerAscii(n));
  return v ? parseDoubleText(*v) : std::nullopt;
}

double Control::attrDouble(std::string_view n, double fallback) const { return attrDouble(n).value_or(fallback); }

// An absent key gives nullopt, but present malformed text throws.
std::optional<DateTimeValue> Control::attrDateTime(std::string_view n) const {
  auto v = attrs.find(toLowerAscii(n));
  if (!v) return std::nullopt;
  return parseDateTimeText(*v);
}

std::optional<TimeOfDay> Control::attrTime(std::string_view n) const {
  auto v = attrs.find(toLowerAscii(n));
  if (!v) return std::nullopt;
  return parseTimeText(*v);
}

bool Control::isNonVisual() const {
  static const char* const kTypes[] = {"banner", "clipboard", "filepicker", "hapticfeedback", "shakedetector", "snackbar"};
  // The type must exactly match one of these lower-case names.
  return std::any_of(std::begin(kTypes), std::end(kTypes), [&](const char* t) { return type == t; });
}

// state and removalCallbacks are not compared.
bool operator==(const Control& a, const Control& b) {
  return a.id == b.id && a.parentId == b.parentId && a.type == b.type && a.name == b.name &&
         a.childIds == b.childIds && a.attrs == b.attrs;
}

bool sameControl(const ControlPtr& a, const ControlPtr& b) {
  // The same pointer, both null included, is equal. If only one is null they differ; otherwise the
  // controls are compared by value.
  if (a == b) return true;
  if (!a || !b) return false;
  return *a == *b;
}

}  // namespace dorvo
