#pragma once
// LeafLayout: the layout of a host without child hosts.
#include "ui/layout/layout_strategy.h"

namespace dorvo {

// A host without child hosts: its size is its content item's implicit size, constrained.
// Text-like content is measured height-for-width: its width is set first, then its implicit
// height is read.
class LeafLayout : public LayoutStrategy {
 public:
  explicit LeafLayout(bool heightForWidth = false) : heightForWidth_(heightForWidth) {}
  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  bool heightForWidth_;
};

}  // namespace dorvo
