/*
 * Places the rows of a Markdown document one below the other at a given width and keeps tops_, the
 * top of each row's box plus the total height, so the rows in a range can be found by binary
 * search. setContent stores the document, rows and sheet and drops every cached measure. layOut
 * gives each row a height: text and HTML rows get an estimate, the others are measured at once.
 * measureExactly, refine and setImageSize then replace heights, and each change reflows tops_ from
 * the first changed row down. Row content is built anew on each call, for the row items to keep.
 */
#include "ui/controls/markdown/markdown_layout.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "ui/controls/content/text_control.h"
#include "ui/controls/markdown/markdown_text.h"

namespace dorvo {
namespace {

// Code rows on unbounded lines are laid out this wide, and naturalWidth counts every code row at
// this width, so a document with a code block reports at least this natural width.
constexpr double kUnboundedCodeWidth = 10000;
constexpr double kCodePadding = 8;   // a code block's padding on every side
constexpr double kRuleHeight = 17;   // a thematic break: its line in the middle

// An HTML block's markup as inline content: its lines, broken where the markup breaks.
std::vector<MdInline> htmlLines(const std::string& markup) {
  std::vector<MdInline> lines;
  size_t start = 0;
  std::string_view text(markup);
  // One trailing newline is dropped, then the markup is split at each '\n' with a HardBreak
  // between the pieces: "a\nb\n" gives Html "a", HardBreak, Html "b". Empty markup still gives one
  // empty line, because the loop runs while start <= size.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (!lines.empty()) lines.push_back({MdInline::Kind::HardBreak, {}, {}, {}, {}});
    lines.push_back({MdInline::Kind::Html, std::string(text.substr(start, end - start)), {}, {}, {}});
    start = end + 1;
  }
  return lines;
}

// About how many characters an inline shows (its UTF-8 length).
size_t characterCount(const MdInline& piece) {
  // Counts bytes rather than glyphs, plus one for a soft break, and adds the children recursively
  // so text nested in emphasis or links counts too.
  size_t count = piece.text.size() + (piece.kind == MdInline::Kind::SoftBreak);
  for (const auto& child : piece.children) count += characterCount(child);
  return count;
}

}  // namespace

void MarkdownLayout::setContent(std::shared_ptr<const MdDocument> document, MdRows rows, const MarkdownStyleSheet& sheet) {
  document_ = std::move(document);
  rows_ = std::move(rows);
  sheet_ = sheet;
  columns_.clear();
  // Setting width_ to -1 and clearing heights_ makes the next layOut recompute everything, even at
  // the same width.
  width_ = -1;
  heights_.clear();
  tops_.assign(1, 0);
  // The line height a code block has (see HighlightView): the code font's ascent and descent,
  // or the style's fixed line height.
  QFont code = fontFor(sheet_.code);
  code.setStyleHint(QFont::Monospace);
  code.setKerning(false);
  const QFontMetricsF metrics(code);
  codeLineHeight_ = std::ceil(metrics.ascent() + metrics.descent());
  // A fixed line height is a multiple of the font size: height 1.5 at size 13 gives ceil(19.5) =
  // 20, and never less than 1.
  if (sheet_.code.height && sheet_.code.fontSize && *sheet_.code.height > 0)
    codeLineHeight_ = std::max(1.0, std::ceil(*sheet_.code.height * *sheet_.code.fontSize));
  bodyLineHeight_ = std::ceil(QFontMetricsF(fontFor(sheet_.body)).height());
  // Slot 0 is body text, slots 1 to 6 are the heading levels, and slot 7 is body text in the code
  // font, which is the style textOf gives HTML. Estimates therefore use the font of the exact
  // measure.
  for (size_t level = 0; level < estimates_.size(); ++level) {
    TextStyle style = level < 7 ? textStyle(uint8_t(level)) : sheet_.body;
    if (level == 7) style.fontFamily = sheet_.code.fontFamily;
    const QFontMetricsF metrics(fontFor(style));
    estimates_[level] = {metrics.averageCharWidth(), std::ceil(metrics.height())};
  }
}

