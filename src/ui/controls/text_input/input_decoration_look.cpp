/*
 * Turns a decoded InputDecoration and the theme into the flat map that the Material field frame
 * reads. Each text gives three keys (the name, name+"Font" and name+"Color") and each icon two
 * (the name and name+"Family"), so the QML binds by string. The colour and width of each border
 * come from its side rule: the theme's value, none, or a given side. An error text switches the
 * themed border and label colours to the error role. The DecorationState adds the disabled flag,
 * the counter length and the password reveal toggle.
 */
#include "ui/controls/text_input/input_decoration_look.h"

#include <QColor>
#include <QFont>

#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/content/text_control.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

QColor role(const Theme& theme, ColorRole r) { return qColorOf(theme.colorScheme.color(r)); }

// `base` from the theme's type scale in `color`, with the field's own style over it.
TextStyle styleOf(const Theme& theme, TextThemeStyle base, ColorRole color, const std::optional<TextStyle>& own) {
  // The field's own style is merged over the theme's, so a partial style keeps the theme's other
  // fields.
  TextStyle style = theme.textTheme[base];
  style.color = theme.colorScheme.color(color);
  return own ? style.merge(*own) : style;
}

// Example: the key "label" writes "label", "labelFont" and "labelColor"; a style without a colour
// gives black.
void putText(QVariantMap& look, const QString& key, const std::string& text, const TextStyle& style) {
  look[key] = QString::fromStdString(text);
  look[key + QStringLiteral("Font")] = fontFor(style);
  look[key + QStringLiteral("Color")] = style.color ? qColorOf(*style.color) : QColor(Qt::black);
}

// A missing glyph writes two empty strings.
void putIcon(QVariantMap& look, const QString& key, const std::optional<IconGlyph>& glyph) {
  ensureIconFontsLoaded();
  look[key] = glyph ? iconGlyphText(*glyph) : QString();
  look[key + QStringLiteral("Family")] = glyph ? iconFontFamily(glyph->font) : QString();
}

// The final return covers values outside the three rules.
QColor sideColor(const InputBorderSide& side, QColor themed) {
  switch (side.rule) {
    case InputBorderSide::Rule::Theme: return themed;
    case InputBorderSide::Rule::None: return QColor(Qt::transparent);
    case InputBorderSide::Rule::Given: return qColorOf(side.side.color);
  }
  return themed;
}

// Example: Rule::None gives width 0, and Rule::Theme gives the passed default (1 enabled, 2
// focused).
double sideWidth(const InputBorderSide& side, double themed) {
  switch (side.rule) {
    case InputBorderSide::Rule::Theme: return themed;
    case InputBorderSide::Rule::None: return 0;
    case InputBorderSide::Rule::Given: return side.side.width;
  }
  return themed;
}

}  // namespace

