#pragma once
// Implicit animations: how a property change is animated (duration and easing curve).
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/decode/curves.h"
#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

struct ImplicitAnimationDetails {
  int64_t durationMs = 0;
  Curve curve = Curve::Linear;
  friend bool operator==(const ImplicitAnimationDetails&, const ImplicitAnimationDetails&) = default;
};

// An integer n: n ms, linear. true: 1000 ms, linear. Otherwise {"duration": integer ms
// (required), "curve": curve name}. Null gives nullopt; false, a missing or non-integer
// duration and other shapes throw.
std::optional<ImplicitAnimationDetails> animationFromJSON(const JsonValue& value);
std::optional<ImplicitAnimationDetails> parseAnimation(const Control& control, std::string_view name);

}  // namespace dorvo
