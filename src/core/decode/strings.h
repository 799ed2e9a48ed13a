#pragma once
// Small text and byte helpers shared by the decoders.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/control.h"

namespace dorvo {

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);
// Without one leading "/" / one trailing "/" / both.
std::string_view trimStart(std::string_view text);
std::string_view trimEnd(std::string_view text);
std::string_view trim(std::string_view text);
// First index at which `pattern` occurs in `bytes`, or -1.
int64_t arrayIndexOf(std::span<const uint8_t> bytes, std::span<const uint8_t> pattern);
// The attribute "allowedExtensions" as a JSON list of texts; nullopt when absent.
std::optional<std::vector<std::string>> parseStringList(const Control& control);

}  // namespace dorvo
