#pragma once
// A colour as 8-bit ARGB, the form every decoder produces and every skin consumes.
#include <cstdint>
#include <string>

namespace dorvo {

struct Color {
  uint32_t argb = 0xff000000;

  static constexpr Color fromArgb(uint32_t v) { return Color{v}; }
  static constexpr Color fromArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    return Color{(uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b)};
  }
  constexpr uint8_t alpha() const { return uint8_t(argb >> 24); }
  constexpr uint8_t red() const { return uint8_t(argb >> 16); }
  constexpr uint8_t green() const { return uint8_t(argb >> 8); }
  constexpr uint8_t blue() const { return uint8_t(argb); }
  constexpr Color withAlpha(uint8_t a) const { return Color{(argb & 0x00ffffffu) | (uint32_t(a) << 24)}; }
  // Opacity 0..1, rounded to the nearest alpha step.
  Color withOpacity(double opacity) const;
  // "#AARRGGBB" (upper-case hex), for diagnostics and tests.
  std::string toHex() const;

  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace dorvo
