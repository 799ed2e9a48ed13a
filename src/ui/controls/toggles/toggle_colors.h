#pragma once
// Colours the toggles share: a per-state property resolved for the current states, the iOS
// system colours for the theme's brightness, and the Material state layer's tint.
#include <optional>
#include <string_view>

#include "core/decode/material_state.h"
#include "core/model/color.h"
#include "core/model/control.h"
#include "core/theme/theme.h"

namespace dorvo {

// Property `name` as a per-state colour, resolved for `states`; nullopt when absent or when
// nothing is given for these states.
std::optional<Color> stateColor(const Control& control, std::string_view name, const Theme& theme, WidgetStates states);
// An iOS system colour by its lower-case name, for the theme's brightness.
Color iosColor(std::string_view name, const Theme& theme);
// The Material state layer's tint for a selection control: "overlayColor" for the states, else
// "focusColor" or "hoverColor" while focused or hovered, else `selectedColor` while selected and
// not pressed (pressing a selected control tints with the on-surface colour), else the on-surface
// colour — but `selectedColor` again for pressing an unselected control.
Color selectionOverlay(const Control& control, const Theme& theme, WidgetStates states, Color selectedColor);

}  // namespace dorvo
