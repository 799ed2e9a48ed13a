#pragma once
// SliderLayout: a slider takes all the width it is offered (its implicit width when the width is
// unbounded) and its skin's implicit height.
#include <QQuickItem>
#include <algorithm>

#include "ui/layout/control_host.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

class SliderLayout : public LayoutStrategy {
 public:
  QSizeF measure(ControlHost& host, const BoxConstraints& c) override {
    QQuickItem* content = host.content();
    const QSizeF natural = content ? QSizeF(content->implicitWidth(), content->implicitHeight()) : QSizeF();
    const double width = c.hasBoundedWidth() ? c.maxWidth : natural.width();
    return c.constrain(QSizeF(width, natural.height()));
  }
  void arrange(ControlHost& host, const BoxConstraints&, QSizeF size) override {
    if (QQuickItem* content = host.content()) content->setSize(size);
  }
};

}  // namespace dorvo
