#pragma once
// MdRowItem: one row of a Markdown view on screen — its text (or table cells, rule, alt text)
// painted, the quote bars beside it and the list markers on its first line; a code block as a
// HighlightView and a picture as a PictureItem inside it; an item over each link. With the
// view selectable, its text can be selected with the mouse and copied with Ctrl+C (one row — one
// block — at a time).
#include <QPointer>
#include <QQuickPaintedItem>
#include <memory>
#include <vector>

#include "ui/controls/markdown/markdown_text.h"

namespace dorvo {

class MarkdownView;
class MdLinkItem;
class HighlightView;
class PictureItem;
struct MdRow;

class MdRowItem : public QQuickPaintedItem {
  Q_OBJECT
 public:
  MdRowItem(MarkdownView& view, size_t index);
  ~MdRowItem() override;

  size_t index() const { return index_; }
  // Takes the row's place in the view (after a layout) and lays its parts out.
  void place();
  void refreshCode();
  void refreshPicture();

  HighlightView* codeView() const { return code_; }
  PictureItem* pictureItem() const { return picture_; }
  const std::vector<MdLinkItem*>& linkItems() const { return links_; }
  // The row's text (text and HTML rows), its selected part, and selecting all of it.
  const MdText* text() const { return text_.get(); }
  QString selectedText() const;
  void selectAll();

  void paint(QPainter* painter) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  const MdRow& row() const;
  QPointF textOrigin() const;
  double firstBaseline() const;
  void makeLinks(const MdText& text, QPointF origin);
  void paintMarkers(QPainter& painter, double baseline);
  void paintBars(QPainter& painter);
  void paintTable(QPainter& painter);

  MarkdownView& view_;
  size_t index_;
  std::unique_ptr<MdText> text_;                 // text and HTML rows; image rows: the alt text
  std::vector<std::unique_ptr<MdText>> cells_;   // table rows
  std::vector<MdLinkItem*> links_;
  HighlightView* code_ = nullptr;
  PictureItem* picture_ = nullptr;
  double laidOutWidth_ = -1;
  int anchor_ = -1, cursor_ = -1;  // the selection, in characters of text_
};

}  // namespace dorvo
