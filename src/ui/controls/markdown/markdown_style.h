#pragma once
// MarkdownStyleSheet: how a Markdown document looks in the current theme — the text styles of
// body text, headings and code, the colours of links, quotes, rules and tables, and the spacing
// between blocks. Made from the theme (light or dark alike); "codeStyle" replaces the code style.
#include <QColor>
#include <QFont>
#include <array>
#include <optional>

#include "core/decode/border.h"
#include "core/decode/text_style.h"
#include "core/theme/theme.h"

namespace dorvo {

struct MarkdownStyleSheet {
  TextStyle body;                    // paragraphs, list items, table cells, HTML as written
  std::array<TextStyle, 6> headings; // levels 1–6
  TextStyle code;                    // code spans and code blocks
  QColor codeSpanBackground;         // the subtle background under a code span
  QColor link;                       // link text (underlined)
  QColor quoteBar, rule, tableBorder, tableHeader, checkbox, checkMark;
  double blockSpacing = 12;          // between blocks
  double itemSpacing = 4;            // between the items of a tight list
  double listIndent = 24;            // the marker column of a list
  double quoteIndent = 16;           // a quote's bar and the room after it
  double quoteBarWidth = 4;
  double cellPadding = 6;
  double ruleThickness = 1;
  BorderRadius codeBlockRadius = BorderRadius::all(4);
  ColorScheme scheme;                // the code blocks' default colours come from it

  friend bool operator==(const MarkdownStyleSheet&, const MarkdownStyleSheet&) = default;
};

// The default sheet for `theme`, with its code style replaced by `codeStyle` when given; the
// default code style is the theme's medium body style in the "monospace" family.
MarkdownStyleSheet markdownStyleSheet(const Theme& theme, const std::optional<TextStyle>& codeStyle);

}  // namespace dorvo
