#include "ui/controls/text_input/field_layout.h"

#include <QPointer>
#include <QQuickItem>

#include "ui/layout/control_host.h"

namespace dorvo {

QSizeF FieldLayout::measure(ControlHost& host, const BoxConstraints& c) {
  QQuickItem* content = host.content();
  if (!content) return c.smallest();
  const double width = c.constrainWidth(c.hasBoundedWidth() ? c.maxWidth : kUnboundedWidth);
  content->setWidth(width);
  return c.constrain(QSizeF(width, content->implicitHeight()));
}

void FieldLayout::arrange(ControlHost& host, const BoxConstraints&, QSizeF size) {
  if (QQuickItem* content = host.content()) {
    content->setPosition(QPointF(0, 0));
    content->setSize(size);
  }
}

QMetaObject::Connection relayoutOnHeightChange(QQuickItem* skin, ControlHost* host) {
  QPointer<ControlHost> guarded = host;
  return QObject::connect(skin, &QQuickItem::implicitHeightChanged, skin, [guarded] {
    if (guarded) guarded->markNeedsLayout();
  });
}

}  // namespace dorvo
