#pragma once
// The Material Design colour palette: primary swatches (shades 50, 100, ..., 900), accent
// swatches (shades 100, 200, 400, 700) and the plain black and white variants.
#include <optional>
#include <span>
#include <string_view>

#include "core/model/color.h"

namespace dorvo {

struct SwatchShade {
  int shade;
  uint32_t argb;
};

struct MaterialSwatch {
  std::string_view name;  // lower case, e.g. "deeppurple", "redaccent"
  int primaryShade;       // 500 for primary swatches, 200 for accents
  std::span<const SwatchShade> shades;

  Color primary() const { return *shade(primaryShade); }
  std::optional<Color> shade(int value) const;
};

// By lower-case name ("red", "bluegrey"); nullptr when there is no such swatch.
const MaterialSwatch* materialSwatch(std::string_view lowerName);
// By lower-case name with the accent suffix ("redaccent"); nullptr when there is none.
const MaterialSwatch* materialAccentSwatch(std::string_view lowerName);
// "white", "white54", "black87", "transparent" and the other plain variants, by their
// lower-case text including the digits; nullopt for any other text.
std::optional<Color> materialPlainColor(std::string_view lowerText);

}  // namespace dorvo
