/*
 * Helpers the overlay controls share for their look: creating a SurfaceBox skin, pushing a
 * SurfaceLook into it, the scrim colour, and a corner radius read from a shape property.
 */
#include "ui/controls/overlays/overlay_look.h"

#include "core/decode/shape.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

enum SurfaceBoxProperty { kColor, kElevation, kShadowColor, kRadius };
const SkinType kSurfaceBox("impl/SurfaceBox.qml", {"color", "elevation", "shadowColor", "radius"});

}  // namespace

Skin createSurfaceBox(const Element& element) { return element.createSkin(kSurfaceBox); }

void applySurfaceLook(const Skin& box, const SurfaceLook& look) {
  // Colours are converted to QColor; elevation and radius pass through unchanged.
  box.set(kColor, qColorOf(look.color));
  box.set(kElevation, look.elevation);
  box.set(kShadowColor, qColorOf(look.shadow));
  box.set(kRadius, look.radius);
}

QColor scrimColorOf(const Theme& theme) {
  QColor scrim = qColorOf(theme.colorScheme.color(ColorRole::Scrim));
  scrim.setAlphaF(0.32f);
  return scrim;
}

double shapeRadius(const Control& c, std::string_view name, double fallback) {
  const auto shape = parseOutlinedBorder(c, name);
  if (!shape) return fallback;
  // Stadium and circle shapes return 1e4 rather than a per-corner value; other shapes use only the
  // top-left corner.
  if (shape->kind == OutlinedShapeKind::Stadium || shape->kind == OutlinedShapeKind::Circle) return 1e4;
  return shape->radius.topLeft;
}

}  // namespace dorvo
