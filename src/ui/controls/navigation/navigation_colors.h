#pragma once
// Small readers the navigation controls share: a colour property, else a colour of their
// component theme, else a fallback; a number and an indicator shape the same way; a label font
// from the text theme.
#include <QColor>
#include <QFont>
#include <optional>
#include <string_view>

#include "core/model/control.h"
#include "core/theme/theme.h"

namespace dorvo {

QColor navColor(const Control& c, std::string_view property, const Theme& theme, std::string_view component,
                std::string_view themeKey, Color fallback);
double navNumber(const Control& c, std::string_view property, const Theme& theme, std::string_view component,
                 std::string_view themeKey, double fallback);
// The corner radius of the selection indicator, a pill `pillHeight` tall: from the shape of the
// control's "indicatorShape", else its component theme's "indicator_shape" (a stadium or circle
// is fully round; a rectangle takes its top-start radius), else `fallback`.
double navIndicatorRadius(const Control& c, const Theme& theme, std::string_view component, double pillHeight,
                          double fallback);
// The text theme's `style` merged with the control's text style property `property` (if any).
QFont navLabelFont(const Control& c, const Theme& theme, TextThemeStyle style, std::string_view property = {},
                   const char* family = "Roboto");
// The colour of the control's text style property `property`, if it gives one.
std::optional<QColor> navLabelColor(const Control& c, const Theme& theme, std::string_view property);

}  // namespace dorvo
