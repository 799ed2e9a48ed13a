/*
 * Builds a menu's surface from the theme's surface-container and shadow colours, then, when the
 * style stored under styleProperty decodes, puts its resting-state colour, shadow and elevation on
 * top.
 */
#include "ui/controls/menus/menu_style.h"

#include "core/decode/attr_json.h"
#include "core/decode/button_style.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

MenuSurface menuSurfaceOf(const Element& element, const char* styleProperty) {
  const ColorScheme& scheme = element.theme().colorScheme;
  MenuSurface surface;
  surface.color = qColorOf(scheme.color(ColorRole::SurfaceContainer));
  surface.shadow = qColorOf(scheme.color(ColorRole::Shadow));
  const auto json = attrJson(element.control(), styleProperty);
  const auto style = json ? buttonStyleFromJSON(&scheme, *json) : std::nullopt;
  if (!style) return surface;
  // Values are resolved for a default-constructed state set; radius is never taken from the style
  // and keeps its default of 4.
  const WidgetStates resting;
  if (style->backgroundColor)
    if (auto color = style->backgroundColor->resolve(resting)) surface.color = qColorOf(*color);
  if (style->shadowColor)
    if (auto color = style->shadowColor->resolve(resting)) surface.shadow = qColorOf(*color);
  if (style->elevation)
    if (auto elevation = style->elevation->resolve(resting)) surface.elevation = *elevation;
  return surface;
}

}  // namespace dorvo
