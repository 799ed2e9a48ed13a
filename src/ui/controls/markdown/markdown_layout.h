#pragma once
// MarkdownLayout: where the rows of a document lie at a width — each row's box (the gap above it
// and its content) one below the other. Heights come from the text engine (text and table rows),
// from the code font's line height (code blocks), from the pictures once they are loaded
// (images), so nothing needs an item to be measured. Text rows first get an estimate from their
// length and the font's average character width, so that a long document is laid out at once;
// the rows in sight are measured exactly before they show, and the rest a slice at a time
// (refine). A row whose size becomes known later changes its own height and moves the rows below.
#include <QFont>
#include <QSizeF>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/markdown/markdown_document.h"
#include "ui/controls/markdown/markdown_rows.h"
#include "ui/controls/markdown/markdown_style.h"

namespace dorvo {

class MdText;

class MarkdownLayout {
 public:
  // A new document (kept alive by the layout) and its rows, or new rows of the same document
  // after a change of the sheet.
  void setContent(std::shared_ptr<const MdDocument> document, MdRows rows, const MarkdownStyleSheet& sheet);
  const MdDocument* document() const { return document_.get(); }
  const MarkdownStyleSheet& sheet() const { return sheet_; }
  const std::vector<const MdInline*>& links() const { return rows_.links; }

  // Lays the rows out `width` wide; an unbounded width gives code blocks 10000.
  void layOut(double width, bool unbounded);
  double width() const { return width_; }
  bool unbounded() const { return unbounded_; }
  // The width the content needs on unbounded lines (the widest row).
  double naturalWidth();
  double height() const { return tops_.empty() ? 0 : tops_.back(); }

  size_t rowCount() const { return rows_.rows.size(); }
  const MdRow& row(size_t i) const { return rows_.rows[i]; }
  // The row's box: from the top of its gap to the bottom of its content.
  double top(size_t i) const { return tops_[i]; }
  double boxHeight(size_t i) const { return tops_[i + 1] - tops_[i]; }
  // The rows whose boxes meet [y0, y1): [first, last).
  std::pair<size_t, size_t> rowsBetween(double y0, double y1) const;

  // A picture's own size is known (or could not be had: empty): rows showing it take it.
  // Returns whether some row changed height.
  bool setImageSize(const std::string& source, QSizeF size);
  // The size an image row shows its picture at (empty while unknown: the alt text shows).
  QSizeF imageBox(size_t i) const;

  // The content of rows, made on demand.
  TextStyle textStyle(uint8_t level) const { return level ? sheet_.headings[level - 1] : sheet_.body; }
  std::unique_ptr<MdText> textOf(size_t i) const;
  std::vector<std::unique_ptr<MdText>> cellsOf(size_t i) const;
  std::unique_ptr<MdText> altTextOf(size_t i) const;
  // The widths of a table's columns at the current width.
  const std::vector<double>& columns(const MdBlock* table);
  // The width a code block is laid out at, and its code without its final line break.
  double codeWidth(size_t i) const;
  static QString codeOf(const MdBlock& block);
  double codeLineHeight() const { return codeLineHeight_; }

  // Measures the rows [first, last) exactly (those that were estimated); returns whether a
  // height changed.
  bool measureExactly(size_t first, size_t last);
  // Measures estimated rows, from the top, for about `budgetMs`; returns whether a height changed.
  bool refine(double budgetMs);
  bool fullyMeasured() const { return nextEstimated_ >= rows_.rows.size(); }

  // How many rows were measured by the text engine (benchmarks and tests).
  int measuredRows() const { return measured_; }

 private:
  double contentHeight(size_t i);
  double estimatedHeight(size_t i) const;
  void updateTops(size_t from);
  // Metrics for estimates: per heading level (0 body), and the HTML blocks' font (index 7).
  struct Estimate {
    double charWidth = 7, lineHeight = 17;
  };

  std::shared_ptr<const MdDocument> document_;
  MdRows rows_;
  MarkdownStyleSheet sheet_;
  double width_ = -1;
  bool unbounded_ = false;
  std::vector<double> heights_;  // content heights at width_
  std::vector<double> tops_;     // box tops, one more than rows (the total height last)
  std::vector<uint8_t> exact_;   // whether a row's height was measured (not estimated)
  size_t nextEstimated_ = 0;     // no estimated row lies above it
  std::array<Estimate, 8> estimates_{};
  std::unordered_map<const MdBlock*, std::vector<double>> columns_;
  std::unordered_map<std::string, QSizeF> imageSizes_;
  double codeLineHeight_ = 0;
  double bodyLineHeight_ = 0;
  int measured_ = 0;
};

}  // namespace dorvo
