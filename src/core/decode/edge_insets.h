#pragma once
// Insets on the four sides of a box (padding, margin), in logical pixels.
#include <optional>
#include <string_view>

#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

struct EdgeInsets {
  double left = 0, top = 0, right = 0, bottom = 0;

  static constexpr EdgeInsets all(double v) { return {v, v, v, v}; }
  constexpr double horizontal() const { return left + right; }
  constexpr double vertical() const { return top + bottom; }
  friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// Start and end sides that swap in right-to-left layouts.
struct EdgeInsetsDirectional {
  double start = 0, top = 0, end = 0, bottom = 0;

  constexpr EdgeInsets resolve(bool rightToLeft) const {
    return rightToLeft ? EdgeInsets{end, top, start, bottom} : EdgeInsets{start, top, end, bottom};
  }
  friend bool operator==(const EdgeInsetsDirectional&, const EdgeInsetsDirectional&) = default;
};

// A number is the same inset on every side; otherwise {"l", "t", "r", "b"}, missing sides 0.
// Null gives nullopt; any other kind throws JsonTypeError.
std::optional<EdgeInsets> edgeInsetsFromJson(const JsonValue& value);
std::optional<EdgeInsets> parseEdgeInsets(const Control& control, std::string_view name);
// The same shape with "l" as start and "r" as end.
std::optional<EdgeInsetsDirectional> edgeInsetsDirectionalFromJson(const JsonValue& value);
// Reads "padding".
std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Control& control);

}  // namespace dorvo
