#pragma once
// TabsLayout: the tab bar across the top (the host's content) and, when the tabs have pages, a
// pager below it. The pager shows the tab hosts side by side at a fractional page position (an
// animated switch moves through the positions in between); a page entirely out of sight is
// hidden. Right to left, later pages lie to the left.
#include <optional>

#include "ui/layout/layout_strategy.h"

namespace dorvo {

class TabsLayout : public LayoutStrategy {
 public:
  // True when something changed (the host must then be laid out again).
  bool setBar(double height, bool hasPages, bool rightToLeft);
  // The page position (in pages); none: no page shows (no tab is selected).
  bool setPosition(std::optional<double> position);

  QSizeF measure(ControlHost& host, const BoxConstraints& constraints) override;
  void arrange(ControlHost& host, const BoxConstraints& constraints, QSizeF size) override;

 private:
  double barHeight_ = 48;
  bool hasPages_ = false, rightToLeft_ = false;
  std::optional<double> position_ = 0.0;
};

}  // namespace dorvo
