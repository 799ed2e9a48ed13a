/*
 * Turns a switch's attributes and current widget states into the colours, checked flag and thumb
 * icon its QML skin shows, and flips the value on a tap. skinType picks the Material or iOS skin,
 * both built from the same property list, so show writes to either one through the same indices.
 * read refreshes value_ from "value", isSelected reports it, and show chooses cupertinoLook or
 * materialLook by design. activate negates value_, writes the new text back and then sends
 * "change".
 */
#include "ui/controls/toggles/switch_control.h"

#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/toggles/toggle_colors.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Each enumerator is the index of the name at the same position in DORVO_SWITCH_PROPERTIES,
// counting from kToggleFirstOwnProperty, so a new property must go into both at the same place.
enum SwitchSkinProperty {
  kChecked = kToggleFirstOwnProperty, kTrackColor, kOutlineColor, kThumbColor, kIconGlyph, kIconFamily, kIconColor,
  kOverlayColor, kFocusColor
};
#define DORVO_SWITCH_PROPERTIES                                                                                   \
  DORVO_TOGGLE_SKIN_PROPERTIES, "checked", "trackColor", "outlineColor", "thumbColor", "iconGlyph", "iconFamily", \
      "iconColor", "overlayColor", "focusColor"
const SkinType kMaterialSwitch("material/Switch.qml", {DORVO_SWITCH_PROPERTIES}, {DORVO_TOGGLE_SKIN_SIGNALS});
const SkinType kCupertinoSwitch("cupertino/CupertinoSwitch.qml", {DORVO_SWITCH_PROPERTIES}, {DORVO_TOGGLE_SKIN_SIGNALS});

struct SwitchLook {
  Color track, outline, thumb, icon, overlay, focus;
};

// Material 3: a primary track with a light thumb while on; an outlined pale track with a dark
// thumb while off; everything faded while disabled.
SwitchLook materialLook(const Control& c, const Theme& theme, WidgetStates states) {
  // Precedence, lowest first: theme roles, then
  // "activeTrackColor"/"inactiveTrackColor"/"activeColor"/"inactiveThumbColor", then the fixed
  // disabled colours, then the per-state "trackColor", "thumbColor" and "trackOutlineColor". For
  // example, a disabled, on switch with "activeTrackColor" set still gets the on-surface colour at
  // 0.12 opacity unless "trackColor" gives a colour for those states.
  const ColorScheme& s = theme.colorScheme;
  const ColorRoles* roles = &s;
  const bool on = states.has(WidgetState::Selected), disabled = states.has(WidgetState::Disabled);
  // Hover, press and focus change only the thumb's default: PrimaryContainer while on,
  // OnSurfaceVariant while off.
  const bool active = states.has(WidgetState::Hovered) || states.has(WidgetState::Pressed) || states.has(WidgetState::Focused);
  const Color onSurface = s.color(ColorRole::OnSurface), transparent = Color::fromArgb(0);
  SwitchLook look;
  Color track = on ? attrColor(c, "activeTrackColor", roles).value_or(s.color(ColorRole::Primary))
                   : attrColor(c, "inactiveTrackColor", roles).value_or(s.color(ColorRole::SurfaceContainerHighest));
  Color thumb = on ? attrColor(c, "activeColor", roles).value_or(active ? s.color(ColorRole::PrimaryContainer) : s.color(ColorRole::OnPrimary))
                   : attrColor(c, "inactiveThumbColor", roles).value_or(active ? s.color(ColorRole::OnSurfaceVariant) : s.color(ColorRole::Outline));
  Color outline = on ? transparent : s.color(ColorRole::Outline);
  if (disabled) {
    track = on ? onSurface.withOpacity(0.12) : s.color(ColorRole::SurfaceContainerHighest).withOpacity(0.12);
    thumb = on ? s.color(ColorRole::Surface) : onSurface.withOpacity(0.38);
    outline = on ? transparent : onSurface.withOpacity(0.12);
  }
  look.track = stateColor(c, "trackColor", theme, states).value_or(track);
  look.thumb = stateColor(c, "thumbColor", theme, states).value_or(thumb);
  look.outline = stateColor(c, "trackOutlineColor", theme, states).value_or(outline);
  // The icon colour comes from the theme alone; no attribute changes it.
  look.icon = disabled ? (on ? onSurface.withOpacity(0.38) : s.color(ColorRole::SurfaceContainerHighest).withOpacity(0.38))
                       : on ? s.color(ColorRole::OnPrimaryContainer) : s.color(ColorRole::SurfaceContainerHighest);
  look.overlay = selectionOverlay(c, theme, states, s.color(ColorRole::Primary));
  look.focus = attrColor(c, "focusColor", roles).value_or(s.color(ColorRole::Secondary));
  return look;
}

