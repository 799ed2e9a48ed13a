/*
 * Builds an ElevationBox's decoration. On every property change, refresh gathers the fill, a
 * uniform solid border, a radius clamped at zero and the elevation shadows into one BoxDecoration,
 * and hands it to the shared painter. elevationShadows reads a key and an ambient shadow from a
 * six-row table, blending neighbouring rows linearly for elevations between them.
 */
#include "ui/paint/elevation_box.h"

#include <algorithm>
#include <array>

namespace dorvo {
namespace {

Color colorOf(const QColor& c) { return Color::fromArgb(c.rgba()); }

// Key and ambient shadows at the Material elevation levels (0, 1, 3, 6, 8, 12); elevations in
// between blend the neighbouring levels.
struct Level {
  double elevation, keyY, keyBlur, ambientY, ambientBlur, ambientSpread;
};
constexpr std::array<Level, 6> kLevels = {{
    {0, 0, 0, 0, 0, 0},
    {1, 1, 2, 1, 3, 1},
    {3, 1, 2, 2, 6, 2},
    {6, 1, 3, 4, 8, 3},
    {8, 2, 3, 6, 10, 4},
    {12, 4, 4, 8, 12, 6},
}};

// Example: elevation 4.5 lies between rows 3 and 6 with t = 0.5, giving key blur 2.5, ambient y 3,
// ambient blur 7 and spread 2.5. Elevations at or above 12 get the top row unchanged.
Level levelAt(double elevation) {
  if (elevation >= kLevels.back().elevation) return kLevels.back();
  for (size_t i = 1; i < kLevels.size(); ++i) {
    const Level &a = kLevels[i - 1], &b = kLevels[i];
    if (elevation > b.elevation) continue;
    const double t = (elevation - a.elevation) / (b.elevation - a.elevation);
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return {elevation, mix(a.keyY, b.keyY), mix(a.keyBlur, b.keyBlur), mix(a.ambientY, b.ambientY),
            mix(a.ambientBlur, b.ambientBlur), mix(a.ambientSpread, b.ambientSpread)};
  }
  return kLevels.front();
}

}  // namespace

std::vector<BoxShadow> elevationShadows(double elevation, QColor color) {
  // The negated comparison also rejects NaN; a fully transparent colour gives no shadows.
  if (!(elevation > 0) || color.alpha() == 0) return {};
  const Level l = levelAt(elevation);
  const Color base = colorOf(color);
  // Shadow opacities scale with the colour's own alpha: black at half alpha gives a key of 0.15
  // and an ambient of 0.075.
  BoxShadow key{base.withOpacity(0.30 * color.alphaF()), {0, l.keyY}, l.keyBlur, 0, BlurStyle::Normal};
  BoxShadow ambient{base.withOpacity(0.15 * color.alphaF()), {0, l.ambientY}, l.ambientBlur, l.ambientSpread,
                    BlurStyle::Normal};
  return {ambient, key};
}

void ElevationBox::refresh() {
  BoxDecoration d;
  if (color_.alpha() > 0) d.color = colorOf(color_);
  if (borderWidth_ > 0 && borderColor_.alpha() > 0) {
    const BorderSide side{colorOf(borderColor_), borderWidth_, BorderStyle::Solid, -1.0};
    d.border = Border{side, side, side, side};
  }
  d.radius = BorderRadius::all(std::max<qreal>(0, radius_));
  d.shadows = elevationShadows(elevation_, shadowColor_);
  setDecoration(usableDecoration(d));
}

}  // namespace dorvo
