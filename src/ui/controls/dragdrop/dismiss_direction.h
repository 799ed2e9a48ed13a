#pragma once
// The directions a dismissible can be swiped in, and how far (as a fraction of its size) a swipe
// must go in each before it dismisses.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/control.h"

namespace dorvo {

// "dismissDirection": the swipes a dismissible allows.
enum class DismissDirection { Vertical, Horizontal, EndToStart, StartToEnd, Up, Down, None };
// Where one swipe went.
enum class SwipeDirection { EndToStart, StartToEnd, Up, Down };

// Any letter case; anything else is "horizontal".
DismissDirection parseDismissDirection(const Control& control, std::string_view name);
const char* swipeName(SwipeDirection swipe);
bool allows(DismissDirection allowed, SwipeDirection swipe);
bool isVertical(DismissDirection allowed);

// "dismissThresholds": {"<direction>[, <direction>...]": fraction}; a direction without one
// takes the default. Names that are no swipe direction are ignored.
class DismissThresholds {
 public:
  static constexpr double kDefault = 0.4;
  static DismissThresholds parse(const Control& control, std::string_view name);
  double of(SwipeDirection swipe) const { return values_[size_t(swipe)].value_or(kDefault); }

 private:
  std::array<std::optional<double>, 4> values_;
};

}  // namespace dorvo