void MarkdownLayout::layOut(double width, bool unbounded) {
  if (width == width_ && unbounded == unbounded_ && heights_.size() == rows_.rows.size()) return;
  width_ = width;
  unbounded_ = unbounded;
  columns_.clear();
  heights_.assign(rows_.rows.size(), 0);
  exact_.assign(rows_.rows.size(), 0);
  nextEstimated_ = 0;
  for (size_t i = 0; i < rows_.rows.size(); ++i) {
    const auto kind = rows_.rows[i].kind;
    // Only text and HTML rows are estimated; code, rule, image and table rows are measured right
    // away.
    const bool estimate = kind == MdRow::Kind::Text || kind == MdRow::Kind::Html;
    heights_[i] = estimate ? estimatedHeight(i) : contentHeight(i);
    exact_[i] = !estimate;
  }
  while (nextEstimated_ < exact_.size() && exact_[nextEstimated_]) ++nextEstimated_;
  updateTops(0);
}

bool MarkdownLayout::measureExactly(size_t first, size_t last) {
  size_t changed = rows_.rows.size();
  last = std::min(last, exact_.size());
  for (size_t i = first; i < last; ++i) {
    if (exact_[i]) continue;
    // A row is marked exact even when its measure equals the estimate, so it is measured only
    // once.
    exact_[i] = 1;
    const double height = contentHeight(i);
    if (height != heights_[i]) {
      heights_[i] = height;
      changed = std::min(changed, i);
    }
  }
  while (nextEstimated_ < exact_.size() && exact_[nextEstimated_]) ++nextEstimated_;
  // changed stays rows.size() when no height moved; otherwise it is the lowest changed row, and
  // tops are reflowed from there.
  if (changed < rows_.rows.size()) updateTops(changed);
  return changed < rows_.rows.size();
}

bool MarkdownLayout::refine(double budgetMs) {
  QElapsedTimer clock;
  clock.start();
  bool changed = false;
  while (!fullyMeasured() && double(clock.nsecsElapsed()) / 1e6 < budgetMs)
    changed |= measureExactly(nextEstimated_, nextEstimated_ + 16);
  return changed;
}

double MarkdownLayout::estimatedHeight(size_t i) const {
  const MdRow& row = rows_.rows[i];
  const Estimate& metrics = estimates_[row.kind == MdRow::Kind::Html ? 7 : row.level];
  size_t characters = 0, breaks = 0;
  if (row.kind == MdRow::Kind::Html) {
    characters = row.block->text.size();
    breaks = size_t(std::count(row.block->text.begin(), row.block->text.end(), '\n'));
  } else {
    const std::vector<MdInline>& inlines = row.block->inlines;
    for (size_t k = row.from; k < row.to && k < inlines.size(); ++k) {
      characters += characterCount(inlines[k]);
      breaks += inlines[k].kind == MdInline::Kind::HardBreak;
    }
  }
  const double room = std::max(1.0, (unbounded_ ? 1e7 : width_) - row.indent);
  // Lines are the wrapped count plus one per hard break, at least one. On unbounded lines the room
  // is 1e7, so in practice only breaks add lines. For example, 120 characters at 7 px in 400 px of
  // room give ceil(2.1) = 3, plus 1 break = 4 lines, times a 17 px line = 68.
  const double lines = std::max(1.0, std::ceil(double(characters) * metrics.charWidth / room) + double(breaks));
  return lines * metrics.lineHeight;
}

double MarkdownLayout::naturalWidth() {
  // Builds and measures the text of every text row, so its cost grows with the whole document. An
  // image counts only once its size is known, and a rule counts nothing.
  double widest = 0;
  for (size_t i = 0; i < rows_.rows.size(); ++i) {
    const MdRow& row = rows_.rows[i];
    double width = 0;
    switch (row.kind) {
      case MdRow::Kind::Text:
      case MdRow::Kind::Html: width = textOf(i)->naturalWidth(); break;
      case MdRow::Kind::Code: width = kUnboundedCodeWidth; break;
      case MdRow::Kind::Image: width = imageSizes_.count(row.image->target) ? imageSizes_[row.image->target].width() : 0; break;
      case MdRow::Kind::TableRow:
        for (auto& cell : cellsOf(i)) width += cell->naturalWidth() + 2 * sheet_.cellPadding;
        break;
      case MdRow::Kind::Rule: break;
    }
    widest = std::max(widest, row.indent + width);
  }
  return std::ceil(widest);
}

