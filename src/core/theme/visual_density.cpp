/*
 * Decodes density names to VisualDensity and gives each density its offsets.
 */
#include "core/theme/visual_density.h"

#include <array>

#include "core/decode/enum_names.h"

namespace dorvo {

VisualDensity parseVisualDensity(std::string_view text) {
  static constexpr std::array<EnumName<VisualDensity>, 3> kNames = {{
      {"adaptiveplatformdensity", VisualDensity::AdaptivePlatformDensity},
      {"comfortable", VisualDensity::Comfortable},
      {"compact", VisualDensity::Compact},
  }};
  // Any unlisted text, including "standard", yields Standard.
  return enumFromName<VisualDensity>(text, kNames, VisualDensity::Standard);
}

DensityOffsets densityOffsets(VisualDensity density) {
  switch (density) {
    case VisualDensity::Standard: return {0, 0};
    case VisualDensity::Comfortable: return {-1, -1};
    case VisualDensity::Compact:
    // Adaptive platform density is treated as compact here, whatever the platform.
    case VisualDensity::AdaptivePlatformDensity: return {-2, -2};
  }
  // Reached only for a value outside the enum's named cases.
  return {0, 0};
}

}  // namespace dorvo
