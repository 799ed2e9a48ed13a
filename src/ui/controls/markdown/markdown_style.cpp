#include "ui/controls/markdown/markdown_style.h"

#include "ui/controls/content/text_control.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

QColor withAlpha(Color color, double alpha) {
  QColor c = qColorOf(color);
  c.setAlphaF(float(c.alphaF() * alpha));
  return c;
}

}  // namespace

MarkdownStyleSheet markdownStyleSheet(const Theme& theme, const std::optional<TextStyle>& codeStyle) {
  const ColorScheme& scheme = theme.colorScheme;
  const Color onSurface = scheme.color(ColorRole::OnSurface);
  MarkdownStyleSheet sheet;
  sheet.body = defaultTextStyle(theme);
  // The heading scale: the theme's headline, title and body-large styles, in the body colour.
  const TextThemeStyle levels[] = {TextThemeStyle::HeadlineSmall, TextThemeStyle::TitleLarge,
                                   TextThemeStyle::TitleMedium,  TextThemeStyle::BodyLarge,
                                   TextThemeStyle::BodyLarge,    TextThemeStyle::BodyLarge};
  for (size_t i = 0; i < sheet.headings.size(); ++i) {
    TextStyle heading = sheet.body.merge(theme.textTheme[levels[i]]);
    if (!heading.color) heading.color = onSurface;
    // The smaller levels share a size with the body's larger style: weight tells them apart.
    if (i >= 2) heading.fontWeight = i == 2 ? FontWeight::W600 : FontWeight::W700;
    sheet.headings[i] = heading;
  }
  TextStyle code = theme.textTheme[TextThemeStyle::BodyMedium];
  code.fontFamily = "monospace";
  code.color.reset();  // code spans keep the colour of the text around them
  sheet.code = codeStyle ? code.merge(*codeStyle) : code;
  sheet.codeSpanBackground = withAlpha(scheme.color(ColorRole::SurfaceVariant), 0.9);
  sheet.link = qColorOf(scheme.color(ColorRole::Primary));
  sheet.quoteBar = qColorOf(scheme.color(ColorRole::OutlineVariant));
  sheet.rule = qColorOf(scheme.color(ColorRole::OutlineVariant));
  sheet.tableBorder = qColorOf(scheme.color(ColorRole::OutlineVariant));
  sheet.tableHeader = withAlpha(scheme.color(ColorRole::SurfaceVariant), 0.6);
  sheet.checkbox = qColorOf(scheme.color(ColorRole::Primary));
  sheet.checkMark = qColorOf(scheme.color(ColorRole::OnPrimary));
  const double bodySize = sheet.body.fontSize.value_or(14);
  sheet.blockSpacing = std::round(bodySize * 0.85);
  sheet.scheme = scheme;
  return sheet;
}

}  // namespace dorvo
