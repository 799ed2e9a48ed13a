/*
 * Shows one row of a Markdown view at the place its MarkdownLayout gives it. The constructor
 * builds the row's content from the layout once. place() sets position and size from the layout's
 * tops, and it lays out text, cells and link items again only when the width changes. paint()
 * draws text, selection, rules, tables, quote bars, list markers and focus rings, while code and
 * pictures are child items that draw themselves. A text row keeps its selection as two character
 * offsets, anchor_ and cursor_, with -1 meaning none.
 */
#include "ui/controls/markdown/markdown_row_item.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

#include "ui/controls/content/picture_item.h"
#include "ui/controls/content/text_control.h"
#include "ui/controls/markdown/highlight_view.h"
#include "ui/controls/markdown/markdown_link_item.h"
#include "ui/controls/markdown/markdown_view.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

constexpr double kRuleInset = 0;  // a rule spans the whole width of its row

}  // namespace

// Content depends on the row kind: text and HTML rows get their text, table rows their cells,
// images an alt text plus a PictureItem, and code rows a HighlightView. Child items are set to C++
// ownership so the QML engine does not collect them.
MdRowItem::MdRowItem(MarkdownView& view, size_t index) : QQuickPaintedItem(&view), view_(view), index_(index) {
  setAntialiasing(true);
  MarkdownLayout& layout = view_.layout();
  switch (row().kind) {
    case MdRow::Kind::Text:
    case MdRow::Kind::Html: text_ = layout.textOf(index_); break;
    case MdRow::Kind::TableRow: cells_ = layout.cellsOf(index_); break;
    case MdRow::Kind::Image:
      text_ = layout.altTextOf(index_);
      picture_ = new PictureItem(this);
      QQmlEngine::setObjectOwnership(picture_, QQmlEngine::CppOwnership);
      view_.requestPicture(row().image->target);
      // The picture is requested, then shown at once if the view already holds it.
      refreshPicture();
      break;
    case MdRow::Kind::Code:
      code_ = new HighlightView(this);
      QQmlEngine::setObjectOwnership(code_, QQmlEngine::CppOwnership);
      code_->setSource(MarkdownLayout::codeOf(*row().block), QString::fromStdString(row().block->language));
      code_->setSelectable(view_.selectable());
      refreshCode();
      break;
    case MdRow::Kind::Rule: break;
  }
  // Only text and HTML rows take mouse presses for selection, and only when the view is
  // selectable.
  if (view_.selectable() && text_ && row().kind != MdRow::Kind::Image) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::IBeamCursor);
  }
}

MdRowItem::~MdRowItem() = default;

// The row is looked up through the layout on every call, so index_ must stay within the layout's
// current rows.
const MdRow& MdRowItem::row() const { return view_.layout().row(index_); }

void MdRowItem::refreshCode() {
  if (!code_) return;
  const MarkdownStyleSheet& sheet = view_.layout().sheet();
  code_->setTheme(view_.codeTheme());
  code_->setCodeStyle(sheet.code, sheet.scheme, sheet.codeBlockRadius);
}

void MdRowItem::refreshPicture() {
  if (!picture_) return;
  const PictureData* picture = view_.picture(row().image->target);
  // SVG data is preferred over raster; with no picture, the item is hidden.
  if (!picture) picture_->clear();
  else if (!picture->svg.isEmpty()) picture_->setSvg(picture->svg);
  else picture_->setRaster(picture->raster);
  picture_->setVisible(picture != nullptr);
  update();  // the alt text shows while there is no picture
}

QPointF MdRowItem::textOrigin() const { return {row().indent, row().gap}; }

