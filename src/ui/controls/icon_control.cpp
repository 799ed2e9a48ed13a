/*
 * Shows one glyph from the built-in icon fonts through a QML skin. Each update whose attributes
 * changed pushes the glyph, font, colour, label and size into it.
 */
#include "ui/controls/icon_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/decode/icon.h"
#include "ui/controls/icon_fonts.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"

namespace dorvo {

void IconControl::mount(Element& element) {
  ensureIconFontsLoaded();
  element.host()->setContent(element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/controls/IconSkin.qml")));
}

void IconControl::update(Element& element, const Control* previous) {
  QQuickItem* item = element.host()->content();
  if (!item) return;
  const Control& c = element.control();
  // An unchanged attribute set is skipped; with no previous control, every property is written.
  if (previous && previous->attrs == c.attrs) return;
  const Theme& theme = element.theme();
  const auto glyph = parseIcon(c.attrString("name", ""));
  item->setProperty("glyph", glyph ? iconGlyphText(*glyph) : QString());
  item->setProperty("family", glyph ? iconFontFamily(glyph->font) : QString());
  const auto color = attrColor(c, "color", &theme.colorScheme);
  item->setProperty("color", QColor::fromRgba(color.value_or(theme.colorScheme.color(ColorRole::OnSurface)).argb));
  item->setProperty("semanticsLabel", QString::fromStdString(c.attrString("semanticsLabel", "")));
  const double size = c.attrDouble("size").value_or(24.0);
  // Only a size change marks layout; glyph, colour and label changes leave the measured size
  // alone.
  if (item->property("size").toDouble() != size) {
    item->setProperty("size", size);
    element.host()->markNeedsLayout();
  }
}

}  // namespace dorvo
