#pragma once
// The CAM16 colour-appearance model, forward direction: hue angle, chroma and lightness J of an
// sRGB colour under the standard viewing conditions.
#include <cstdint>

#include "core/theme/hct/viewing_conditions.h"

namespace dorvo::hct {

struct Cam16 {
  double hue = 0;     // degrees, [0, 360)
  double chroma = 0;
  double j = 0;       // lightness

  static Cam16 fromArgb(uint32_t argb, const ViewingConditions& conditions = ViewingConditions::standard());
};

}  // namespace dorvo::hct
