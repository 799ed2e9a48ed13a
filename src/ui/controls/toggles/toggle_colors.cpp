/*
 * Colour helpers the toggles share: a per-state colour resolved for given states, an iOS system
 * colour for the theme's brightness, and the tint of a selection control's state layer.
 */
#include "ui/controls/toggles/toggle_colors.h"

#include "core/decode/color_decoder.h"
#include "core/decode/cupertino_colors.h"

namespace dorvo {

// Gives nullopt both when no per-state colour is parsed and when the parsed one resolves to
// nothing.
std::optional<Color> stateColor(const Control& c, std::string_view name, const Theme& theme, WidgetStates states) {
  const auto colors = parseMaterialStateColor(&theme.colorScheme, c, name);
  return colors ? colors->resolve(states) : std::nullopt;
}

Color iosColor(std::string_view name, const Theme& theme) {
  const auto color = cupertinoColor(name);
  // An unknown name falls back to opaque black.
  return color ? color->resolve(theme.brightness) : Color::fromArgb(0xFF000000);
}

Color selectionOverlay(const Control& c, const Theme& theme, WidgetStates states, Color selectedColor) {
  if (auto own = stateColor(c, "overlayColor", theme, states)) return *own;
  const ColorRoles* roles = &theme.colorScheme;
  if (states.has(WidgetState::Focused))
    if (auto focus = attrColor(c, "focusColor", roles)) return *focus;
  if (states.has(WidgetState::Hovered))
    if (auto hover = attrColor(c, "hoverColor", roles)) return *hover;
  const Color onSurface = theme.colorScheme.color(ColorRole::OnSurface);
  const bool selected = states.has(WidgetState::Selected);
  // Pressing flips the choice: pressed and selected gives the on-surface colour, pressed and
  // unselected gives `selectedColor`.
  if (states.has(WidgetState::Pressed)) return selected ? onSurface : selectedColor;
  return selected ? selectedColor : onSurface;
}

}  // namespace dorvo
