/*
 * Builds the property map that a Cupertino-style text field skin reads: background, border, corner
 * radius, placeholder text and font, the reveal toggle's eye icon and the prefix and suffix
 * visibility modes. Colours follow the theme's brightness unless the control sets its own.
 * parseOverlayVisibilityMode turns a mode name into the number the map carries.
 */
#include "ui/controls/text_input/cupertino_field_look.h"

#include <QColor>

#include "core/decode/border.h"
#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "core/decode/text_style_decoder.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/controls/content/text_control.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

constexpr double kDefaultRadius = 5;
constexpr double kHairline = 0.5;

bool isDark(const Theme& theme) { return theme.brightness == Brightness::Dark; }

}  // namespace

// The lower-cased name maps "never" to 0, "notediting" to 1 and "editing" to 2; an unset name or
// any other name gives 3, the same as "always".
int parseOverlayVisibilityMode(const Control& control, std::string_view name) {
  const std::string mode = toLowerAscii(control.attrString(name, "always"));
  if (mode == "never") return 0;
  if (mode == "notediting") return 1;
  if (mode == "editing") return 2;
  return 3;
}

QVariantMap cupertinoFieldLook(const Control& c, const Theme& theme, bool revealToggle, bool revealed) {
  QVariantMap look;
  const ColorRoles* roles = &theme.colorScheme;
  const bool dark = isDark(theme);
  // An explicit "bgColor" wins; otherwise opaque black on a dark theme and opaque white on any
  // other.
  look[QStringLiteral("bgColor")] = qColorOf(attrColor(c, "bgColor", roles).value_or(Color::fromArgb(dark ? 0xFF000000 : 0xFFFFFFFF)));
  // The border: an object gives its top side to the box; a kind name uses the colour and width.
  QColor borderColor = dark ? QColor(255, 255, 255, 51) : QColor(0, 0, 0, 51);
  double borderWidth = kHairline;
  bool underline = false;
  // Only the top-left corner of "borderRadius" is used, 5 when unset.
  double radius = parseBorderRadius(c, "borderRadius").value_or(BorderRadius::all(kDefaultRadius)).topLeft;
  if (c.attrString("border")) {
    std::optional<Border> border;
    try {
      border = parseBorder(roles, c);
    } catch (const std::exception&) {
      border.reset();  // a kind name, not a border object
    }
    if (border) {
      borderColor = qColorOf(border->top.color);
      // A top side that is none gives width 0.
      borderWidth = border->top.isNone() ? 0 : border->top.width;
    } else {
      // A kind other than "none" uses "borderColor" (black by default) and "borderWidth" (1 by
      // default).
      const std::string kind = toLowerAscii(c.attrString("border", ""));
      if (kind != "none") {
        borderColor = qColorOf(attrColor(c, "borderColor", roles).value_or(Color::fromArgb(0xFF000000)));
        borderWidth = c.attrDouble("borderWidth", 1.0);
        underline = kind == "underline";
        // An underline has square corners, so the radius becomes 0 whatever "borderRadius" said.
        if (underline) radius = 0;
      }
    }
  }
  look[QStringLiteral("borderColor")] = borderColor;
  look[QStringLiteral("borderWidth")] = borderWidth;
  look[QStringLiteral("underline")] = underline;
  look[QStringLiteral("radius")] = radius;
  // The placeholder: "placeholderText", else "label", in "placeholderStyle", else "labelStyle".
  TextStyle style;
  style.fontFamily = "Inter";
  style.fontSize = 17;
  style.color = Color::fromArgb(dark ? 0xFF8E8E93 : 0xFFC4C4C6);
  // The chosen style is merged over the 17px Inter default in the brightness's grey.
  std::optional<TextStyle> own = c.attrString("placeholderStyle") ? parseTextStyle(roles, c, "placeholderStyle")
                                                                   : parseTextStyle(roles, c, "labelStyle");
  if (own) style = style.merge(*own);
  look[QStringLiteral("placeholder")] = QString::fromStdString(c.attrString("placeholderText", c.attrString("label", "")));
  look[QStringLiteral("placeholderFont")] = fontFor(style);
  look[QStringLiteral("placeholderColor")] = qColorOf(*style.color);
  // The suffix: the reveal toggle's eye.
  ensureIconFontsLoaded();
  // The eye appears only with revealToggle: the slashed eye while revealed, the open eye
  // otherwise, after the icon fonts are loaded so that glyph and family resolve.
  const auto eye = revealToggle ? parseIcon(revealed ? "cupertino_eye_slash" : "cupertino_eye") : std::nullopt;
  look[QStringLiteral("suffixIcon")] = eye ? iconGlyphText(*eye) : QString();
  look[QStringLiteral("suffixIconFamily")] = eye ? iconFontFamily(eye->font) : QString();
  look[QStringLiteral("suffixMode")] = parseOverlayVisibilityMode(c, "suffixVisibilityMode");
  look[QStringLiteral("prefixMode")] = parseOverlayVisibilityMode(c, "prefixVisibilityMode");
  look[QStringLiteral("revealToggle")] = revealToggle;
  look[QStringLiteral("iconColor")] = QColor(dark ? 0xFF8E8E93 : 0xFF8E8E93);
  return look;
}

}  // namespace dorvo
