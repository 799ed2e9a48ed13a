#pragma once
// How a ControlHost sizes itself and places its child hosts. Each layout kind (leaf, flex,
// stack, box, responsive row, scroll…) is one strategy; the host caches measurements and
// calls the strategy only when it is dirty or asked with new constraints.
#include <QSizeF>

#include "ui/layout/box_constraints.h"

namespace dorvo {

class ControlHost;

class LayoutStrategy {
 public:
  virtual ~LayoutStrategy() = default;
  // The size the host wants under `constraints` (must lie within them). May measure children
  // through ControlHost::measure; must not move anything.
  virtual QSizeF measure(ControlHost& host, const BoxConstraints& constraints) = 0;
  // Places the child hosts for the host's final `size` (ControlHost::arrange on each child).
  // `constraints` are the ones the size was measured under.
  virtual void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) = 0;
};

}  // namespace dorvo
