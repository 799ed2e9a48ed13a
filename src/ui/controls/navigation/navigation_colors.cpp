/*
 * Shared readers that look for a value in three places: the control's own property, then a value
 * of the named component theme under a key, then a fallback. navNumber skips non-finite or
 * negative values at both steps, so a height of -5 falls through to the theme or the fallback.
 * navIndicatorRadius turns an indicator shape into one corner radius. navLabelFont and
 * navLabelColor read a control's text style property over the text theme.
 */
#include "ui/controls/navigation/navigation_colors.h"

#include <algorithm>
#include <cmath>

#include "core/decode/color_decoder.h"
#include "core/decode/shape.h"
#include "core/decode/text_style_decoder.h"
#include "ui/controls/toggles/labelled_toggle.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

QColor navColor(const Control& c, std::string_view property, const Theme& theme, std::string_view component,
                std::string_view themeKey, Color fallback) {
  if (auto own = attrColor(c, property, &theme.colorScheme)) return qColorOf(*own);
  if (const ComponentTheme* t = theme.component(component))
    if (const Color* value = t->get<Color>(themeKey)) return qColorOf(*value);
  return qColorOf(fallback);
}

double navNumber(const Control& c, std::string_view property, const Theme& theme, std::string_view component,
                 std::string_view themeKey, double fallback) {
  if (auto own = c.attrDouble(property); own && std::isfinite(*own) && *own >= 0) return *own;
  if (const ComponentTheme* t = theme.component(component))
    if (const double* value = t->get<double>(themeKey); value && std::isfinite(*value) && *value >= 0) return *value;
  return fallback;
}

double navIndicatorRadius(const Control& c, const Theme& theme, std::string_view component, double pillHeight,
                          double fallback) {
  // The control's shape, else the theme's; the fallback applies only when neither gives one.
  std::optional<OutlinedShape> shape = parseOutlinedBorder(c, "indicatorShape");
  if (!shape)
    if (const ComponentTheme* t = theme.component(component))
      if (const OutlinedShape* themed = t->get<OutlinedShape>("indicator_shape")) shape = *themed;
  if (!shape) return fallback;
  // Fully round is half the pill: a 32-high pill gives 16.
  if (shape->kind == OutlinedShapeKind::Stadium || shape->kind == OutlinedShapeKind::Circle) return pillHeight / 2;
  // Other shapes use the top-left radius only, clamped to [0, pillHeight/2]. With a 56 pill, 40
  // becomes 28; a non-finite radius gives the fallback.
  const double radius = shape->radius.topLeft;
  return std::isfinite(radius) ? std::clamp(radius, 0.0, pillHeight / 2) : fallback;
}

QFont navLabelFont(const Control& c, const Theme& theme, TextThemeStyle style, std::string_view property,
                   const char* family) {
  TextStyle text = theme.textTheme[style];
  // An empty property skips the merge, so the text theme's style is used as is.
  if (!property.empty())
    if (auto own = parseTextStyle(&theme.colorScheme, c, property)) text = text.merge(*own);
  return labelFont(text, family);
}

std::optional<QColor> navLabelColor(const Control& c, const Theme& theme, std::string_view property) {
  // nullopt when the property is absent or its style sets no colour.
  if (auto own = parseTextStyle(&theme.colorScheme, c, property); own && own->color) return qColorOf(*own->color);
  return std::nullopt;
}

}  // namespace dorvo
