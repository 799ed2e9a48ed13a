#pragma once
// How the colour decoder reads the current theme: colour texts may name a classic role of
// the theme's colour scheme ("primary", "onSurfaceVariant"; see core/theme/color_role.h).
#include <optional>

#include "core/model/color.h"
#include "core/theme/color_role.h"

namespace dorvo {

// The colour a scheme sets for a role, or nullopt when the scheme leaves the role unset.
class ColorRoles {
 public:
  virtual ~ColorRoles() = default;
  virtual std::optional<Color> roleColor(ColorRole role) const = 0;
};

// The role's colour, falling back along the role's chain when the scheme leaves it unset
// (tertiary container → tertiary → secondary; outline → on background); shadow and scrim
// fall back to opaque black.
std::optional<Color> resolveColorRole(const ColorRoles& roles, ColorRole role);

}  // namespace dorvo
