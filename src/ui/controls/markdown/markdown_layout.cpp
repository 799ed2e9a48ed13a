#include "ui/controls/markdown/markdown_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "ui/controls/content/text_control.h"
#include "ui/controls/markdown/markdown_text.h"

namespace dorvo {
namespace {

constexpr double kUnboundedCodeWidth = 10000;
constexpr double kCodePadding = 8;   // a code block's padding on every side
constexpr double kRuleHeight = 17;   // a thematic break: its line in the middle

// An HTML block's markup as inline content: its lines, broken where the markup breaks.
std::vector<MdInline> htmlLines(const std::string& markup) {
  std::vector<MdInline> lines;
  size_t start = 0;
  std::string_view text(markup);
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    if (!lines.empty()) lines.push_back({MdInline::Kind::HardBreak, {}, {}, {}, {}});
    lines.push_back({MdInline::Kind::Html, std::string(text.substr(start, end - start)), {}, {}, {}});
    start = end + 1;
  }
  return lines;
}

}  // namespace

void MarkdownLayout::setContent(std::shared_ptr<const MdDocument> document, MdRows rows, const MarkdownStyleSheet& sheet) {
  document_ = std::move(document);
  rows_ = std::move(rows);
  sheet_ = sheet;
  columns_.clear();
  width_ = -1;
  // The line height a code block has (see HighlightView): the code font's ascent and descent,
  // or the style's fixed line height.
  QFont code = fontFor(sheet_.code);
  code.setStyleHint(QFont::Monospace);
  code.setKerning(false);
  const QFontMetricsF metrics(code);
  codeLineHeight_ = std::ceil(metrics.ascent() + metrics.descent());
  if (sheet_.code.height && sheet_.code.fontSize && *sheet_.code.height > 0)
    codeLineHeight_ = std::max(1.0, std::ceil(*sheet_.code.height * *sheet_.code.fontSize));
  bodyLineHeight_ = std::ceil(QFontMetricsF(fontFor(sheet_.body)).height());
}

void MarkdownLayout::layOut(double width, bool unbounded) {
  if (width == width_ && unbounded == unbounded_ && heights_.size() == rows_.rows.size()) return;
  width_ = width;
  unbounded_ = unbounded;
  columns_.clear();
  heights_.assign(rows_.rows.size(), 0);
  for (size_t i = 0; i < rows_.rows.size(); ++i) heights_[i] = contentHeight(i);
  updateTops(0);
}

double MarkdownLayout::naturalWidth() {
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
  const auto last = std::lower_bound(tops_.begin(), tops_.end() - 1, y1) - tops_.begin();
  return {size_t(first), std::max(size_t(first), size_t(last))};
}

bool MarkdownLayout::setImageSize(const std::string& source, QSizeF size) {
  auto [it, added] = imageSizes_.try_emplace(source, size);
  if (!added && it->second == size) return false;
  it->second = size;
  bool changed = false;
  size_t first = rows_.rows.size();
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
  if (found == imageSizes_.end() || found->second.isEmpty()) return {};
  // Its own size, scaled down to the width there is.
  const QSizeF natural = found->second;
  const double room = std::max(1.0, (unbounded_ ? natural.width() : width_) - row.indent);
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
  for (size_t i = from; i < rows_.rows.size(); ++i) tops_[i + 1] = tops_[i] + rows_.rows[i].gap + heights_[i];
}

}  // namespace dorvo
