/*
 * Builds a ButtonLook for a kind of button and its widget states. materialButtonLook starts from
 * the Material 3 defaults of the kind. It lays the resolved "style" values over them, then the
 * icon or floating button's own properties, or "iconColor" for the other kinds when enabled, and
 * sets the label font last. cupertinoButtonLook reads the control's properties first, then the
 * style's resting values, then fixed iOS values. buttonStyleDefaults gives the fallback values of
 * the style keys and does not feed the look.
 */
#include "ui/controls/buttons/button_look.h"

#include "core/decode/color_decoder.h"
#include "core/decode/cupertino_colors.h"
#include "core/decode/safe_numbers.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

// Opacities of the on-surface colour for a disabled button's content, and for its container and
// border.
constexpr double kDisabledContent = 0.38, kDisabledContainer = 0.12;

// Resolves a named iOS system colour against the theme's brightness.
QColor cupertino(const char* name, const Theme& theme) {
  return qColorOf(cupertinoColor(name)->resolve(theme.brightness));
}

// The style's family wins over the theme's, which wins over `family`. The size is clamped to
// 1–1000 px and the weight defaults to W500. Letter spacing, when given, is set in absolute units
// and clamped to ±100.
QFont fontOf(const TextStyle& style, const Theme& theme, const char* family, double size) {
  QFont font(QString::fromStdString(style.fontFamily.value_or(theme.fontFamily.value_or(family))));
  font.setPixelSize(clampedInt(style.fontSize.value_or(size), 1, 1000));
  font.setWeight(QFont::Weight(int(style.fontWeight.value_or(FontWeight::W500))));
  if (style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, clampedReal(*style.letterSpacing, -100, 100, 0));
  return font;
}

// Rounded shapes use only their top-left corner. Stadiums and circles get the pill radius, and a
// bevelled shape keeps the caller's radius.
double radiusOf(const OutlinedShape& shape, double fallback) {
  switch (shape.kind) {
    case OutlinedShapeKind::Stadium:
    case OutlinedShapeKind::Circle: return kStadiumRadius;
    case OutlinedShapeKind::RoundedRectangle:
    case OutlinedShapeKind::ContinuousRectangle: return shape.radius.topLeft;
    case OutlinedShapeKind::BeveledRectangle: return fallback;
  }
  // Reached only for a kind value outside the listed enumerators.
  return fallback;
}

// The Material 3 defaults of a kind of button.
ButtonLook materialDefaults(ButtonKind kind, const ButtonFacts& facts, const ColorScheme& s, WidgetStates states) {
  // These values are shared by every kind; each case below overrides only what differs.
  ButtonLook l;
  const bool hovered = states.has(WidgetState::Hovered), pressed = states.has(WidgetState::Pressed);
  l.foreground = qColorOf(s.color(ColorRole::Primary));
  l.shadow = qColorOf(s.color(ColorRole::Shadow));
  l.focus = qColorOf(s.color(ColorRole::Secondary));
  l.radius = kStadiumRadius;
  l.minWidth = 64;
  l.minHeight = 40;
  // A leading icon narrows the first inset: 16 with an icon, 24 without, while the trailing inset
  // stays 24 for elevated and outlined buttons.
  const double iconPad = facts.hasIcon ? 16 : 24;
  switch (kind) {
    case ButtonKind::Elevated:
      l.background = qColorOf(s.color(ColorRole::SurfaceContainerLow));
      // Elevation is 3 only while hovered and not pressed; both the pressed and the resting states
      // give 1.
      l.elevation = pressed ? 1 : hovered ? 3 : 1;
      l.padding = {iconPad, 0, 24, 0};
      break;
    case ButtonKind::Outlined:
      l.border = qColorOf(s.color(ColorRole::Outline));
      l.borderWidth = 1;
      l.padding = {iconPad, 0, 24, 0};
      break;
    case ButtonKind::Text:
    // The Cupertino kind gets the text button's Material defaults when it takes this path.
    case ButtonKind::Cupertino:
      l.padding = {12, 0, facts.hasIcon ? 16.0 : 12.0, 0};
      break;
    case ButtonKind::Icon:
      // A selected icon button is tinted primary, an unselected one on-surface-variant.
      l.foreground = qColorOf(s.color(facts.selected ? ColorRole::Primary : ColorRole::OnSurfaceVariant));
      l.padding = EdgeInsets::all(8);
      l.minWidth = l.minHeight = 40;
      l.iconSize = 24;
      break;
    case ButtonKind::FloatingAction: {
      l.background = qColorOf(s.color(ColorRole::PrimaryContainer));
      l.foreground = qColorOf(s.color(ColorRole::OnPrimaryContainer));
      l.elevation = pressed ? 6 : hovered ? 8 : 6;
      l.iconSize = 24;
      // Small is 40x40 with radius 12 and padding 8, regular is 56x56 with radius 16 and padding
      // 16. Extended keeps the regular height, widens to at least 80 and uses horizontal padding
      // only.
      const bool small = facts.fab == FabForm::Small;
      l.radius = small ? 12 : 16;
      l.minWidth = l.minHeight = small ? 40 : 56;
      l.padding = EdgeInsets::all(small ? 8 : 16);
      if (facts.fab == FabForm::Extended) {
        l.minWidth = 80;
        l.padding = {facts.hasIcon ? 16.0 : 20.0, 0, 20, 0};
        l.spacing = 12;
      }
      break;
    }
  }
  // Disabled content is on-surface at 38%. The container and border take on-surface at 12% only
  // when they were visible, so a text button stays transparent. Elevation drops to 0.
  if (states.has(WidgetState::Disabled)) {
    const Color onSurface = s.color(ColorRole::OnSurface);
    l.foreground = qColorOf(onSurface.withOpacity(kDisabledContent));
    if (l.background.alpha() > 0) l.background = qColorOf(onSurface.withOpacity(kDisabledContainer));
    if (l.borderWidth > 0) l.border = qColorOf(onSurface.withOpacity(kDisabledContainer));
    l.elevation = 0;
  }
  // The icon and the overlay follow the final foreground, including the disabled one.
  l.icon = l.foreground;
  l.overlay = l.foreground;
  return l;
}

