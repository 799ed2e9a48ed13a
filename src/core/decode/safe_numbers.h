#pragma once
// Numbers from the server made safe to compute and draw with: nothing is converted out of its
// range (undefined for floating-point to integer), and lengths are finite and within reach.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/decode/edge_insets.h"

namespace dorvo {

// The longest length anything is laid out with, in logical pixels.
inline constexpr double kMaxLength = 1e6;
// The longest animation, in milliseconds (a day).
inline constexpr int64_t kMaxAnimationMs = 24LL * 3600 * 1000;

// `value` rounded and clamped to [lo, hi]; NaN gives `lo`.
inline int clampedInt(double value, int lo, int hi) {
  if (std::isnan(value)) return lo;
  return int(std::clamp(std::round(value), double(lo), double(hi)));
}

// `value` within [lo, hi]; NaN gives `fallback`.
inline double clampedReal(double value, double lo, double hi, double fallback) {
  return std::isnan(value) ? fallback : std::clamp(value, lo, hi);
}

// A length: finite and not negative, at most kMaxLength (an infinite one is the longest);
// NaN or a negative length is no length at all.
inline std::optional<double> usableLength(std::optional<double> value) {
  if (!value || std::isnan(*value) || *value < 0) return std::nullopt;
  return std::min(*value, kMaxLength);
}

// An offset or coordinate: finite, within ±kMaxLength; NaN is none.
inline std::optional<double> usableOffset(std::optional<double> value) {
  if (!value || std::isnan(*value)) return std::nullopt;
  return std::clamp(*value, -kMaxLength, kMaxLength);
}

// Insets of usable lengths (an unusable side is 0).
inline EdgeInsets usableInsets(const EdgeInsets& e) {
  return {usableLength(e.left).value_or(0), usableLength(e.top).value_or(0), usableLength(e.right).value_or(0),
          usableLength(e.bottom).value_or(0)};
}

}  // namespace dorvo
