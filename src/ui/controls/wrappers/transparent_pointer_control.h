#pragma once
// TransparentPointerControl ("transparentpointer"): its content is hit as usual, but the layer
// itself takes no pointer event, so what lies beneath it in a stack still gets the clicks the
// content leaves. Without content it is an empty layer.
#include "ui/element/control_behaviour.h"

namespace dorvo {

class TransparentPointerControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
};

}  // namespace dorvo
