#pragma once
// MenuBarControl ("menubar"): a horizontal bar of top-level menu entries — every visible child,
// in order — on a Material 3 menu surface. The entries do the work (menu_entry_control.h); the
// bar lays them out and is what tells them that they are top-level entries.
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class MenuBarControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

 private:
  Skin skin_;
};

}  // namespace dorvo
