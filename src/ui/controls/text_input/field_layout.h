#pragma once
// FieldLayout: the size of a field-like control (text fields, the dropdown). It takes the whole
// width it is offered, or 300 pixels where the width is unbounded (inside a row, say); its height
// is the skin's at that width. A change of the skin's height lays it out again.
#include <QMetaObject>

#include "ui/layout/layout_strategy.h"

class QQuickItem;

namespace dorvo {

class FieldLayout : public LayoutStrategy {
 public:
  static constexpr double kUnboundedWidth = 300;

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;
};

// Lays `host` out again whenever `skin`'s implicit height changes (lines added, a helper text).
QMetaObject::Connection relayoutOnHeightChange(QQuickItem* skin, ControlHost* host);

}  // namespace dorvo
