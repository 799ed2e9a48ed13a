/*
 * Drives the icon's QML skin. Mount loads the icon fonts and installs the skin as the host's
 * content. Each update that may change the look writes the glyph text, font family, colour and
 * size into the skin's four properties.
 */
#include "ui/controls/content/icon_control.h"

#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "core/decode/safe_numbers.h"
#include "ui/controls/content/icon_fonts.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

enum IconSkinProperty { kIconGlyph, kIconFamily, kIconColor, kIconSize };
const SkinType kIconSkin("impl/IconSkin.qml", {"glyph", "family", "color", "size"});

}  // namespace

void IconControl::mount(Element& element) {
  ensureIconFontsLoaded();
  skin_ = element.createSkin(kIconSkin);
  element.host()->setContent(skin_.item());
}

void IconControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  if (!reason.mayChangeLook()) return;  // its own properties and the theme's colours matter
  const Theme& theme = element.theme();
  const auto glyph = parseIcon(c.attrString("name", ""));
  // An unparsable or missing "name" gives an empty glyph text and family, so the skin shows
  // nothing and the size still applies.
  skin_.set(kIconGlyph, glyph ? iconGlyphText(*glyph) : QString());
  skin_.set(kIconFamily, glyph ? iconFontFamily(glyph->font) : QString());
  const auto color = attrColor(c, "color", &theme.colorScheme);
  skin_.set(kIconColor, qColorOf(color.value_or(theme.colorScheme.color(ColorRole::OnSurface))));
  const double size = usableLength(c.attrDouble("size")).value_or(24.0);
  // The stored size is compared first, so an update with an unchanged size (for example 24 again
  // after a theme change) asks for no new layout.
  if (skin_.get(kIconSize).toDouble() != size) {
    skin_.set(kIconSize, size);
    element.host()->markNeedsLayout();
  }
}

AccessibleNode IconControl::accessibility(const Element& element) const {
  AccessibleNode node = ControlBehaviour::accessibility(element);
  node.name = QString::fromStdString(element.control().attrString("semanticsLabel", ""));
  node.ignored = node.name.isEmpty();  // a glyph without a label says nothing
  return node;
}

}  // namespace dorvo