// An unset per-state value yields nothing, so the caller keeps its current value.
template <class T>
std::optional<T> resolved(const StateValue<T>& value, WidgetStates states) {
  return value ? value->resolve(states) : std::nullopt;
}

// A style's values for `states`, over the look: a key the style leaves out keeps the look's value.
void applyStyle(ButtonLook& l, const ButtonStyle& style, WidgetStates states) {
  // A styled foreground also recolours the icon.
  if (auto c = resolved(style.foregroundColor, states)) l.foreground = l.icon = qColorOf(*c);
  if (auto c = resolved(style.backgroundColor, states)) l.background = qColorOf(*c);
  // Without its own overlay colour, the overlay follows the current foreground whenever the style
  // sets a foreground key at all.
  if (auto c = resolved(style.overlayColor, states)) l.overlay = qColorOf(*c);
  else if (style.foregroundColor) l.overlay = l.foreground;
  if (auto c = resolved(style.shadowColor, states)) l.shadow = qColorOf(*c);
  if (auto e = resolved(style.elevation, states)) l.elevation = std::clamp(*e, 0.0, 100.0);
  if (auto p = resolved(style.padding, states)) l.padding = usableInsets(*p);
  if (auto side = resolved(style.side, states)) {
    l.border = qColorOf(side->color);
    // A side marked none removes the border; otherwise its width is clamped to 0–100, with 1 as
    // the fallback.
    l.borderWidth = side->isNone() ? 0 : clampedReal(side->width, 0, 100, 1);
  }
  if (auto shape = resolved(style.shape, states)) l.radius = radiusOf(*shape, l.radius);
}

// Reads a colour property resolved against the theme's colour scheme; an absent property gives
// nullopt.
std::optional<QColor> colorAttr(const Control& c, const char* name, const Theme& theme) {
  const auto color = attrColor(c, name, &theme.colorScheme);
  return color ? std::optional<QColor>(qColorOf(*color)) : std::nullopt;
}

