#pragma once
// TabControl ("tab"): one tab of a "tabs" control. Its header (text and icon) is drawn by the
// tab bar of its tabs; the tab itself is its page — its first visible "content" child, filling
// the box the pager gives it.
#include "ui/element/control_behaviour.h"

namespace dorvo {

class TabControl : public ControlBehaviour {
 public:
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element&) const override { return {}; }
};

// The first visible child of `tab` named "content" (empty when none).
std::string tabContentId(const Control& tab, const AppState& state);

}  // namespace dorvo
