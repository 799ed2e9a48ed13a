#pragma once
// StackControl ("stack"): children on top of each other — "alignment" for those that do not
// position themselves, "fit" for how they are sized, "clipBehavior" (clipped by default).
#include "ui/element/control_behaviour.h"
#include "ui/layout/stack_layout.h"

namespace dorvo {

class StackControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

  static StackParams paramsFor(const Control& control, bool rightToLeft);

 private:
  StackLayout* layout_ = nullptr;
};

}  // namespace dorvo
