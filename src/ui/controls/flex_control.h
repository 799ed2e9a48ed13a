#pragma once
// FlexControl: "column" and "row" — children along a main axis with spacing, alignments and
// expansion; "tight" takes only the space the children need.
#include "ui/element/control_behaviour.h"
#include "ui/layout/flex_layout.h"

namespace dorvo {

class FlexControl : public ControlBehaviour {
 public:
  explicit FlexControl(Axis axis) : axis_(axis) {}
  void update(Element& element, const Control* previous) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

  // The row/column parameters of a control (also used by views, with their own defaults).
  static FlexParams paramsFor(const Control& control, Axis axis);

 private:
  Axis axis_;
  FlexLayout* layout_ = nullptr;
};

}  // namespace dorvo
