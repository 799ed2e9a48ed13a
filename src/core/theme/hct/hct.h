#pragma once
// HCT: a colour described by CAM16 hue and chroma and by L* tone. Tone differences predict
// contrast (tones 40 apart give 3:1, 50 apart 4.5:1), which makes HCT the space colour schemes
// are built in. An Hct always stands for a real sRGB colour: `from` finds the nearest one, so
// the chroma (and, by rounding, hue and tone) read back may differ from what was asked for.
#include <cstdint>

namespace dorvo::hct {

class Hct {
 public:
  static Hct from(double hue, double chroma, double tone);
  static Hct fromArgb(uint32_t argb);

  double hue() const { return hue_; }
  double chroma() const { return chroma_; }
  double tone() const { return tone_; }
  uint32_t argb() const { return argb_; }

 private:
  explicit Hct(uint32_t argb);
  double hue_ = 0, chroma_ = 0, tone_ = 0;
  uint32_t argb_ = 0;
};

}  // namespace dorvo::hct
