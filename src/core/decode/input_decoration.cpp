/*
 * Decodes a field's decoration from control attributes in one pass. The border kind is read first
 * and decides which side rules apply; then fill colours, texts, text styles, icons and padding are
 * copied in. Each border side ends as one of three rules (follow the theme, none, or a given
 * colour and width), worked out by the two side helpers from the shared and the focus-only
 * attributes. fill() is the paint-time half, choosing among the stored fill colours by focus.
 */
#include "core/decode/input_decoration.h"

#include "core/decode/color_decoder.h"
#include "core/decode/text_style_decoder.h"

namespace dorvo {
namespace {

constexpr double kDisabledBorderOpacity = 0.38;

Color roleOr(const ColorRoles* theme, ColorRole role, Color fallback) {
  const auto color = theme ? resolveColorRole(*theme, role) : std::nullopt;
  return color.value_or(fallback);
}

std::optional<IconGlyph> iconOf(const Control& c, std::string_view name) {
  const auto text = c.attrString(name);
  return text ? parseIcon(*text) : std::nullopt;
}

// The enabled side: the theme's unless a colour or width is given; width 0 removes it.
InputBorderSide enabledSideOf(const Control& c, const ColorRoles* theme) {
  const auto color = attrColor(c, "borderColor", theme);
  const auto width = c.attrDouble("borderWidth");
  if (!color && !width) return {};
  if (width && *width <= 0) return InputBorderSide::none();
  // Used only when a width but no colour is given: with no theme, "borderWidth": 3 gives a fixed
  // colour at 0.38 opacity and width 3. A colour given alone gets width 1.
  const Color fallback = roleOr(theme, ColorRole::OnSurface, Color::fromArgb(0xFF1C1B1F)).withOpacity(kDisabledBorderOpacity);
  return InputBorderSide::given({color.value_or(fallback), width.value_or(1.0)});
}

// The focused side: given only when one of the four border properties is.
InputBorderSide focusedSideOf(const Control& c, const ColorRoles* theme) {
  const auto color = attrColor(c, "borderColor", theme);
  const auto width = c.attrDouble("borderWidth");
  const auto focusedColor = attrColor(c, "focusedBorderColor", theme);
  const auto focusedWidth = c.attrDouble("focusedBorderWidth");
  if (!color && !width && !focusedColor && !focusedWidth) return {};
  // A zero or negative "borderWidth" removes the focused side too, even when "focusedBorderWidth"
  // is positive.
  if (width && *width <= 0) return InputBorderSide::none();
  const Color primary = roleOr(theme, ColorRole::Primary, Color::fromArgb(0xFF6750A4));
  // Prefers "focusedBorderWidth", then "borderWidth", then 2. So borderWidth 1 alone gives 1, and
  // focusedBorderWidth 0 reaches the check below and removes the side.
  const double w = focusedWidth.value_or(width.value_or(2.0));
  if (w <= 0) return InputBorderSide::none();
  return InputBorderSide::given({focusedColor.value_or(color.value_or(primary)), w});
}

}  // namespace

std::optional<Color> InputDecoration::fill(bool focused) const {
  if (!filled) return std::nullopt;
  if (fillColor) return fillColor;
  // fillColor has already won above, so "focusedBgcolor" shows while focused only when no
  // "fillColor" is set.
  if (focused && focusedFillColor) return focusedFillColor;
  return bgColor;  // none: the theme's fill
}

InputBorderKind parseInputBorderKind(const Control& c) {
  const std::string kind = toLowerAscii(c.attrString("border", ""));
  if (kind == "underline") return InputBorderKind::Underline;
  if (kind == "none") return InputBorderKind::None;
  // Unknown text, and a missing attribute read as the "" default, both fall through to outline.
  return InputBorderKind::Outline;
}

InputDecoration parseInputDecoration(const Control& c, const ColorRoles* theme) {
  InputDecoration d;
  d.kind = parseInputBorderKind(c);
  switch (d.kind) {
    case InputBorderKind::Outline:
      d.radius = parseBorderRadius(c, "borderRadius").value_or(BorderRadius::all(4));
      d.enabledSide = enabledSideOf(c, theme);
      d.focusedSide = focusedSideOf(c, theme);
      break;
    case InputBorderKind::Underline:
      // The underline keeps its own look when enabled; only the focused side follows the properties.
      d.radius = {4, 4, 0, 0};
      d.focusedSide = focusedSideOf(c, theme);
      break;
    case InputBorderKind::None:
      d.radius = {};
      // Square corners and no side in either state, whatever the border attributes say.
      d.enabledSide = d.focusedSide = InputBorderSide::none();
      break;
  }
  d.filled = c.attrBool("filled", false);
  d.fillColor = attrColor(c, "fillColor", theme);
  d.focusedFillColor = attrColor(c, "focusedBgcolor", theme);
  d.bgColor = attrColor(c, "bgcolor", theme);
  d.hoverColor = attrColor(c, "hoverColor", theme);
  d.label = c.attrString("label", "");
  d.hintText = c.attrString("hintText", "");
  d.helperText = c.attrString("helperText", "");
  d.counterText = c.attrString("counterText", "");
  d.errorText = c.attrString("errorText", "");
  d.prefixText = c.attrString("prefixText", "");
  d.suffixText = c.attrString("suffixText", "");
  d.labelStyle = parseTextStyle(theme, c, "labelStyle");
  d.hintStyle = parseTextStyle(theme, c, "hintStyle");
  d.helperStyle = parseTextStyle(theme, c, "helperStyle");
  d.counterStyle = parseTextStyle(theme, c, "counterStyle");
  d.errorStyle = parseTextStyle(theme, c, "errorStyle");
  d.prefixStyle = parseTextStyle(theme, c, "prefixStyle");
  d.suffixStyle = parseTextStyle(theme, c, "suffixStyle");
  d.icon = iconOf(c, "icon");
  d.prefixIcon = iconOf(c, "prefixIcon");
  d.suffixIcon = iconOf(c, "suffixIcon");
  d.contentPadding = parseEdgeInsets(c, "contentPadding");
  d.dense = c.attrBool("dense");
  return d;
}

}  // namespace dorvo
