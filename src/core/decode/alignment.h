#pragma once
// A point inside a box in fractions of its half-size: (0, 0) is the centre, (−1, −1) the top
// left and (1, 1) the bottom right corner.
#include <optional>
#include <string_view>

#include "core/decode/geometry.h"
#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

struct Alignment {
  double x = 0, y = 0;

  static constexpr Alignment center() { return {0, 0}; }
  static constexpr Alignment topLeft() { return {-1, -1}; }
  static constexpr Alignment bottomRight() { return {1, 1}; }
  // The point of `box` this alignment names.
  constexpr Offset pointIn(const Rect& box) const {
    return {box.x + (x + 1) / 2 * box.width, box.y + (y + 1) / 2 * box.height};
  }
  friend bool operator==(const Alignment&, const Alignment&) = default;
};

// {"x": real, "y": real}, missing members 0. Throws JsonTypeError when the value is not an
// object (an absent alignment where one is required is an error).
Alignment alignmentFromJson(const JsonValue& value);
// The attribute as an alignment; nullopt when absent.
std::optional<Alignment> parseAlignment(const Control& control, std::string_view name);

}  // namespace dorvo
