/*
 * Draws a checkbox in either the Material or the iOS style and changes its value on a tap. read
 * takes the value from the control, show picks the look for the current design and states and
 * writes it with the check state into the skin, and activate advances the value, writes it back
 * and sends "change".
 */
#include "ui/controls/toggles/checkbox_control.h"

#include <algorithm>
#include <cmath>

#include "core/decode/border.h"
#include "core/decode/color_decoder.h"
#include "ui/controls/toggles/toggle_colors.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// kCheckState starts right after the shared toggle properties, and these values follow the string
// list of both skin types position by position.
enum CheckboxSkinProperty {
  kCheckState = kToggleFirstOwnProperty, kTristate, kFillColor, kOutlineColor, kOutlineWidth, kCheckColor,
  kOverlayColor, kFocusColor
};
const SkinType kMaterialCheckbox("material/Checkbox.qml",
                                 {DORVO_TOGGLE_SKIN_PROPERTIES, "checkState", "tristate", "fillColor", "outlineColor",
                                  "outlineWidth", "checkColor", "overlayColor", "focusColor"},
                                 {DORVO_TOGGLE_SKIN_SIGNALS});
const SkinType kCupertinoCheckbox("cupertino/CupertinoCheckbox.qml",
                                  {DORVO_TOGGLE_SKIN_PROPERTIES, "checkState", "tristate", "fillColor", "outlineColor",
                                   "outlineWidth", "checkColor", "overlayColor", "focusColor"},
                                  {DORVO_TOGGLE_SKIN_SIGNALS});

int checkStateOf(CheckValue value) {
  // No value shows as partially checked; read produces it only in tristate mode.
  if (!value) return Qt::PartiallyChecked;
  return *value ? Qt::Checked : Qt::Unchecked;
}

struct CheckboxLook {
  Color fill, outline, check, overlay;
  double outlineWidth = 2;
};

// Material 3: a filled box while selected, an outline otherwise; the error colours with "isError".
CheckboxLook materialLook(const Control& c, const Theme& theme, WidgetStates states) {
  const ColorScheme& s = theme.colorScheme;
  const bool selected = states.has(WidgetState::Selected), disabled = states.has(WidgetState::Disabled);
  const bool error = c.attrBool("isError", false);
  // states is a copy, so the error state reaches stateColor and the border side only inside this
  // look.
  if (error) states.set(WidgetState::Error);
  const Color transparent = Color::fromArgb(0);
  const Color accent = error ? s.color(ColorRole::Error) : attrColor(c, "activeColor", &s).value_or(s.color(ColorRole::Primary));
  CheckboxLook look;
  const Color disabledColor = s.color(ColorRole::OnSurface).withOpacity(0.38);
  look.fill = stateColor(c, "fillColor", theme, states)
                  .value_or(!selected ? transparent : disabled ? disabledColor : accent);
  look.outline = disabled ? disabledColor : error ? s.color(ColorRole::Error) : s.color(ColorRole::OnSurfaceVariant);
  // A selected box has no outline unless a border side below resolves for its states.
  if (selected) look.outline = transparent;
  if (const auto sides = parseMaterialStateBorderSide(&s, c))
    if (const auto side = sides->resolve(states)) {
      look.outline = side->color;
      // A non-finite width falls back to 2 and others are held to 0–8, so a width of 12 draws as
      // 8.
      look.outlineWidth = std::isfinite(side->width) ? std::clamp(side->width, 0.0, 8.0) : 2.0;
    }
  look.check = attrColor(c, "checkColor", &s)
                   .value_or(disabled ? s.color(ColorRole::Surface) : error ? s.color(ColorRole::OnError) : s.color(ColorRole::OnPrimary));
  look.overlay = error ? s.color(ColorRole::Error) : selectionOverlay(c, theme, states, accent);
  return look;
}

// The iOS style: a rounded square filled with the active colour while selected, a thin grey
// outline otherwise; dimmed while disabled.
CheckboxLook cupertinoLook(const Control& c, const Theme& theme, WidgetStates states) {
  const ColorScheme& s = theme.colorScheme;
  CheckboxLook look;
  const Color active = attrColor(c, "activeColor", &s).value_or(s.color(ColorRole::Primary));
  const Color inactive = attrColor(c, "inactiveColor", &s)
                             .value_or(theme.brightness == Brightness::Dark ? iosColor("tertiarysystemfill", theme)
                                                                            : iosColor("systembackground", theme));
  look.fill = states.has(WidgetState::Selected) ? active : inactive;
  look.outline = states.has(WidgetState::Selected) ? Color::fromArgb(0) : iosColor("opaqueseparator", theme);
  look.outlineWidth = 1;
  look.check = attrColor(c, "checkColor", &s).value_or(Color::fromArgb(0xFFFFFFFF));
  look.overlay = attrColor(c, "focusColor", &s).value_or(active.withOpacity(0.8));
  // Dimming comes after the fill is picked, so both the selected and the unselected fill lose half
  // their opacity while disabled.
  if (states.has(WidgetState::Disabled)) look.fill = look.fill.withOpacity(0.5);
  return look;
}

}  // namespace

const SkinType& CheckboxControl::skinType(Design design) const {
  return design == Design::Cupertino ? kCupertinoCheckbox : kMaterialCheckbox;
}

// The server's value is taken on every update.
void CheckboxControl::read(Element& element, const UpdateReason&) {
  const Control& c = element.control();
  tristate_ = c.attrBool("tristate", false);
  const auto value = c.attrBool("value");
  // Without a "value" the box reads as none in tristate mode and as false otherwise.
  value_ = value ? CheckValue(*value) : tristate_ ? std::nullopt : CheckValue(false);
}

void CheckboxControl::show(Element& element, const Skin& skin, WidgetStates states) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const CheckboxLook look = design() == Design::Cupertino ? cupertinoLook(c, theme, states) : materialLook(c, theme, states);
  skin.set(kTristate, tristate_);
  skin.set(kCheckState, checkStateOf(value_));
  skin.set(kFillColor, qColorOf(look.fill));
  skin.set(kOutlineColor, qColorOf(look.outline));
  skin.set(kOutlineWidth, look.outlineWidth);
  skin.set(kCheckColor, qColorOf(look.check));
  skin.set(kOverlayColor, qColorOf(look.overlay));
  // The iOS focus ring reuses the overlay colour; Material takes "focusColor", else secondary.
  const Color ring = design() == Design::Cupertino
                         ? look.overlay
                         : attrColor(c, "focusColor", &theme.colorScheme).value_or(theme.colorScheme.color(ColorRole::Secondary));
  skin.set(kFocusColor, qColorOf(ring));
}

void CheckboxControl::activate(Element& element) {
  // value_ is advanced first, so the refresh that LabelledToggle::tap runs right after this draws
  // the new state.
  value_ = nextCheckValue(value_, tristate_);
  const std::string text = checkValueText(value_);
  element.writeBack({{"value", text}});
  element.emit("change", text);
}

}  // namespace dorvo
