#pragma once
// The component themes a theme JSON object can carry, with their sub-key tables.
#include <span>
#include <string_view>

#include "core/theme/component_theme.h"

namespace dorvo {

std::span<const ComponentThemeTable> componentThemeTables();
// By component name ("card_theme", "date_picker_theme"); nullptr when there is none.
const ComponentThemeTable* componentThemeTable(std::string_view name);

}  // namespace dorvo
