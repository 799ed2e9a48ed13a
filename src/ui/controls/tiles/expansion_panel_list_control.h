#pragma once
// ExpansionPanelListControl ("expansionpanellist"): its visible expansion panels in a column, a
// divider between closed neighbours and a gap of "spacing" around each open panel. When the user
// toggles panel i, the panel's "expanded" is written back first, then "change" is sent with i
// (its place among the visible panels).
#include "ui/controls/tiles/panel_list_layout.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class ExpansionPanelListControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element&) const override { return {}; }

  // Called by panel `panel` (a child element) when the user toggles it.
  static void toggled(Element& panel, bool expanded);

 private:
  void arrangePanels(Element& element);

  PanelListLayout* layout_ = nullptr;
};

}  // namespace dorvo
