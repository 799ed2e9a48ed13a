/*
 * Sizes and places a button. setGeometry stores the padding and minimum size. measure turns them
 * into a size, and arrange deflates the constraints the same way to cover the host with the skin
 * and centre the first child host inside the padding.
 */
#include "ui/controls/buttons/button_layout.h"

#include "ui/layout/control_host.h"

namespace dorvo {

bool ButtonLayout::setGeometry(const EdgeInsets& padding, QSizeF minimum) {
  // Equal values report no change, so the caller can leave the host's layout clean.
  if (padding == padding_ && minimum == minimum_) return false;
  padding_ = padding;
  minimum_ = minimum;
  return true;
}

QSizeF ButtonLayout::measure(ControlHost& host, const BoxConstraints& c) {
  if (host.childHosts().empty()) {
    QQuickItem* skin = host.content();
    return skin ? c.constrain(QSizeF(skin->implicitWidth(), skin->implicitHeight())) : c.smallest();
  }
  // Only the first child host is measured. For example, with 24 left and right padding, 0 top and
  // bottom, a 64x40 minimum and a 30x20 child, the size is max(64, 78) = 78 by max(40, 20) = 40,
  // then constrained by c.
  const BoxConstraints inside = c.loosen().deflate(padding_.horizontal(), padding_.vertical());
  const QSizeF child = host.childHosts().front()->measure(inside);
  return c.constrain(QSizeF(std::max(minimum_.width(), child.width() + padding_.horizontal()),
                            std::max(minimum_.height(), child.height() + padding_.vertical())));
}

void ButtonLayout::arrange(ControlHost& host, const BoxConstraints& c, QSizeF size) {
  if (QQuickItem* skin = host.content()) {
    skin->setPosition(QPointF(0, 0));
    skin->setSize(size);
  }
  if (host.childHosts().empty()) return;
  ControlHost* child = host.childHosts().front();
  const BoxConstraints inside = c.loosen().deflate(padding_.horizontal(), padding_.vertical());
  const QSizeF childSize = child->measure(inside);
  // The child is centred in the padded area. With width 100, padding 16 left and 24 right and a
  // child 40 wide, x = 16 + (100 - 40 - 40) / 2 = 26.
  const double x = padding_.left + (size.width() - padding_.horizontal() - childSize.width()) / 2;
  const double y = padding_.top + (size.height() - padding_.vertical() - childSize.height()) / 2;
  child->arrange(QRectF(QPointF(x, y), childSize));
}

}  // namespace dorvo