void MdRowItem::place() {
  MarkdownLayout& layout = view_.layout();
  setPosition(QPointF(0, layout.top(index_)));
  setSize(QSizeF(view_.width(), layout.boxHeight(index_)));
  const MdRow& r = row();
  const double height = layout.boxHeight(index_) - r.gap;
  // The text and its links are laid out again only for a new width: a row that merely moved
  // keeps them (and a focused link its focus).
  const double width = layout.unbounded() ? -2 : layout.width();
  // Unbounded is stored as -2, so switching between bounded and unbounded counts as a new width.
  if (width != laidOutWidth_) {
    laidOutWidth_ = width;
    // Link items are deleted and made again at their new places.
    for (MdLinkItem* link : links_) delete link;
    links_.clear();
    if (text_ && r.kind != MdRow::Kind::Image) {
      text_->layOut(std::max(1.0, (layout.unbounded() ? 1e7 : layout.width()) - r.indent));
      makeLinks(*text_, textOrigin());
    }
    if (!cells_.empty()) {
      const auto& widths = layout.columns(r.table);
      double x = r.indent;
      // Cell links sit inside their cell's padding, with x advancing by each column's width.
      for (size_t c = 0; c < cells_.size() && c < widths.size(); ++c) {
        const double pad = layout.sheet().cellPadding;
        cells_[c]->layOut(std::max(1.0, widths[c] - 2 * pad));
        makeLinks(*cells_[c], QPointF(x + pad, r.gap + pad));
        x += widths[c];
      }
    }
    update();  // a new size repaints by itself; a move needs no painting
  }
  if (code_) {
    code_->setPosition(QPointF(r.indent, r.gap));
    // The code view fills the content part of the box, which is the box less the gap above it.
    code_->setSize(QSizeF(layout.codeWidth(index_), height));
  }
  if (picture_) {
    const QSizeF box = layout.imageBox(index_);
    picture_->setPosition(QPointF(r.indent, r.gap));
    // The box is empty while the size is unknown, so nothing shows.
    picture_->setSize(box);
  }
}

void MdRowItem::makeLinks(const MdText& text, QPointF origin) {
  const auto& all = view_.layout().links();
  for (const auto& range : text.links()) {
    // The accessible name is the link's text flattened; a link number outside the document's list
    // gets an empty name.
    const QString name = range.link < all.size() ? QString::fromStdString(plainTextOf(all[range.link]->children)) : QString();
    bool first = true;
    // One item is made per rectangle the link covers, and only the first is marked first.
    for (const QRectF& rect : text.rectsOf(range)) {
      auto* item = new MdLinkItem(this, range.link, first, name, [this] { update(); });
      QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
      item->setPosition(rect.topLeft() + origin);
      item->setSize(rect.size());
      links_.push_back(item);
      first = false;
    }
  }
}

// Gives the first line's baseline from the item top, where list markers sit. Text uses its own
// layout and tables use their first cell inside the padding. Code uses 8 (the code padding) below
// the gap, and other rows one body ascent below the gap.
double MdRowItem::firstBaseline() const {
  const MdRow& r = row();
  const MarkdownLayout& layout = view_.layout();
  const double bodyAscent = QFontMetricsF(fontFor(layout.sheet().body)).ascent();
  switch (r.kind) {
    case MdRow::Kind::Text:
    case MdRow::Kind::Html: return r.gap + text_->firstBaseline();
    case MdRow::Kind::TableRow:
      return r.gap + layout.sheet().cellPadding + (cells_.empty() ? bodyAscent : cells_.front()->firstBaseline());
    case MdRow::Kind::Code: return r.gap + 8 + bodyAscent;
    default: return r.gap + bodyAscent;
  }
}

