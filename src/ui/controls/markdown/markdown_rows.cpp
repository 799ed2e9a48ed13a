/*
 * Walks the parsed document's block tree depth-first and turns each leaf block into an MdRow in
 * result.rows, while every link goes into result.links in document order. A Context, passed down
 * by value, carries the indent, quote bars, tightness and bullet depth; quotes and list items copy
 * it and extend it for their children. Several steps ask for a gap above the next row, and only
 * the largest request since the last emitted row is kept. List markers wait in markers_ until the
 * next row is emitted, so each marker lands on the first row of its item.
 */
#include "ui/controls/markdown/markdown_rows.h"

#include <QFontMetricsF>
#include <algorithm>

#include "ui/controls/content/text_control.h"
#include "ui/controls/markdown/markdown_style.h"

namespace dorvo {
namespace {

// Text made only of spaces and tabs counts as blank, and so does empty text, because
// find_first_not_of returns npos there.
bool isBlank(const MdInline& piece) {
  if (piece.kind == MdInline::Kind::SoftBreak || piece.kind == MdInline::Kind::HardBreak) return true;
  return piece.kind == MdInline::Kind::Text && piece.text.find_first_not_of(" \t") == std::string::npos;
}

// Depth-first: a link is pushed before the links nested in it. This is the order countLinks counts
// in and MdText numbers in, so row firstLink indices line up.
void collectLinks(const std::vector<MdInline>& inlines, size_t from, size_t to, std::vector<const MdInline*>& links) {
  for (size_t i = from; i < to; ++i) {
    if (inlines[i].kind == MdInline::Kind::Link) links.push_back(&inlines[i]);
    collectLinks(inlines[i].children, 0, inlines[i].children.size(), links);
  }
}

class Flattener {
 public:
  // numberWidth_ is the advance of the digit "0" in the body font; list() uses it to size the
  // column for ordered markers.
  Flattener(const MarkdownStyleSheet& sheet) : sheet_(sheet) {
    const QFontMetricsF metrics(fontFor(sheet.body));
    numberWidth_ = metrics.horizontalAdvance(QStringLiteral("0"));
  }

  MdRows result;

  struct Context {
    double indent = 0;
    std::vector<MdQuoteBar> bars;
    bool tight = false;   // inside a tight list item
    uint8_t bulletDepth = 0;
  };

  void blocks(const std::vector<MdBlock>& blocks, const Context& context) {
    for (const auto& block : blocks) this->block(block, context);
  }

 private:
  void block(const MdBlock& block, const Context& context) {
    using K = MdBlock::Kind;
    // Every block asks for its gap first. Because requestGap keeps the maximum, a larger gap asked
    // for just before (such as a list's block spacing) is not lowered.
    requestGap(context.tight ? sheet_.itemSpacing : sheet_.blockSpacing);
    switch (block.kind) {
      case K::Paragraph:
      case K::Heading: return paragraph(block, context);
      case K::CodeBlock: return emit(leaf(MdRow::Kind::Code, block, context));
      case K::HtmlBlock: return emit(leaf(MdRow::Kind::Html, block, context));
      case K::ThematicBreak: return emit(leaf(MdRow::Kind::Rule, block, context));
      case K::Quote: {
        Context inner = context;
        // The bar sits at the quote's own indent, and the content moves right by quoteIndent.
        // Inside a quote, spacing is loose again even within a tight list.
        inner.bars.push_back({context.indent, &block});
        inner.indent += sheet_.quoteIndent;
        inner.tight = false;
        return blocks(block.children, inner);
      }
      case K::BulletList:
      case K::OrderedList: return list(block, context);
      case K::Table: return table(block, context);
      case K::ListItem:
      case K::TableRow:
      case K::TableCell: return;  // laid out by their list or table
    }
  }

  // Example: [Text "a", Image, Text " "] gives a text row [0,1), then an image row, and the blank
  // tail makes no row. [Image] alone gives only the image row.
  void paragraph(const MdBlock& block, const Context& context) {
    // Images stand on rows of their own between the text around them.
    const auto& inlines = block.inlines;
    size_t start = 0;
    auto flushText = [&](size_t end) {
      const bool blank = std::all_of(inlines.begin() + long(start), inlines.begin() + long(end), isBlank);
      // A paragraph that is blank as a whole, or empty, still gets its one text row.
      if (!blank || (start == 0 && end == inlines.size())) {
        MdRow row = leaf(MdRow::Kind::Text, block, context);
        row.level = block.kind == MdBlock::Kind::Heading ? block.level : 0;
        row.from = uint32_t(start);
        row.to = uint32_t(end);
        // The count taken before collecting is the document-wide number of this row's first link.
        row.firstLink = uint32_t(result.links.size());
        collectLinks(inlines, start, end, result.links);
        emit(std::move(row));
        requestGap(sheet_.itemSpacing);
      }
    };
    for (size_t i = 0; i < inlines.size(); ++i) {
      if (inlines[i].kind != MdInline::Kind::Image) continue;
      flushText(i);
      MdRow row = leaf(MdRow::Kind::Image, block, context);
      row.image = &inlines[i];
      emit(std::move(row));
      requestGap(sheet_.itemSpacing);
      start = i + 1;
    }
    // Flushes the tail after the last image, or the whole paragraph when it has no images.
    if (start < inlines.size() || start == 0) flushText(inlines.size());
  }

