#pragma once
// The painter's composition mode for a blend mode; nullopt for the modes it has none for
// (modulate and the non-separable hue, saturation, color and luminosity).
#include <QPainter>
#include <optional>

#include "core/decode/image_enums.h"

namespace dorvo {

std::optional<QPainter::CompositionMode> compositionMode(BlendMode mode);

}  // namespace dorvo