QVariantMap inputDecorationLook(const InputDecoration& d, const Theme& theme, const DecorationState& state) {
  QVariantMap look;
  const bool hasError = !d.errorText.empty();
  look[QStringLiteral("kind")] = int(d.kind);
  // Only the top-left corner radius is passed on.
  look[QStringLiteral("radius")] = d.radius.topLeft;
  look[QStringLiteral("disabled")] = state.disabled;
  look[QStringLiteral("maxLength")] = state.maxLength;
  look[QStringLiteral("dense")] = d.dense.value_or(false);
  // Borders: the theme's outline, the primary colour focused, the error colour with an error.
  const QColor outline = d.kind == InputBorderKind::Outline ? role(theme, ColorRole::Outline) : role(theme, ColorRole::OnSurfaceVariant);
  const QColor disabledColor = qColorOf(theme.colorScheme.color(ColorRole::OnSurface).withOpacity(0.12));
  QColor enabledColor = sideColor(d.enabledSide, hasError ? role(theme, ColorRole::Error) : outline);
  // Disabling greys only a themed border; a border with a given colour, or none, keeps its colour.
  if (state.disabled && d.enabledSide.rule == InputBorderSide::Rule::Theme) enabledColor = disabledColor;
  look[QStringLiteral("borderColor")] = enabledColor;
  look[QStringLiteral("borderWidth")] = sideWidth(d.enabledSide, 1.0);
  look[QStringLiteral("focusedBorderColor")] =
      sideColor(d.focusedSide, hasError ? role(theme, ColorRole::Error) : role(theme, ColorRole::Primary));
  look[QStringLiteral("focusedBorderWidth")] = sideWidth(d.focusedSide, 2.0);
  // Fill: "filled" paints the given colour or the theme's container colour.
  const QColor themedFill = role(theme, ColorRole::SurfaceVariant);
  // An unfilled field is transparent whatever fill colour is given.
  look[QStringLiteral("fillColor")] = d.filled ? (d.fill(false) ? qColorOf(*d.fill(false)) : themedFill) : QColor(Qt::transparent);
  look[QStringLiteral("focusedFillColor")] = d.filled ? (d.fill(true) ? qColorOf(*d.fill(true)) : themedFill) : QColor(Qt::transparent);
  look[QStringLiteral("hoverColor")] = d.hoverColor ? qColorOf(*d.hoverColor) : QColor(Qt::transparent);
  look[QStringLiteral("surfaceColor")] = role(theme, ColorRole::Surface);
  // Texts.
  const ColorRole labelRole = hasError ? ColorRole::Error : ColorRole::OnSurfaceVariant;
  putText(look, QStringLiteral("label"), d.label, styleOf(theme, TextThemeStyle::BodyLarge, labelRole, d.labelStyle));
  look[QStringLiteral("focusedLabelColor")] = role(theme, hasError ? ColorRole::Error : ColorRole::Primary);
  putText(look, QStringLiteral("hint"), d.hintText, styleOf(theme, TextThemeStyle::BodyLarge, ColorRole::OnSurfaceVariant, d.hintStyle));
  putText(look, QStringLiteral("helper"), d.helperText, styleOf(theme, TextThemeStyle::BodySmall, ColorRole::OnSurfaceVariant, d.helperStyle));
  putText(look, QStringLiteral("error"), d.errorText, styleOf(theme, TextThemeStyle::BodySmall, ColorRole::Error, d.errorStyle));
  putText(look, QStringLiteral("counter"), d.counterText, styleOf(theme, TextThemeStyle::BodySmall, ColorRole::OnSurfaceVariant, d.counterStyle));
  putText(look, QStringLiteral("prefix"), d.prefixText, styleOf(theme, TextThemeStyle::BodyLarge, ColorRole::OnSurfaceVariant, d.prefixStyle));
  putText(look, QStringLiteral("suffix"), d.suffixText, styleOf(theme, TextThemeStyle::BodyLarge, ColorRole::OnSurfaceVariant, d.suffixStyle));
  // Icons: an explicit suffix icon hides the reveal toggle.
  putIcon(look, QStringLiteral("icon"), d.icon);
  putIcon(look, QStringLiteral("prefixIcon"), d.prefixIcon);
  std::optional<IconGlyph> suffix = d.suffixIcon;
  // Example: a password field with no suffix icon shows "visibility" while hidden and
  // "visibility_off" while revealed.
  const bool toggle = state.revealToggle && !d.suffixIcon;
  if (toggle) suffix = parseIcon(state.revealed ? "visibility_off" : "visibility");
  putIcon(look, QStringLiteral("suffixIcon"), suffix);
  look[QStringLiteral("revealToggle")] = toggle;
  look[QStringLiteral("iconColor")] = state.disabled ? disabledColor : role(theme, ColorRole::OnSurfaceVariant);
  // Padding around the editor inside the box (dense: tighter).
  const bool dense = d.dense.value_or(false);
  // Example: without contentPadding, a dense outlined field gets {16, 12, 16, 12} and a normal
  // underlined one {16, 8, 16, 8}; a contentPadding replaces the whole set.
  const EdgeInsets pad = d.contentPadding.value_or(
      d.kind == InputBorderKind::Outline ? EdgeInsets{16, dense ? 12.0 : 16.0, 16, dense ? 12.0 : 16.0}
                                         : EdgeInsets{16, dense ? 6.0 : 8.0, 16, dense ? 6.0 : 8.0});
  look[QStringLiteral("padLeft")] = pad.left;
  look[QStringLiteral("padTop")] = pad.top;
  look[QStringLiteral("padRight")] = pad.right;
  look[QStringLiteral("padBottom")] = pad.bottom;
  return look;
}

}  // namespace dorvo
