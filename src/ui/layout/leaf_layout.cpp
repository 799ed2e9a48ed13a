/*
 * Sizes a childless host from its content's implicit size, or as the smallest allowed size when
 * there is no content. Arrange pins the content at the origin with the final size.
 */
#include "ui/layout/leaf_layout.h"

#include "ui/layout/control_host.h"

namespace dorvo {

QSizeF LeafLayout::measure(ControlHost& host, const BoxConstraints& c) {
  QQuickItem* content = host.content();
  if (!content) return c.smallest();
  // The width is set on the content first so that its implicit height reflects wrapping at that
  // width.
  if (heightForWidth_) {
    const double width = c.constrainWidth(std::min(content->implicitWidth(), c.maxWidth));
    content->setWidth(c.hasTightWidth() ? c.maxWidth : width);
    return c.constrain(QSizeF(c.hasTightWidth() ? c.maxWidth : width, content->implicitHeight()));
  }
  return c.constrain(QSizeF(content->implicitWidth(), content->implicitHeight()));
}

void LeafLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* content = host.content()) {
    content->setPosition(QPointF(0, 0));
    content->setSize(size);
  }
}

}  // namespace dorvo
