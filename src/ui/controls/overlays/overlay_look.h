#pragma once
// The look the overlay controls share: the raised surface box under a dialog, a sheet, a snack
// bar or a banner, the scrim under modal surfaces, and a surface's corner radius from its
// "shape".
#include <QColor>
#include <string_view>

#include "core/model/control.h"
#include "core/theme/theme.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class Element;

struct SurfaceLook {
  Color color;
  double elevation = 0;
  Color shadow;
  double radius = 0;
};

// A SurfaceBox skin (the caller places it).
Skin createSurfaceBox(const Element& element);
void applySurfaceLook(const Skin& box, const SurfaceLook& look);
// The scrim's colour: the scheme's scrim at 32 %.
QColor scrimColorOf(const Theme& theme);
// The radius of the "shape" property (its top-left corner; a stadium or circle: very round),
// else `fallback`.
double shapeRadius(const Control& c, std::string_view name, double fallback);

}  // namespace dorvo
