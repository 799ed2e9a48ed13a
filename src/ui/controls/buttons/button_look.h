#pragma once
// What a push button looks like for its current interaction states: Material 3 geometry and
// colours per kind of button, with the theme's colour scheme, the control's own colour
// properties and its "style" (per-state values) applied on top; and the iOS-style look.
#include <QColor>
#include <QFont>
#include <optional>

#include "core/decode/button_style.h"
#include "core/decode/edge_insets.h"
#include "core/decode/material_state.h"
#include "core/model/control.h"
#include "core/theme/theme.h"

namespace dorvo {

enum class ButtonKind { Elevated, Outlined, Text, Icon, FloatingAction, Cupertino };

// The form of a floating action button.
enum class FabForm { Regular, Small, Extended };

// What the button shows, decided from its properties before any look.
struct ButtonFacts {
  bool hasIcon = false, hasText = false, showsContent = false, selected = false;
  FabForm fab = FabForm::Regular;
};

// A corner radius larger than any button: the box painter scales it down to a full pill.
inline constexpr double kStadiumRadius = 10000;

struct ButtonLook {
  QColor background = Qt::transparent, foreground = Qt::black, icon = Qt::black, border = Qt::transparent;
  QColor overlay = Qt::black, shadow = Qt::black, focus = Qt::black;
  double borderWidth = 0, elevation = 0, radius = 0, minWidth = 0, minHeight = 0, iconSize = 18, spacing = 8;
  double pressedOpacity = 1;  // iOS style: the whole button fades while pressed
  EdgeInsets padding;
  QFont font;
  friend bool operator==(const ButtonLook&, const ButtonLook&) = default;
};

// The Material look of a button of `kind` in `states`.
ButtonLook materialButtonLook(ButtonKind kind, const ButtonFacts& facts, const Control& control, const Theme& theme,
                              const std::optional<ButtonStyle>& style, WidgetStates states);
// The iOS-style look (the "cupertinobutton" type, and adaptive buttons on iOS and macOS).
ButtonLook cupertinoButtonLook(const ButtonFacts& facts, const Control& control, const Theme& theme,
                               const std::optional<ButtonStyle>& style, WidgetStates states);

// The caller's defaults for a button's "style" (the values a style key falls back to for states
// without an entry).
ButtonStyleDefaults buttonStyleDefaults(ButtonKind kind, const Theme& theme);

}  // namespace dorvo
