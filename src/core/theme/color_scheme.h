#pragma once
// A Material colour scheme: one colour per role (see color_role.h) and the brightness it was
// made for. A scheme generated from a seed sets every role; one made from a Material 2 swatch
// sets only the basic roles and leaves the rest to fall back along their chains
// (primary container → primary, outline → on background...), so replacing "primary" later
// also changes the roles that follow it.
#include <array>
#include <optional>
#include <string_view>

#include "core/decode/color_roles.h"
#include "core/decode/material_palette.h"
#include "core/model/color.h"
#include "core/model/page_media.h"
#include "core/theme/color_role.h"

namespace dorvo {

class ColorScheme final : public ColorRoles {
 public:
  explicit ColorScheme(Brightness brightness = Brightness::Light) : brightness_(brightness) {}

  Brightness brightness() const { return brightness_; }

  // The colour set for exactly this role; nullopt when the scheme leaves it unset.
  std::optional<Color> roleColor(ColorRole role) const override { return roles_[size_t(role)]; }
  // The role's colour after its fallbacks; opaque black when nothing along the chain is set.
  Color color(ColorRole role) const;
  Color operator[](ColorRole role) const { return color(role); }
  // nullopt unsets the role.
  void set(ColorRole role, std::optional<Color> color) { roles_[size_t(role)] = color; }

  // A role's colour by name: the snake_case name of any role ("on_primary",
  // "surface_container_high") or a classic role as colour texts write it ("onPrimary",
  // "onprimary"); nullopt for other names.
  std::optional<Color> byName(std::string_view name) const;

  bool operator==(const ColorScheme& other) const {
    return brightness_ == other.brightness_ && roles_ == other.roles_;
  }

 private:
  Brightness brightness_;
  std::array<std::optional<Color>, kColorRoleCount> roles_{};
};

// The Material 3 tonal-spot scheme of the seed colour, every role set.
ColorScheme colorSchemeFromSeed(Color seed, Brightness brightness);

// The Material 2 scheme of a primary swatch: primary and secondary from the swatch's shade
// 500 (secondary is teal accent 200 in dark), white / grey surfaces, red 700 for errors and
// black or white "on" colours by estimated brightness. Other roles stay unset.
ColorScheme colorSchemeFromSwatch(const MaterialSwatch& swatch, Brightness brightness);

// Whether a colour reads as light or dark, judged by its relative luminance (dark colours
// want white text on them).
Brightness estimateBrightnessForColor(Color color);

}  // namespace dorvo
