/*
 * Measures as the biggest size the constraints allow, then sizes the content to the final box and
 * stretches every child over that box from the origin.
 */
#pragma once
// FillLayout: every child host takes the host's whole box (pages, navigator layers).
#include "ui/layout/control_host.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

class FillLayout : public LayoutStrategy {
 public:
  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    const QSizeF size = c.biggest();
    for (ControlHost* child : host.childHosts()) child->measure(BoxConstraints::tight(size));
    return size;
  }
  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    if (QQuickItem* content = host.content()) content->setSize(size);
    for (ControlHost* child : host.childHosts()) {
      // The child is measured again under the final size, which can differ from the measured one,
      // so its cached measurement matches the box it is given.
      child->measure(BoxConstraints::tight(size));
      child->arrange(QRectF(QPointF(0, 0), size));
    }
  }
};

}  // namespace dorvo