std::pair<size_t, size_t> MarkdownLayout::rowsBetween(double y0, double y1) const {
  if (rows_.rows.empty()) return {0, 0};
  // tops_ is sorted: the first row whose bottom lies below y0, up to the first whose top is at y1.
  const auto first = std::upper_bound(tops_.begin() + 1, tops_.end(), y0) - (tops_.begin() + 1);
  // With tops {0, 20, 50, 80}, y0 = 25 and y1 = 60: the bottoms {20, 50, 80} put first at 1 and
  // the tops {0, 20, 50} put last at 3, giving rows 1 and 2. The max keeps the range empty rather
  // than reversed.
  const auto last = std::lower_bound(tops_.begin(), tops_.end() - 1, y1) - tops_.begin();
  return {size_t(first), std::max(size_t(first), size_t(last))};
}

bool MarkdownLayout::setImageSize(const std::string& source, QSizeF size) {
  auto [it, added] = imageSizes_.try_emplace(source, size);
  // A new or different size is stored even before the first layOut, which reads it later through
  // imageBox.
  if (!added && it->second == size) return false;
  it->second = size;
  bool changed = false;
  size_t first = rows_.rows.size();
  // Only rows showing this source are remeasured, and only once heights exist; tops move from the
  // first row that changed.
  for (size_t i = 0; i < rows_.rows.size() && !heights_.empty(); ++i) {
    const MdRow& row = rows_.rows[i];
    if (row.kind != MdRow::Kind::Image || row.image->target != source) continue;
    const double height = contentHeight(i);
    if (height == heights_[i]) continue;
    heights_[i] = height;
    first = std::min(first, i);
    changed = true;
  }
  if (changed) updateTops(first);
  return changed;
}

QSizeF MarkdownLayout::imageBox(size_t i) const {
  const MdRow& row = rows_.rows[i];
  const auto found = imageSizes_.find(row.image->target);
  // An unknown source or a failed load (empty size) gives an empty box, which contentHeight turns
  // into one body line for the alt text.
  if (found == imageSizes_.end() || found->second.isEmpty()) return {};
  // Its own size, scaled down to the width there is.
  const QSizeF natural = found->second;
  const double room = std::max(1.0, (unbounded_ ? natural.width() : width_) - row.indent);
  // Pictures are scaled down but never up. A 1200x800 picture with width 620 and indent 20 has 600
  // px of room, so scale 0.5 and a 600x400 box; the floors keep whole pixels.
  const double scale = std::min(1.0, room / natural.width());
  return {std::floor(natural.width() * scale), std::floor(natural.height() * scale)};
}

std::unique_ptr<MdText> MarkdownLayout::textOf(size_t i) const {
  const MdRow& row = rows_.rows[i];
  if (row.kind == MdRow::Kind::Html) {
    const auto lines = htmlLines(row.block->text);
    TextStyle style = sheet_.body;
    style.fontFamily = sheet_.code.fontFamily;
    return std::make_unique<MdText>(lines, 0, lines.size(), style, sheet_, row.firstLink);
  }
  // firstLink starts the row's link numbers, which index the document-wide list that links()
  // returns.
  return std::make_unique<MdText>(row.block->inlines, row.from, row.to, textStyle(row.level), sheet_, row.firstLink);
}

std::vector<std::unique_ptr<MdText>> MarkdownLayout::cellsOf(size_t i) const {
  const MdRow& row = rows_.rows[i];
  std::vector<std::unique_ptr<MdText>> cells;
  uint32_t link = row.firstLink;
  TextStyle style = sheet_.body;
  if (row.header) style.fontWeight = FontWeight::W700;
  for (const auto& cell : row.block->children) {
    cells.push_back(std::make_unique<MdText>(cell.inlines, 0, cell.inlines.size(), style, sheet_, link));
    // Each cell's link numbers continue after the previous cell's links, so every link keeps its
    // document-wide index.
    link += countLinks(cell.inlines, 0, cell.inlines.size());
  }
  return cells;
}

