#pragma once
// PanelListLayout: the panels of an expansion panel list in a column as wide as the list, with a
// gap before each panel that follows or precedes an open one.
#include <vector>

#include "ui/layout/layout_strategy.h"

namespace dorvo {

class PanelListLayout : public LayoutStrategy {
 public:
  // The gap before each child (the first's is ignored).
  bool setGaps(std::vector<double> gaps);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  double gapBefore(size_t i) const { return i > 0 && i < gaps_.size() ? gaps_[i] : 0; }
  std::vector<double> gaps_;
};

}  // namespace dorvo