// The colour and size properties of the icon button.
void applyIconButtonProps(ButtonLook& l, const ButtonFacts& facts, const Control& c, const Theme& theme,
                          WidgetStates states) {
  const bool disabled = states.has(WidgetState::Disabled);
  if (auto bg = colorAttr(c, "bgColor", theme)) l.background = *bg;
  // When disabled, only "disabledColor" applies, to both icon and foreground. When enabled and
  // selected, "selectedIconColor" wins and "iconColor" is the fallback. Unselected, only
  // "iconColor" applies.
  if (disabled) {
    if (auto d = colorAttr(c, "disabledColor", theme)) l.icon = l.foreground = *d;
  } else if (auto icon = colorAttr(c, facts.selected ? "selectedIconColor" : "iconColor", theme)) {
    l.icon = *icon;
  } else if (facts.selected) {
    if (auto icon = colorAttr(c, "iconColor", theme)) l.icon = *icon;
  }
  // Hover and highlight colours apply only in their states; when both states hold, the highlight
  // set afterwards wins.
  if (auto hover = colorAttr(c, "hoverColor", theme); hover && states.has(WidgetState::Hovered)) l.overlay = *hover;
  if (auto press = colorAttr(c, "highlightColor", theme); press && states.has(WidgetState::Pressed)) l.overlay = *press;
  if (auto focus = colorAttr(c, "focusColor", theme)) l.focus = *focus;
  if (auto size = usableLength(c.attrDouble("iconSize"))) l.iconSize = std::min(*size, 1000.0);
  if (auto padding = parseEdgeInsets(c, "padding")) l.padding = usableInsets(*padding);
  // The minimum grows to fit icon plus padding: iconSize 24 with padding 8 all round gives at
  // least 40x40.
  l.minWidth = std::max(l.minWidth, l.iconSize + l.padding.horizontal());
  l.minHeight = std::max(l.minHeight, l.iconSize + l.padding.vertical());
}

// The properties of the floating action button.
void applyFabProps(ButtonLook& l, const Control& c, const Theme& theme, WidgetStates states) {
  const bool disabled = states.has(WidgetState::Disabled);
  // A disabled floating button ignores "bgColor" and "foregroundColor" and keeps the disabled
  // defaults.
  if (!disabled) {
    if (auto bg = colorAttr(c, "bgColor", theme)) l.background = *bg;
    if (auto fg = colorAttr(c, "foregroundColor", theme)) l.foreground = l.icon = l.overlay = *fg;
  }
  if (auto hover = colorAttr(c, "hoverColor", theme); hover && states.has(WidgetState::Hovered)) l.overlay = *hover;
  if (auto focus = colorAttr(c, "focusColor", theme)) l.focus = *focus;
  // The first state that holds picks the property, in the order disabled, pressed, hovered,
  // focused; pressed while hovered reads "highlightElevation".
  const char* elevation = disabled                               ? "disabledElevation"
                          : states.has(WidgetState::Pressed)     ? "highlightElevation"
                          : states.has(WidgetState::Hovered)     ? "hoverElevation"
                          : states.has(WidgetState::Focused)     ? "focusElevation"
                                                                 : "elevation";
  // If the chosen property is missing or not finite, an enabled button falls back to "elevation".
  // A disabled one keeps the elevation from the defaults and the style.
  if (auto e = c.attrDouble(elevation); e && std::isfinite(*e)) l.elevation = std::clamp(*e, 0.0, 100.0);
  else if (auto base = c.attrDouble("elevation"); base && std::isfinite(*base) && !disabled)
    l.elevation = std::clamp(*base, 0.0, 100.0);
  if (auto shape = parseOutlinedBorder(c, "shape")) l.radius = radiusOf(*shape, l.radius);
}

}  // namespace

// The shape follows useMaterial3 here. Elevated buttons get their own background, overlay, shadow,
// tint, elevation and padding, and outlined buttons a border side. Every other kind keeps the
// transparent base values.
ButtonStyleDefaults buttonStyleDefaults(ButtonKind kind, const Theme& theme) {
  const ColorScheme& s = theme.colorScheme;
  const Color primary = s.color(ColorRole::Primary), transparent = Color::fromArgb(0);
  ButtonStyleDefaults d;
  d.foregroundColor = primary;
  d.backgroundColor = d.overlayColor = d.shadowColor = d.surfaceTintColor = transparent;
  d.elevation = 0;
  d.padding = EdgeInsets::all(8);
  d.side = BorderSide::none();
  d.shape = theme.useMaterial3 ? OutlinedShape{OutlinedShapeKind::Stadium, {}}
                               : OutlinedShape{OutlinedShapeKind::RoundedRectangle, BorderRadius::all(4)};
  if (kind == ButtonKind::Elevated) {
    d.backgroundColor = s.color(ColorRole::Surface);
    d.overlayColor = primary.withOpacity(0.08);
    d.shadowColor = s.color(ColorRole::Shadow);
    d.surfaceTintColor = s.color(ColorRole::SurfaceTint);
    d.elevation = 1;
    d.padding = EdgeInsets{8, 0, 8, 0};
  }
  if (kind == ButtonKind::Outlined) d.side = BorderSide{s.color(ColorRole::Outline), 1, BorderStyle::Solid, -1};
  return d;
}

