/*
 * Walks the role's fallback chain and returns the first colour the scheme sets; when none is set,
 * only shadow and scrim get opaque black.
 */
#include "core/decode/color_roles.h"

namespace dorvo {

std::optional<Color> resolveColorRole(const ColorRoles& roles, ColorRole role) {
  for (std::optional<ColorRole> r = role; r; r = colorRoleFallback(*r))
    if (auto c = roles.roleColor(*r)) return c;
  if (role == ColorRole::Shadow || role == ColorRole::Scrim) return Color::fromArgb(0xFF000000);
  return std::nullopt;
}

}  // namespace dorvo
