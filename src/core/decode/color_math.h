#pragma once
// Colour arithmetic used by charts: darkening, gradient sampling and safe stop lists.
#include <vector>

#include "core/model/color.h"

namespace dorvo {

// Red, green and blue multiplied by (1 − percent/100), each rounded; alpha kept.
Color darken(Color color, double percent = 40);
// Linear blend of two colours per channel (t = 0 gives a, 1 gives b).
Color lerpColor(Color a, Color b, double t);
// The colour at t along colours placed at stops. When the counts differ the stops become
// (i+1)/n. Before the first stop the first colour; after the last, the last colour.
Color lerpGradient(const std::vector<Color>& colors, std::vector<double> stops, double t);
// The stops when there is one per colour, otherwise evenly spaced stops i/(n−1). Throws
// DecodeError "\"colors\" must have length > 1." for fewer than two colours.
std::vector<double> getSafeColorStops(const std::vector<Color>& colors, const std::vector<double>& stops);

}  // namespace dorvo
