#pragma once
// The rows of a Markdown document: the document flattened into the leaf blocks it shows, top to
// bottom — text (paragraphs, headings, a list item's text), code blocks, HTML blocks, rules,
// images and table rows — each with its indent, the gap above it, the quote bars beside it and
// the list markers on its first line. Rows are what the view measures and shows one by one, so
// that a long document costs only the rows in sight.
#include <cstdint>
#include <vector>

#include "core/markdown/markdown_document.h"

namespace dorvo {

struct MarkdownStyleSheet;

// The bar of a block quote, at `x`, beside every row of the quote.
struct MdQuoteBar {
  double x = 0;
  const MdBlock* quote = nullptr;
};

// A list item's marker, drawn in the marker column that ends at `right`.
struct MdMarker {
  enum class Kind : uint8_t { Bullet, Number, Task };
  Kind kind = Kind::Bullet;
  bool checked = false;
  uint8_t depth = 0;  // nesting of bullet lists: the bullet's shape
  uint32_t number = 0;
  double right = 0;
};

struct MdRow {
  enum class Kind : uint8_t { Text, Code, Html, Rule, Image, TableRow };
  Kind kind = Kind::Text;
  uint8_t level = 0;      // text rows: the heading level (0 body text)
  bool header = false;    // table rows: a header row
  bool lastRow = false;   // table rows: the table's last row
  double indent = 0;      // left edge of the content
  double gap = 0;         // space above the row
  const MdBlock* block = nullptr;   // paragraph, heading, code or HTML block, table row
  const MdBlock* table = nullptr;   // table rows: their table
  const MdInline* image = nullptr;  // image rows
  // Text rows: the inlines shown, [from, to) of block->inlines (a paragraph is split at its images).
  uint32_t from = 0, to = 0;
  uint32_t firstLink = 0;  // the document-wide index of the first link in the row
  std::vector<MdQuoteBar> bars;
  std::vector<MdMarker> markers;
};

struct MdRows {
  std::vector<MdRow> rows;
  std::vector<const MdInline*> links;  // every link, in document order
};

// Flattens `document` with the spacing and indents of `sheet`.
MdRows flattenMarkdown(const MdDocument& document, const MarkdownStyleSheet& sheet);

// The number of links in `inlines` [from, to), nested ones included.
uint32_t countLinks(const std::vector<MdInline>& inlines, size_t from, size_t to);

}  // namespace dorvo
