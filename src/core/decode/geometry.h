#pragma once
// Plain geometry values in logical pixels, shared by the decoders.
#include <array>

namespace dorvo {

struct Offset {
  double x = 0, y = 0;
  friend bool operator==(const Offset&, const Offset&) = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  constexpr double centerX() const { return x + width / 2; }
  constexpr double centerY() const { return y + height / 2; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A 4×4 transform in row-major order (the order QMatrix4x4's array constructor takes),
// acting on column vectors (x, y, z, 1).
using Matrix4 = std::array<double, 16>;

}  // namespace dorvo
