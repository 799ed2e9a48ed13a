#pragma once
// Gaussian blur filters (a box's backdrop blur, an image's blur).
#include <optional>

#include "core/decode/gradient.h"
#include "core/json/json_value.h"
#include "core/model/control.h"

namespace dorvo {

struct BlurFilter {
  double sigmaX = 0, sigmaY = 0;
  TileMode tileMode = TileMode::Clamp;
  friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

// A number blurs both directions by it; a list of at least two numbers is [x, y]; otherwise
// {"sigma_x", "sigma_y", "tile_mode"}. Null gives nullopt.
std::optional<BlurFilter> blurImageFilterFromJSON(const JsonValue& value);
// Reads "blur".
std::optional<BlurFilter> parseBlur(const Control& control);

}  // namespace dorvo
