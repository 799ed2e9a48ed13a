/*
 * Draws a list's dividers as rectangle nodes under one scene-graph node. Each setter stores its
 * value and schedules a repaint only when the value changes, and updatePaintNode then brings the
 * number of nodes in line with the lines and restyles them.
 */
#include "ui/controls/lists/divider_lines.h"

#include <QSGSimpleRectNode>

namespace dorvo {

// Without ItemHasContents, Qt Quick never calls updatePaintNode.
DividerLines::DividerLines(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void DividerLines::setLines(std::vector<QRectF> lines) {
  if (lines == lines_) return;
  lines_ = std::move(lines);
  update();
}

void DividerLines::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

QSGNode* DividerLines::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  QSGNode* root = old ? old : new QSGNode();
  // One rectangle node per line, reused from frame to frame.
  int count = 0;
  // Counts the existing nodes, then drops extras from the end or appends missing ones. For
  // example, 5 nodes and 3 lines deletes the last 2 nodes.
  for (QSGNode* n = root->firstChild(); n; n = n->nextSibling()) ++count;
  while (count > int(lines_.size())) {
    QSGNode* last = root->lastChild();
    root->removeChildNode(last);
    delete last;
    --count;
  }
  while (count < int(lines_.size())) {
    root->appendChildNode(new QSGSimpleRectNode());
    ++count;
  }
  size_t i = 0;
  // Node i takes line i. Every child is created here as a QSGSimpleRectNode, which is what makes
  // the static_cast hold.
  for (QSGNode* n = root->firstChild(); n; n = n->nextSibling(), ++i) {
    auto* rect = static_cast<QSGSimpleRectNode*>(n);
    rect->setRect(lines_[i]);
    rect->setColor(color_);
  }
  return root;
}

}  // namespace dorvo
