#pragma once
// CAM16 viewing conditions: the surround, adapting luminance and background that colour
// appearance is judged under. `standard()` is the one every HCT computation uses: a D65 white
// point, an adapting luminance of 200/π·Y(L*=50)/100, a mid-grey background and an average
// surround, with the illuminant not discounted.
#include "core/theme/hct/color_math.h"

namespace dorvo::hct {

struct ViewingConditions {
  double n, aw, nbb, ncb, c, nc, fl, flRoot, z;
  Vec3 rgbD;

  static ViewingConditions make(const Vec3& whitePoint, double adaptingLuminance, double backgroundLstar,
                                double surround, bool discountingIlluminant);
  static const ViewingConditions& standard();
};

}  // namespace dorvo::hct
