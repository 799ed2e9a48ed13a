/*
 * Builds Hct values only from ARGB, reading hue and chroma through CAM16 and tone as L*.
 */
#include "core/theme/hct/hct.h"

#include "core/theme/hct/cam16.h"
#include "core/theme/hct/color_math.h"
#include "core/theme/hct/hct_solver.h"

namespace dorvo::hct {

Hct::Hct(uint32_t argb) : argb_(argb) {
  Cam16 cam = Cam16::fromArgb(argb);
  hue_ = cam.hue;
  chroma_ = cam.chroma;
  tone_ = lstarFromArgb(argb);
}

Hct Hct::from(double hue, double chroma, double tone) { return Hct(solveToArgb(hue, chroma, tone)); }

// Forces full alpha, so the stored colour is opaque.
Hct Hct::fromArgb(uint32_t argb) { return Hct(argb | 0xff000000u); }

}  // namespace dorvo::hct
