#pragma once
// Finds the sRGB colour of a given HCT hue, chroma and tone. When the requested chroma is out
// of gamut for that hue and tone, the result keeps hue and tone and has the most chroma sRGB
// allows there.
#include <cstdint>

namespace dorvo::hct {

uint32_t solveToArgb(double hueDegrees, double chroma, double lstar);

}  // namespace dorvo::hct
