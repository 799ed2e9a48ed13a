#pragma once
// MdText: the inline content of one paragraph, heading or table cell as styled runs, laid out by
// QTextLayout at a width. The runs follow the sheet: emphasis italic, strong bold, strikethrough
// struck out, code spans in the code style on a subtle background, links in the link colour and
// underlined. Soft line breaks are spaces; inline HTML shows as written.
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "core/decode/text_style.h"
#include "core/markdown/markdown_document.h"

namespace dorvo {

struct MarkdownStyleSheet;

class MdText {
 public:
  // A link's characters in the text, and its document-wide index.
  struct LinkRange {
    int start = 0, length = 0;
    uint32_t link = 0;
  };

  // `inlines` [from, to) in `base` style; links are numbered from `firstLink`.
  MdText(const std::vector<MdInline>& inlines, size_t from, size_t to, const TextStyle& base,
         const MarkdownStyleSheet& sheet, uint32_t firstLink);

  // Lays the text out in lines `width` wide; returns its height.
  double layOut(double width);
  // The width of the text on one line.
  double naturalWidth();
  double height() const { return height_; }
  // The width of the widest line as laid out.
  double naturalWidthAtLayout() const;
  // The baseline of the first line, from the top.
  double firstBaseline() const;

  const QString& text() const { return text_; }
  const std::vector<LinkRange>& links() const { return links_; }
  // The rectangles the characters of `range` cover, one per line.
  std::vector<QRectF> rectsOf(const LinkRange& range) const;
  // The link at `point`, if any.
  const LinkRange* linkAt(QPointF point) const;
  // The character position nearest to `point`.
  int cursorAt(QPointF point) const;

  // Paints the text at `origin`, with the characters [selectionStart, selectionEnd) selected.
  void draw(QPainter& painter, QPointF origin, int selectionStart = 0, int selectionEnd = 0,
            const QColor& selection = {}) const;

 private:
  void append(const std::vector<MdInline>& inlines, size_t from, size_t to, const TextStyle& style,
              const MarkdownStyleSheet& sheet, bool code, uint32_t& link);
  void appendRun(const QString& text, const TextStyle& style, const MarkdownStyleSheet& sheet, bool code);

  QString text_;
  QTextLayout layout_;
  QList<QTextLayout::FormatRange> formats_;
  std::vector<LinkRange> links_;
  double width_ = -1, height_ = 0;
};

}  // namespace dorvo