  void list(const MdBlock& list, const Context& context) {
    const bool ordered = list.kind == MdBlock::Kind::OrderedList;
    // The marker column fits the widest number ("1000.") and a space.
    double column = sheet_.listIndent;
    // Example: start 998 with 3 items gives last = 1000, so the column is (4 + 2) * numberWidth_
    // when that is wider than listIndent.
    if (ordered) {
      const uint32_t last = list.start + uint32_t(list.children.size()) - 1;
      column = std::max(column, (std::to_string(last).size() + 2) * numberWidth_);
    }
    uint32_t number = list.start;
    for (const auto& item : list.children) {
      Context inner = context;
      inner.indent += column;
      inner.tight = list.tight;
      // Only bullet lists deepen the nesting. A marker takes the outer depth, so top-level bullets
      // have depth 0.
      if (!ordered) inner.bulletDepth = uint8_t(context.bulletDepth + 1);
      MdMarker marker;
      marker.kind = item.task != MdTask::None ? MdMarker::Kind::Task : ordered ? MdMarker::Kind::Number : MdMarker::Kind::Bullet;
      marker.checked = item.task == MdTask::Checked;
      marker.depth = context.bulletDepth;
      marker.number = number++;
      marker.right = inner.indent;
      // Markers pile up until a row is emitted. An item whose first child is another list puts
      // both markers on the same row.
      markers_.push_back(marker);
      // Only gaps between items are asked for here; the first item gets the gap that block() asked
      // for the list.
      if (&item != &list.children.front()) requestGap(list.tight ? sheet_.itemSpacing : sheet_.blockSpacing);
      if (item.children.empty()) {
        // An empty item still shows its marker, on an empty line.
        MdRow row = leaf(MdRow::Kind::Text, item, inner);
        emit(std::move(row));
      } else {
        blocks(item.children, inner);
      }
    }
  }

  void table(const MdBlock& table, const Context& context) {
    for (size_t r = 0; r < table.children.size(); ++r) {
      // Table rows touch: the gap is cleared after the first row, and the first row keeps the gap
      // from above the table.
      if (r > 0) pendingGap_ = 0;
      MdRow row = leaf(MdRow::Kind::TableRow, table.children[r], context);
      row.table = &table;
      row.header = r < table.headerRows;
      row.lastRow = r + 1 == table.children.size();
      row.firstLink = uint32_t(result.links.size());
      for (const auto& cell : table.children[r].children) collectLinks(cell.inlines, 0, cell.inlines.size(), result.links);
      emit(std::move(row));
    }
  }

  MdRow leaf(MdRow::Kind kind, const MdBlock& block, const Context& context) {
    MdRow row;
    row.kind = kind;
    row.block = &block;
    row.indent = context.indent;
    row.bars = context.bars;
    return row;
  }

  void emit(MdRow row) {
    row.gap = result.rows.empty() ? 0 : pendingGap_;
    pendingGap_ = 0;
    row.markers = std::move(markers_);
    markers_.clear();
    result.rows.push_back(std::move(row));
  }

  // The gap above the next row: the largest asked for since the last row.
  void requestGap(double gap) { pendingGap_ = std::max(pendingGap_, gap); }

  const MarkdownStyleSheet& sheet_;
  double numberWidth_ = 8;
  double pendingGap_ = 0;
  std::vector<MdMarker> markers_;
};

}  // namespace

uint32_t countLinks(const std::vector<MdInline>& inlines, size_t from, size_t to) {
  uint32_t count = 0;
  for (size_t i = from; i < to; ++i)
    count += (inlines[i].kind == MdInline::Kind::Link) + countLinks(inlines[i].children, 0, inlines[i].children.size());
  return count;
}

// Rows point into the document's blocks and inlines, so the document must outlive the returned
// rows.
MdRows flattenMarkdown(const MdDocument& document, const MarkdownStyleSheet& sheet) {
  Flattener flattener(sheet);
  flattener.blocks(document.blocks, {});
  return std::move(flattener.result);
}

}  // namespace dorvo
