#pragma once
// How content is clipped to its box or shape.
#include <optional>
#include <string_view>

#include "core/model/control.h"

namespace dorvo {

enum class ClipBehavior { None, HardEdge, AntiAlias, AntiAliasWithSaveLayer };

std::optional<ClipBehavior> clipBehaviorFromName(std::string_view name);
// "none", "hardEdge", "antiAlias", "antiAliasWithSaveLayer" in any letter case; absent or
// unknown gives the fallback.
std::optional<ClipBehavior> parseClipBehavior(const Control& control, std::string_view name,
                                              std::optional<ClipBehavior> fallback = std::nullopt);

}  // namespace dorvo