ButtonLook materialButtonLook(ButtonKind kind, const ButtonFacts& facts, const Control& c, const Theme& theme,
                              const std::optional<ButtonStyle>& style, WidgetStates states) {
  // The kind's own properties come after the style, so they override it for keys both set.
  ButtonLook l = materialDefaults(kind, facts, theme.colorScheme, states);
  if (style) applyStyle(l, *style, states);
  if (kind == ButtonKind::Icon) applyIconButtonProps(l, facts, c, theme, states);
  else if (kind == ButtonKind::FloatingAction) applyFabProps(l, c, theme, states);
  else if (!states.has(WidgetState::Disabled))
    if (auto icon = colorAttr(c, "iconColor", theme)) l.icon = *icon;
  // The label uses the theme's labelLarge style, falling back to Roboto at 14 px.
  l.font = fontOf(theme.textTheme[TextThemeStyle::LabelLarge], theme, "Roboto", 14);
  return l;
}

ButtonLook cupertinoButtonLook(const ButtonFacts& facts, const Control& c, const Theme& theme,
                               const std::optional<ButtonStyle>& style, WidgetStates states) {
  ButtonLook l;
  // Style colours are resolved only for the resting state (selected or none), so hover and press
  // never change colours here; pressing fades the button by pressedOpacity instead.
  const WidgetStates resting = facts.selected ? WidgetStates{WidgetState::Selected} : WidgetStates{};
  l.foreground = cupertino("systemblue", theme);
  if (auto fg = colorAttr(c, "color", theme)) l.foreground = *fg;
  else if (auto styled = style ? resolved(style->foregroundColor, resting) : std::nullopt) l.foreground = qColorOf(*styled);
  if (auto bg = colorAttr(c, "bgColor", theme)) l.background = *bg;
  else if (auto styled = style ? resolved(style->backgroundColor, resting) : std::nullopt) l.background = qColorOf(*styled);
  // Whether the button is filled decides its default padding and whether disabling repaints the
  // background.
  const bool filled = l.background.alpha() > 0;
  if (auto padding = parseEdgeInsets(c, "padding")) l.padding = usableInsets(*padding);
  else if (auto styled = style ? resolved(style->padding, {}) : std::nullopt) l.padding = usableInsets(*styled);
  else l.padding = filled ? EdgeInsets{20, 14, 20, 14} : EdgeInsets::all(16);
  if (states.has(WidgetState::Disabled)) {
    l.foreground = cupertino("placeholdertext", theme);
    if (filled) l.background = colorAttr(c, "disabledColor", theme).value_or(cupertino("quaternarysystemfill", theme));
  }
  l.icon = l.foreground;
  if (!states.has(WidgetState::Disabled))
    if (auto icon = colorAttr(c, facts.selected ? "selectedIconColor" : "iconColor", theme)) l.icon = *icon;
  l.focus = cupertino("systemblue", theme);
  // Only the top-left corner of "borderRadius" is used, 8 by default.
  l.radius = parseBorderRadius(c, "borderRadius").value_or(BorderRadius::all(8)).topLeft;
  // "minSize" and "opacityOnClick" fall back to 44 and 0.4, clamped to 0–1000 and 0–1.
  l.minWidth = l.minHeight = clampedReal(c.attrDouble("minSize", 44), 0, 1000, 44);
  l.pressedOpacity = clampedReal(c.attrDouble("opacityOnClick", 0.4), 0, 1, 0.4);
  // "iconSize" defaults to 20 and is capped at 1000.
  l.iconSize = std::min(usableLength(c.attrDouble("iconSize")).value_or(20), 1000.0);
  // The label is 17 px at normal weight, in the theme's family or else Inter.
  l.font = fontOf(TextStyle{}, theme, "Inter", 17);
  l.font.setWeight(QFont::Normal);
  return l;
}

}  // namespace dorvo
