/*
 * Converts an opacity to an alpha byte and formats a colour as hex.
 */
#include "core/model/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dorvo {

Color Color::withOpacity(double opacity) const {
  // NaN counts as fully opaque. An opacity of 0.5 gives lround(127.5) = 128.
  double clamped = std::clamp(std::isnan(opacity) ? 1.0 : opacity, 0.0, 1.0);
  return withAlpha(uint8_t(std::lround(clamped * 255.0)));
}

std::string Color::toHex() const {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%08X", argb);
  return buf;
}

}  // namespace dorvo