// The iOS style: a green track while on, the secondary system fill while off; a white thumb;
// dimmed while disabled.
SwitchLook cupertinoLook(const Control& c, const Theme& theme, WidgetStates states) {
  // Per-state attributes are resolved for no state, so hover and press never change the iOS
  // colours; disabled is applied afterwards by halving the opacity.
  const ColorRoles* roles = &theme.colorScheme;
  const bool on = states.has(WidgetState::Selected);
  // The iOS switch resolves its per-state colours once, for no state.
  const WidgetStates none;
  SwitchLook look;
  const Color green = attrColor(c, "activeColor", roles).value_or(iosColor("systemgreen", theme));
  // "activeColor" is the track while on, "trackColor" the track while off.
  look.track = on ? green : stateColor(c, "trackColor", theme, none).value_or(iosColor("secondarysystemfill", theme));
  look.thumb = stateColor(c, "thumbColor", theme, none).value_or(Color::fromArgb(0xFFFFFFFF));
  look.outline = Color::fromArgb(0);
  look.icon = Color::fromArgb(0);
  look.focus = attrColor(c, "focusColor", roles).value_or(green.withOpacity(0.8));
  // The state layer uses the focus colour.
  look.overlay = look.focus;
  if (states.has(WidgetState::Disabled)) {
    look.track = look.track.withOpacity(0.5);
    look.thumb = look.thumb.withOpacity(0.5);
  }
  return look;
}

}  // namespace

const SkinType& SwitchControl::skinType(Design design) const {
  return design == Design::Cupertino ? kCupertinoSwitch : kMaterialSwitch;
}

// An absent "value" reads as off.
void SwitchControl::read(Element& element, const UpdateReason&) { value_ = element.control().attrBool("value", false); }

void SwitchControl::show(Element& element, const Skin& skin, WidgetStates states) {
  const Control& c = element.control();
  const Theme& theme = element.theme();
  const bool cupertino = design() == Design::Cupertino;
  const SwitchLook look = cupertino ? cupertinoLook(c, theme, states) : materialLook(c, theme, states);
  skin.set(kChecked, value_);
  skin.set(kTrackColor, qColorOf(look.track));
  skin.set(kOutlineColor, qColorOf(look.outline));
  skin.set(kThumbColor, qColorOf(look.thumb));
  // Only the Material switch shows an icon; the icon fonts are loaded only when one resolves, and
  // empty strings clear a glyph shown earlier.
  std::optional<IconGlyph> icon;
  if (!cupertino)
    if (const auto icons = parseMaterialStateIcon(c)) icon = icons->resolve(states);
  if (icon) ensureIconFontsLoaded();
  skin.set(kIconGlyph, icon ? iconGlyphText(*icon) : QString());
  skin.set(kIconFamily, icon ? iconFontFamily(icon->font) : QString());
  skin.set(kIconColor, qColorOf(look.icon));
  skin.set(kOverlayColor, qColorOf(look.overlay));
  skin.set(kFocusColor, qColorOf(look.focus));
}

// The flipped value is written back first, then "change" is sent with the same "true" or "false"
// text.
void SwitchControl::activate(Element& element) {
  value_ = !value_;
  const std::string text = value_ ? "true" : "false";
  element.writeBack({{"value", text}});
  element.emit("change", text);
}

}  // namespace dorvo
