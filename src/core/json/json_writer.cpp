/*
 * Builds compact JSON into one string. Each value or key call first runs separate(), which emits a
 * comma when needComma_ says a sibling came before. begin* and key() clear the flag, so the first
 * child and the value after a colon get no comma; each finished value and each end* sets it.
 * Nesting and key/value pairing are not checked, so callers must issue the calls in a valid order.
 * Strings pass through appendJsonString, which escapes them and repairs UTF-8; reals pass through
 * formatNumber.
 */
#include "core/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace dorvo {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when the bytes there are
// ill-formed. `maximalSubpart` receives how many bytes form the longest ill-formed prefix that
// could have started a valid sequence; each such prefix becomes one U+FFFD (the Unicode
// recommendation), so "\xE2\x82" turns into a single replacement character.
size_t utf8SequenceLength(std::string_view s, size_t i, size_t& maximalSubpart) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t lead = byte(i);
  size_t length;
  uint8_t secondLow = 0x80, secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
  } else {
    maximalSubpart = 1;
    return 0;
  }
  // Only the second byte has a narrowed range. The loop also stops at the end of the input, so a
  // truncated sequence is reported as its valid prefix.
  size_t k = 1;
  for (; k < length && i + k < s.size(); ++k) {
    const uint8_t low = k == 1 ? secondLow : 0x80;
    const uint8_t high = k == 1 ? secondHigh : 0xBF;
    if (byte(i + k) < low || byte(i + k) > high) break;
  }
  if (k == length) return length;
  // Example: "\xE0\x80" fails at k = 1 because 0x80 is below A0. Only E0 is replaced, and 0x80 is
  // then handled as its own error.
  maximalSubpart = k;
  return 0;
}

void appendEscapedControl(std::string& out, char c) {
  switch (c) {
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  const auto v = static_cast<uint8_t>(c);
  out += "\\u00";
  out += kHex[v >> 4];
  out += kHex[v & 0xF];
}

}  // namespace

void appendJsonString(std::string& out, std::string_view s) {
  out.reserve(out.size() + s.size() + 2);
  out += '"';
  size_t i = 0;
  while (i < s.size()) {
    // Copy the longest run of bytes that need no attention in one go.
    size_t run = i;
    while (run < s.size()) {
      const auto b = static_cast<uint8_t>(s[run]);
      // DEL (0x7F) is not below 0x20, so it is copied unescaped.
      if (b < 0x20 || b == '"' || b == '\\' || b >= 0x80) break;
      ++run;
    }
    out.append(s.data() + i, run - i);
    i = run;
    if (i == s.size()) break;

    const auto b = static_cast<uint8_t>(s[i]);
    if (b < 0x80) {
      if (b == '"' || b == '\\') {
        out += '\\';
        out += static_cast<char>(b);
      } else {
        appendEscapedControl(out, static_cast<char>(b));
      }
      ++i;
      continue;
    }
    size_t invalidLength = 0;
    const size_t length = utf8SequenceLength(s, i, invalidLength);
    if (length > 0) {
      out.append(s.data() + i, length);
      i += length;
    } else {
      out += kReplacementCharacter;
      // Skips the whole maximal subpart, so each ill-formed prefix costs one replacement
      // character.
      i += invalidLength;
    }
  }
  out += '"';
}

std::string formatNumber(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";

  // Shortest round-trip digits in scientific form, e.g. "-1.2345e+02"; then lay them out ourselves.
  char buffer[64];
  // Scientific format without a precision gives the shortest digits that read back as the same
  // double; 64 bytes is ample for that.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
  std::string_view sci(buffer, static_cast<size_t>(result.ptr - buffer));

  std::string out;
  if (sci.front() == '-') {
    out += '-';
    sci.remove_prefix(1);
  }
  const size_t e = sci.find('e');
  const std::string_view mantissa = sci.substr(0, e);
  // atoi drops the leading zeros that to_chars writes ("e-07"), so exponent notation comes out as
  // "e-7".
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
  std::string digits;  // significant digits without the point
  for (char c : mantissa)
    if (c != '.') digits += c;

  if (exponent >= -6 && exponent < 21) {
    // Example: 1.5e-4 has digits "15" and exponent -4, so it becomes "0." plus three zeros plus
    // "15", giving "0.00015".
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
      out += digits;
      out.append(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
      out += ".0";
    } else {
      out.append(digits, 0, static_cast<size_t>(exponent) + 1);
      out += '.';
      out.append(digits, static_cast<size_t>(exponent) + 1);
    }
    return out;
  }
  // The mantissa keeps its point, so 1.5e-7 prints as "1.5e-7" and 1e21 as "1e+21".
  out += mantissa;
  out += exponent < 0 ? "e-" : "e+";
  out += std::to_string(std::abs(exponent));
  return out;
}

void JsonWriter::separate() {
  if (needComma_) out_ += ',';
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  out_ += '{';
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  out_ += '}';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  separate();
  out_ += '[';
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  out_ += ']';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
  separate();
  appendJsonString(out_, k);
  out_ += ':';
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view s) {
  separate();
  appendJsonString(out_, s);
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::number(double x) {
  // Non-finite values go out as null, so formatNumber's NaN and Infinity texts never reach the
  // output here.
  if (!std::isfinite(x)) return null();
  separate();
  out_ += formatNumber(x);
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::integer(long long x) {
  separate();
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
  out_.append(buffer, result.ptr);
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::boolean(bool b) {
  separate();
  out_ += b ? "true" : "false";
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::null() {
  separate();
  out_ += "null";
  needComma_ = true;
  return *this;
}

// The text is inserted without checking; only the comma bookkeeping applies.
JsonWriter& JsonWriter::raw(std::string_view json) {
  separate();
  out_ += json;
  needComma_ = true;
  return *this;
}

}  // namespace dorvo
