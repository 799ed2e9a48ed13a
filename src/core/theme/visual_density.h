#pragma once
// How tightly controls are packed. Each density shifts the size of interactive controls by a
// number of 4-pixel steps horizontally and vertically (negative is tighter).
#include <string_view>

namespace dorvo {

enum class VisualDensity { Standard, Comfortable, Compact, AdaptivePlatformDensity };

struct DensityOffsets {
  double horizontal = 0, vertical = 0;
  friend bool operator==(const DensityOffsets&, const DensityOffsets&) = default;
};

// "adaptiveplatformdensity", "comfortable", "compact" in any letter case; anything else is
// the standard density.
VisualDensity parseVisualDensity(std::string_view text);
// Comfortable is -1, compact -2; the platform-adaptive density is compact on desktops, which
// is where this client runs.
DensityOffsets densityOffsets(VisualDensity density);

}  // namespace dorvo
