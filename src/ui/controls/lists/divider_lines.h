#pragma once
// DividerLines: the divider lines between the rows of a list, as plain rectangles of one colour
// in one scene-graph node (no item per line).
#include <QColor>
#include <QQuickItem>
#include <vector>

namespace dorvo {

class DividerLines : public QQuickItem {
  Q_OBJECT
 public:
  explicit DividerLines(QQuickItem* parent = nullptr);
  void setLines(std::vector<QRectF> lines);
  void setColor(const QColor& color);
  const std::vector<QRectF>& lines() const { return lines_; }

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  std::vector<QRectF> lines_;
  QColor color_;
};

}  // namespace dorvo