void MdRowItem::paint(QPainter* painter) {
  const MdRow& r = row();
  const MarkdownLayout& layout = view_.layout();
  const MarkdownStyleSheet& sheet = layout.sheet();
  painter->setRenderHint(QPainter::Antialiasing);
  paintBars(*painter);
  if (!r.markers.empty()) paintMarkers(*painter, firstBaseline());
  switch (r.kind) {
    case MdRow::Kind::Text:
    case MdRow::Kind::Html: {
      // With no selection, anchor and cursor are equal (both -1 after focus loss), so from equals
      // to.
      const int from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
      QColor selection = sheet.link;
      selection.setAlphaF(0.3f);
      text_->draw(*painter, textOrigin(), from, to, selection);
      break;
    }
    case MdRow::Kind::Image:
      if (!view_.picture(r.image->target)) {
        // The alt text while the picture loads, or in its place when it cannot be had.
        painter->setOpacity(0.7);
        // The alt text is laid out here at the item's width, because place() skips it for image
        // rows.
        text_->layOut(std::max(1.0, width() - r.indent));
        text_->draw(*painter, textOrigin());
        painter->setOpacity(1);
      }
      break;
    case MdRow::Kind::Rule: {
      // The rule sits at the middle of the content below the gap, on a whole pixel: gap 8 and
      // height 25 give floor(16.5) = 16.
      const double y = r.gap + (height() - r.gap) / 2;
      painter->fillRect(QRectF(r.indent + kRuleInset, std::floor(y), width() - r.indent - 2 * kRuleInset, sheet.ruleThickness),
                        sheet.rule);
      break;
    }
    case MdRow::Kind::TableRow: paintTable(*painter); break;
    case MdRow::Kind::Code: break;  // its HighlightView draws it
  }
  // The focus ring of a focused link.
  for (MdLinkItem* link : links_) {
    // For a focused link, every piece with the same link number is ringed, so a link split over
    // lines shows a ring on each line.
    if (!link->hasActiveFocus()) continue;
    QPen pen(sheet.link, 2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (MdLinkItem* part : links_)
      if (part->link() == link->link()) painter->drawRoundedRect(QRectF(part->position(), part->size()).adjusted(-2, -1, 2, 1), 3, 3);
  }
}

void MdRowItem::paintBars(QPainter& painter) {
  const MdRow& r = row();
  const MarkdownStyleSheet& sheet = view_.layout().sheet();
  const MdRow* above = index_ > 0 ? &view_.layout().row(index_ - 1) : nullptr;
  for (size_t depth = 0; depth < r.bars.size(); ++depth) {
    // A bar runs on through the gap above when the row above belongs to the same quote.
    const bool continues = above && depth < above->bars.size() && above->bars[depth].quote == r.bars[depth].quote;
    const double top = continues ? 0 : r.gap;
    painter.fillRect(QRectF(r.bars[depth].x, top, sheet.quoteBarWidth, height() - top), sheet.quoteBar);
  }
}

void MdRowItem::paintMarkers(QPainter& painter, double baseline) {
  const MarkdownStyleSheet& sheet = view_.layout().sheet();
  const QFont font = fontFor(sheet.body);
  const QFontMetricsF metrics(font);
  const QColor color = qColorOf(sheet.body.color.value_or(Color{}));
  // Markers are centred on the lowercase letters, half an x-height above the baseline.
  const double middle = baseline - metrics.xHeight() / 2;
  for (const MdMarker& marker : row().markers) {
    switch (marker.kind) {
      case MdMarker::Kind::Number: {
        const QString number = QString::number(marker.number) + QLatin1Char('.');
        painter.setFont(font);
        painter.setPen(color);
        // The number's right edge sits 6 px left of marker.right.
        painter.drawText(QPointF(marker.right - 6 - metrics.horizontalAdvance(number), baseline), number);
        break;
      }
      case MdMarker::Kind::Bullet: {
        // A disc, a circle, then a square, by depth.
        const double size = std::round(metrics.xHeight() * 0.75);
        const QRectF box(marker.right - 12 - size, middle - size / 2, size, size);
        // depth % 3 chooses the bullet: 0 is a filled disc, 1 an outlined circle, 2 a filled
        // square, each three quarters of the x-height.
        painter.setPen(marker.depth % 3 == 1 ? QPen(color, 1.2) : Qt::NoPen);
        painter.setBrush(marker.depth % 3 == 1 ? QBrush(Qt::NoBrush) : QBrush(color));
        if (marker.depth % 3 == 2) painter.drawRect(box);
        else painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
      }
      case MdMarker::Kind::Task: {
        // A read-only check box: filled and ticked when done.
        const double size = std::round(metrics.height() * 0.8);
        const QRectF box(marker.right - 6 - size, middle - size / 2, size, size);
        if (marker.checked) {
          painter.setPen(Qt::NoPen);
          painter.setBrush(sheet.checkbox);
          painter.drawRoundedRect(box, 2, 2);
          QPainterPath tick;
          tick.moveTo(box.left() + size * 0.22, box.top() + size * 0.52);
          tick.lineTo(box.left() + size * 0.42, box.top() + size * 0.72);
          tick.lineTo(box.left() + size * 0.78, box.top() + size * 0.3);
          // The tick's pen grows with the box but is never thinner than 1.5 px.
          painter.setPen(QPen(sheet.checkMark, std::max(1.5, size / 9)));
          painter.setBrush(Qt::NoBrush);
          painter.drawPath(tick);
        } else {
          painter.setPen(QPen(color, 1.5));
          painter.setBrush(Qt::NoBrush);
          painter.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
        }
        break;
      }
    }
  }
}

void MdRowItem::paintTable(QPainter& painter) {
  const MdRow& r = row();
  MarkdownLayout& layout = view_.layout();
  const MarkdownStyleSheet& sheet = layout.sheet();
  const auto& widths = layout.columns(r.table);
  const double top = r.gap, bottom = height();
  double x = r.indent;
  for (size_t c = 0; c < cells_.size() && c < widths.size(); ++c) {
    const QRectF cell(x, top, widths[c], bottom - top);
    if (r.header) painter.fillRect(cell, sheet.tableHeader);
    // Each row draws its top and left edges; the last cell its right edge, the last row its bottom.
    painter.fillRect(QRectF(cell.left(), cell.top(), cell.width(), 1), sheet.tableBorder);
    painter.fillRect(QRectF(cell.left(), cell.top(), 1, cell.height()), sheet.tableBorder);
    // The right edge is drawn at whichever runs out first, the cells or the column widths.
    if (c + 1 == cells_.size() || c + 1 == widths.size())
      painter.fillRect(QRectF(cell.right() - 1, cell.top(), 1, cell.height()), sheet.tableBorder);
    if (r.lastRow) painter.fillRect(QRectF(cell.left(), cell.bottom() - 1, cell.width(), 1), sheet.tableBorder);
    // Cells align as their column says.
    const double pad = sheet.cellPadding;
    const double room = widths[c] - 2 * pad;
    const double used = std::min(room, cells_[c]->naturalWidthAtLayout());
    double offset = 0;
    const MdAlign align = r.block->children[c].align;
    // used is capped at the room; in 100 px of room a 40 px cell centres at offset 30 and
    // right-aligns at 60.
    if (align == MdAlign::Center) offset = (room - used) / 2;
    else if (align == MdAlign::Right) offset = room - used;
    cells_[c]->draw(painter, QPointF(x + pad + offset, top + pad));
    x += widths[c];
  }
}

QString MdRowItem::selectedText() const {
  if (!text_ || anchor_ < 0 || anchor_ == cursor_) return {};
  const int from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
  // Line separators in the laid-out text become newlines in the copied text.
  return text_->text().mid(from, to - from).replace(QChar::LineSeparator, QLatin1Char('\n'));
}

void MdRowItem::selectAll() {
  if (!text_) return;
  anchor_ = 0;
  cursor_ = int(text_->text().size());
  update();
}

void MdRowItem::mousePressEvent(QMouseEvent* event) {
  // Rows without text pass the press on.
  if (!text_) return QQuickPaintedItem::mousePressEvent(event);
  forceActiveFocus(Qt::MouseFocusReason);
  // Focus is taken so the Copy and Select All keys reach this row; each press starts a fresh,
  // empty selection.
  anchor_ = cursor_ = text_->cursorAt(event->position() - textOrigin());
  event->accept();
  update();
}

void MdRowItem::mouseMoveEvent(QMouseEvent* event) {
  // A move extends the selection only after a press has set the anchor.
  if (!text_ || anchor_ < 0) return;
  cursor_ = text_->cursorAt(event->position() - textOrigin());
  update();
}

void MdRowItem::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void MdRowItem::keyPressEvent(QKeyEvent* event) {
  // Copy is handled only with a non-empty selection; otherwise the key goes on.
  if (event->matches(QKeySequence::Copy) && !selectedText().isEmpty()) {
    QGuiApplication::clipboard()->setText(selectedText());
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    event->accept();
    return;
  }
  QQuickPaintedItem::keyPressEvent(event);
}

void MdRowItem::focusOutEvent(QFocusEvent* event) {
  QQuickPaintedItem::focusOutEvent(event);
  // Losing focus drops the selection.
  anchor_ = cursor_ = -1;
  update();
}

}  // namespace dorvo
