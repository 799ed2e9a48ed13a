#pragma once
// The iOS system colours. Each is adaptive: it carries a light, a dark and two high-contrast
// variants; a skin that follows the platform brightness resolves it, elsewhere the light
// variant is the colour.
#include <optional>
#include <string_view>

#include "core/model/color.h"
#include "core/model/page_media.h"

namespace dorvo {

struct AdaptiveColor {
  Color light, dark, highContrastLight, highContrastDark;

  static constexpr AdaptiveColor uniform(Color c) { return {c, c, c, c}; }
  Color resolve(Brightness brightness, bool highContrast = false) const;
  bool isAdaptive() const { return !(light == dark && light == highContrastLight && light == highContrastDark); }
  AdaptiveColor withOpacity(double opacity) const;
  friend bool operator==(const AdaptiveColor&, const AdaptiveColor&) = default;
};

// By lower-case key ("systemblue", "label", "destructivered"); nullopt for other names.
std::optional<AdaptiveColor> cupertinoColor(std::string_view lowerName);

}  // namespace dorvo
