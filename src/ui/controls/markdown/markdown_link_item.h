#pragma once
// MdLinkItem: a link of a Markdown row as an item over its text — clicked with the mouse,
// reached with Tab and activated with Enter or Space, and a node with the Link role on the
// accessibility tree, named by its text. A link broken over lines has one item per line; only
// the first is focused and announced.
#include <QQuickItem>
#include <QString>

namespace dorvo {

class MdLinkItem : public QQuickItem {
  Q_OBJECT
 public:
  MdLinkItem(QQuickItem* row, uint32_t link, bool first, const QString& name, std::function<void()> repaint);

  uint32_t link() const { return link_; }
  bool isFirst() const { return first_; }
  // Activates the link (what a click, Enter and Space do).
  void activate();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  uint32_t link_;
  bool first_;
  std::function<void()> repaint_;  // the row draws the focus ring
};

}  // namespace dorvo
