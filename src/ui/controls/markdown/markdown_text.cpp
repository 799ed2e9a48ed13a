/*
 * Flattens a range of inlines into one QString by walking them recursively. Along the way it
 * records one format range per styled run and one LinkRange per link, then gives the text and
 * formats to a QTextLayout once, in the constructor. layOut wraps the lines at a width and caches
 * the result for that width. Hit-testing and draw read the lines from the last layOut, so they
 * need a layout first. Link indices come from a counter passed by reference, so they continue from
 * firstLink in document order.
 */
#include "ui/controls/markdown/markdown_text.h"

#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

#include "ui/controls/content/text_control.h"
#include "ui/controls/markdown/markdown_style.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

MdText::MdText(const std::vector<MdInline>& inlines, size_t from, size_t to, const TextStyle& base,
               const MarkdownStyleSheet& sheet, uint32_t firstLink) {
  uint32_t link = firstLink;
  append(inlines, from, to, base, sheet, false, link);
  layout_.setText(text_);
  layout_.setFont(fontFor(base));
  layout_.setFormats(formats_);
  QTextOption option;
  // Breaks inside a word when the word alone is wider than the line, such as a long URL.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
}

void MdText::append(const std::vector<MdInline>& inlines, size_t from, size_t to, const TextStyle& style,
                    const MarkdownStyleSheet& sheet, bool code, uint32_t& link) {
  using K = MdInline::Kind;
  for (size_t i = from; i < to; ++i) {
    const MdInline& piece = inlines[i];
    // Children get a copy, so the style they change never leaks to the siblings that follow.
    TextStyle inner = style;
    switch (piece.kind) {
      case K::Text:
      case K::Html: appendRun(QString::fromStdString(piece.text), style, sheet, code); break;
      case K::Code: appendRun(QString::fromStdString(piece.text), style, sheet, true); break;
      case K::SoftBreak: appendRun(QStringLiteral(" "), style, sheet, code); break;
      // A line separator makes QTextLayout break the line without starting a new paragraph.
      case K::HardBreak: appendRun(QString(QChar::LineSeparator), style, sheet, code); break;
      // An image inline shows the plain text of its children, its alt text.
      case K::Image: appendRun(QString::fromStdString(plainTextOf(piece.children)), style, sheet, code); break;
      case K::Emphasis:
        inner.fontStyle = FontStyle::Italic;
        append(piece.children, 0, piece.children.size(), inner, sheet, code, link);
        break;
      case K::Strong:
        inner.fontWeight = FontWeight::W700;
        append(piece.children, 0, piece.children.size(), inner, sheet, code, link);
        break;
      case K::Strikethrough: {
        TextDecoration lines = inner.decoration.value_or(TextDecoration{});
        lines.lines |= TextDecoration::kLineThrough;
        inner.decoration = lines;
        append(piece.children, 0, piece.children.size(), inner, sheet, code, link);
        break;
      }
      case K::Link: {
        TextDecoration lines = inner.decoration.value_or(TextDecoration{});
        lines.lines |= TextDecoration::kUnderline;
        inner.decoration = lines;
        inner.color = Color::fromArgb(sheet.link.rgba());
        const int start = int(text_.size());
        // The index is taken before the children are appended, so an outer link is numbered before
        // any link nested in it. Its range covers exactly the characters its children added, which
        // may be zero.
        const uint32_t index = link++;
        append(piece.children, 0, piece.children.size(), inner, sheet, code, link);
        links_.push_back({start, int(text_.size()) - start, index});
        break;
      }
    }
  }
}

void MdText::appendRun(const QString& text, const TextStyle& style, const MarkdownStyleSheet& sheet, bool code) {
  if (text.isEmpty()) return;
  TextStyle look = style;
  // A code run keeps the weight and slant around it. It takes the code family, and takes the size
  // and colour only when the sheet sets them.
  if (code) {
    // The code style's family and size; the colour and emphasis of the text around.
    look.fontFamily = sheet.code.fontFamily;
    if (sheet.code.fontSize) look.fontSize = sheet.code.fontSize;
    if (sheet.code.color) look.color = sheet.code.color;
  }
  QTextCharFormat format;
  format.setFont(fontFor(look));
  if (look.color) format.setForeground(qColorOf(*look.color));
  if (code) format.setBackground(sheet.codeSpanBackground);
  QTextLayout::FormatRange range;
  range.start = int(text_.size());
  range.length = int(text.size());
  range.format = format;
  // Neighbouring runs of one look share a range.
  if (!formats_.isEmpty() && formats_.back().format == format && formats_.back().start + formats_.back().length == range.start)
    formats_.back().length += range.length;
  else
    formats_.push_back(range);
  text_ += text;
}

double MdText::layOut(double width) {
  // The same width returns the cached height without laying out again.
  if (width == width_) return height_;
  width_ = width;
  double y = 0;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout_.endLayout();
  // Lines are stacked one under another, and the total height is rounded up to whole pixels.
  height_ = std::ceil(y);
  return height_;
}

double MdText::naturalWidth() {
  const double width = width_;
  // At a width of 1e7, each line ends only at a hard or paragraph break. The earlier width is
  // restored afterwards; if there was none, the text stays laid out at 1e7.
  layOut(1e7);
  const double widest = naturalWidthAtLayout();
  if (width >= 0) layOut(width);
  return widest;
}

double MdText::naturalWidthAtLayout() const {
  double widest = 0;
  for (int i = 0; i < layout_.lineCount(); ++i) widest = std::max(widest, layout_.lineAt(i).naturalTextWidth());
  return std::ceil(widest);
}

double MdText::firstBaseline() const {
  // Before any layout, the font's ascent stands in as the first baseline.
  if (layout_.lineCount() == 0) return QFontMetricsF(layout_.font()).ascent();
  const QTextLine line = layout_.lineAt(0);
  return line.y() + line.ascent();
}

std::vector<QRectF> MdText::rectsOf(const LinkRange& range) const {
  std::vector<QRectF> rects;
  const int end = range.start + range.length;
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    const int from = std::max(range.start, line.textStart());
    const int to = std::min(end, line.textStart() + line.textLength());
    if (from >= to) continue;
    // In right-to-left text x2 can be less than x1, hence min and abs.
    const double x1 = line.cursorToX(from), x2 = line.cursorToX(to);
    rects.emplace_back(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height());
  }
  return rects;
}

const MdText::LinkRange* MdText::linkAt(QPointF point) const {
  for (const auto& range : links_)
    for (const QRectF& rect : rectsOf(range))
      if (rect.contains(point)) return &range;
  return nullptr;
}

int MdText::cursorAt(QPointF point) const {
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    // A point above the first line's bottom maps into the first line, and a point below all lines
    // maps into the last. With no lines, the result is 0.
    if (point.y() < line.y() + line.height() || i + 1 == layout_.lineCount()) return line.xToCursor(point.x());
  }
  return 0;
}

void MdText::draw(QPainter& painter, QPointF origin, int selectionStart, int selectionEnd, const QColor& selection) const {
  QList<QTextLayout::FormatRange> selections;
  // An empty or reversed selection paints no highlight; the caller passes the ends in order.
  if (selectionEnd > selectionStart) {
    QTextLayout::FormatRange range;
    range.start = selectionStart;
    range.length = selectionEnd - selectionStart;
    range.format.setBackground(selection);
    selections.push_back(range);
  }
  layout_.draw(&painter, origin, selections);
}

}  // namespace dorvo
