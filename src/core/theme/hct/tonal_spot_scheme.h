#pragma once
// The Material 3 "tonal spot" colour scheme generated from one seed colour: calm palettes of
// the seed's hue (primary chroma 36, secondary 16), a tertiary palette 60° around the hue
// (chroma 24), near-grey neutrals (6 and 8) and the fixed error palette (hue 25, chroma 84).
// Every role takes a tone from its palette; tones are then adjusted so that each role keeps
// its contrast against the role it is drawn on and its distance from its paired role.
#include <array>
#include <cstdint>

#include "core/theme/color_role.h"

namespace dorvo::hct {

using SchemeColors = std::array<uint32_t, kColorRoleCount>;  // ARGB per ColorRole

// `contrastLevel` runs from -1 (reduced) through 0 (standard) to 1 (high).
SchemeColors tonalSpotScheme(uint32_t seedArgb, bool isDark, double contrastLevel = 0.0);

}  // namespace dorvo::hct
