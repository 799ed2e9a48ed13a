#include "host/python/exit_code.h"

#include <charconv>

namespace dorvo {
namespace {

// White space in Latin-1: tab to carriage return, space, next line and no-break space.
bool isLatin1Space(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x09 && byte <= 0x0D) || byte == 0x20 || byte == 0x85 || byte == 0xA0;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isLatin1Space(text.front())) text.remove_prefix(1);
  while (!text.empty() && isLatin1Space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

int processExitStatus(std::int64_t code) { return code >= 0 && code <= 255 ? static_cast<int>(code) : 1; }

std::optional<int> parseExitReport(std::string_view latin1Text) {
  std::string_view text = trimmed(latin1Text);
  // from_chars takes a leading '-' but not '+'; a '+' may not be followed by another sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  std::int64_t code = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code, 10);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return processExitStatus(code);
}

}  // namespace dorvo