std::unique_ptr<MdText> MarkdownLayout::altTextOf(size_t i) const {
  const MdRow& row = rows_.rows[i];
  const std::vector<MdInline> alt{{MdInline::Kind::Text, plainTextOf(row.image->children), {}, {}, {}}};
  return std::make_unique<MdText>(alt, 0, alt.size(), sheet_.body, sheet_, 0);
}

const std::vector<double>& MarkdownLayout::columns(const MdBlock* table) {
  auto [it, added] = columns_.try_emplace(table);
  if (!added) return it->second;
  std::vector<double>& widths = it->second;
  // Each column as wide as its widest cell; when the table is too wide, the columns share the
  // room in proportion.
  for (size_t r = 0; r < table->children.size(); ++r) {
    const MdBlock& row = table->children[r];
    TextStyle style = sheet_.body;
    // Header rows are measured bold, the same way cellsOf draws them.
    if (r < table->headerRows) style.fontWeight = FontWeight::W700;
    if (widths.size() < row.children.size()) widths.resize(row.children.size(), 0);
    for (size_t c = 0; c < row.children.size(); ++c) {
      MdText cell(row.children[c].inlines, 0, row.children[c].inlines.size(), style, sheet_, 0);
      widths[c] = std::max(widths[c], cell.naturalWidth() + 2 * sheet_.cellPadding + 1);
    }
  }
  double indent = 0;
  for (const auto& row : rows_.rows)
    if (row.table == table) {
      indent = row.indent;
      break;
    }
  double total = 0;
  for (double w : widths) total += w;
  const double room = unbounded_ ? total : std::max(1.0, width_ - indent);
  if (total > room)
    for (double& w : widths) w = std::max(2 * sheet_.cellPadding + 8, std::floor(w * room / total));
  return widths;
}

double MarkdownLayout::codeWidth(size_t i) const {
  return unbounded_ ? kUnboundedCodeWidth : std::max(1.0, width_ - rows_.rows[i].indent);
}

QString MarkdownLayout::codeOf(const MdBlock& block) {
  QString code = QString::fromStdString(block.text);
  if (code.endsWith('\n')) code.chop(1);
  return code;
}

double MarkdownLayout::contentHeight(size_t i) {
  const MdRow& row = rows_.rows[i];
  const double room = std::max(1.0, (unbounded_ ? 1e7 : width_) - row.indent);
  switch (row.kind) {
    case MdRow::Kind::Text:
    case MdRow::Kind::Html:
      ++measured_;
      return textOf(i)->layOut(room);
    case MdRow::Kind::Code: {
      // One line per newline in the text, at least one, plus the padding above and below: "x\ny\n"
      // with 20 px lines gives 2 × 20 + 16 = 56.
      const auto lines = std::count(row.block->text.begin(), row.block->text.end(), '\n');
      return std::max<double>(1, double(lines)) * codeLineHeight_ + 2 * kCodePadding;
    }
    case MdRow::Kind::Rule: return kRuleHeight;
    case MdRow::Kind::Image: {
      const QSizeF box = imageBox(i);
      return box.isEmpty() ? bodyLineHeight_ : box.height();
    }
    case MdRow::Kind::TableRow: {
      ++measured_;
      const auto& widths = columns(row.table);
      const auto cells = cellsOf(i);
      double height = 0;
      // The row is as tall as its tallest cell, with each cell laid out at its column width less
      // both paddings, plus the padding above and below.
      for (size_t c = 0; c < cells.size() && c < widths.size(); ++c)
        height = std::max(height, cells[c]->layOut(std::max(1.0, widths[c] - 2 * sheet_.cellPadding)));
      return height + 2 * sheet_.cellPadding;
    }
  }
  return 0;
}

void MarkdownLayout::updateTops(size_t from) {
  tops_.resize(rows_.rows.size() + 1);
  if (from == 0) tops_[0] = 0;
  // Tops above from are kept. Each next top adds the row's gap and content height: gaps 0 and 8
  // with heights 20 and 30 give tops 0, 20, 58.
  for (size_t i = from; i < rows_.rows.size(); ++i) tops_[i + 1] = tops_[i] + rows_.rows[i].gap + heights_[i];
}

}  // namespace dorvo
