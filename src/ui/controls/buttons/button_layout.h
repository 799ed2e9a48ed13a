#pragma once
// ButtonLayout: a button's skin fills the host; a content child, when the button shows one, sits
// centred inside the padding, and the button is at least its minimum size. Without a child the
// skin's implicit size (its padding, icon and label) is the size.
#include "core/decode/edge_insets.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

class ButtonLayout : public LayoutStrategy {
 public:
  // True when they changed (the host must then be marked dirty).
  bool setGeometry(const EdgeInsets& padding, QSizeF minimum);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  EdgeInsets padding_;
  QSizeF minimum_;
};

}  // namespace dorvo
