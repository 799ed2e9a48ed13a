#include "ui/controls/text_control.h"

#include <QFont>
#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/decode/text_style_decoder.h"
#include "ui/element/element.h"
#include "ui/element/element_tree.h"

namespace dorvo {
namespace {

QColor toQColor(Color c) { return QColor::fromRgba(c.argb); }

// The effective style: the theme's body style, then the theme style named by "theme_style" or
// "style", then a JSON "style", then the single properties.
TextStyle effectiveStyle(const Control& c, const Theme& theme) {
  TextStyle style = theme.textTheme[TextThemeStyle::BodyMedium];
  for (const char* name : {"theme_style", "style"}) {
    if (auto text = c.attrString(name))
      if (auto key = textThemeStyleFromName(*text)) style = style.merge(theme.textTheme[*key]);
  }
  if (auto text = c.attrString("style"); text && !textThemeStyleFromName(*text))
    if (auto parsed = parseTextStyle(&theme.colorScheme, c, "style")) style = style.merge(*parsed);
  if (auto size = c.attrDouble("size")) style.fontSize = *size;
  if (auto weight = c.attrString("weight"))
    if (auto w = getFontWeight(*weight)) style.fontWeight = *w;
  if (c.attrBool("italic", false)) style.fontStyle = FontStyle::Italic;
  if (auto family = c.attrString("fontFamily")) style.fontFamily = *family;
  if (auto color = attrColor(c, "color", &theme.colorScheme)) style.color = *color;
  if (auto bg = attrColor(c, "bgcolor", &theme.colorScheme)) style.backgroundColor = *bg;
  return style;
}

int qtAlignment(const Control& c) {
  const auto align = toLowerAscii(c.attrString("textAlign", "start"));
  if (align == "center") return Qt::AlignHCenter;
  if (align == "right" || align == "end") return Qt::AlignRight;
  if (align == "justify") return Qt::AlignJustify;
  return Qt::AlignLeft;
}

}  // namespace

void TextControl::mount(Element& element) {
  element.host()->setContent(element.tree().createItem(QStringLiteral("qrc:/dorvo/qml/controls/TextSkin.qml")));
}

std::unique_ptr<LayoutStrategy> TextControl::createLayout(Element&) {
  return std::make_unique<LeafLayout>(/*heightForWidth=*/true);
}

void TextControl::update(Element& element, const Control* previous) {
  QQuickItem* item = element.host()->content();
  if (!item) return;
  const Control& c = element.control();
  if (previous && previous->attrs == c.attrs) return;
  const TextStyle style = effectiveStyle(c, element.theme());

  QFont font(QString::fromStdString(style.fontFamily.value_or("Roboto")));
  font.setPixelSize(std::max(1, int(std::lround(style.fontSize.value_or(14)))));
  font.setWeight(QFont::Weight(int(style.fontWeight.value_or(FontWeight::W400))));
  font.setItalic(style.fontStyle == FontStyle::Italic);
  if (style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
  if (style.decoration) {
    font.setUnderline(style.decoration->underline());
    font.setOverline(style.decoration->overline());
    font.setStrikeOut(style.decoration->lineThrough());
  }
  item->setProperty("font", font);
  item->setProperty("color", toQColor(style.color.value_or(element.theme().colorScheme.color(ColorRole::OnSurface))));
  item->setProperty("text", QString::fromStdString(c.attrString("value", "")));
  item->setProperty("horizontalAlignment", qtAlignment(c));
  const auto maxLines = c.attrInt("maxLines");
  item->setProperty("maximumLineCount", maxLines ? int(*maxLines) : std::numeric_limits<int>::max());
  item->setProperty("wrapMode", c.attrBool("noWrap", false) ? 0 /*NoWrap*/ : 3 /*Wrap*/);
  const auto overflow = toLowerAscii(c.attrString("overflow", "clip"));
  item->setProperty("elide", overflow == "ellipsis" ? Qt::ElideRight : Qt::ElideNone);
  if (style.height && style.fontSize) {
    item->setProperty("lineHeightMode", 1 /*FixedHeight*/);
    item->setProperty("lineHeight", *style.height * *style.fontSize);
  }
  element.host()->markNeedsLayout();
}

}  // namespace dorvo
