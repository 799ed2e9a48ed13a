#pragma once
// A tonal palette: every tone of one HCT hue and chroma. Its key colour is the colour of that
// hue and chroma closest to tone 50, found by bisection over the tones.
#include <cstdint>

#include "core/theme/hct/hct.h"

namespace dorvo::hct {

class TonalPalette {
 public:
  static TonalPalette fromHueAndChroma(double hue, double chroma);

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }
  const Hct& keyColor() const { return keyColor_; }
  uint32_t tone(double tone) const { return Hct::from(hue_, chroma_, tone).argb(); }

 private:
  TonalPalette(double hue, double chroma, Hct keyColor) : hue_(hue), chroma_(chroma), keyColor_(keyColor) {}
  double hue_, chroma_;
  Hct keyColor_;
};

}  // namespace dorvo::hct
