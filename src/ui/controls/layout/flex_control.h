#pragma once
// FlexControl: "column" and "row" — children along a main axis with spacing, alignments and
// expansion; "tight" takes only the space the children need; "wrap" flows them into runs; the
// scroll properties make the whole scrollable.
#include "ui/controls/layout/scrollable_wrapper.h"
#include "ui/element/control_behaviour.h"
#include "ui/layout/flex_layout.h"
#include "ui/layout/wrap_layout.h"

namespace dorvo {

class FlexControl : public ControlBehaviour {
 public:
  explicit FlexControl(Axis axis) : axis_(axis) {}
  void update(Element& element, const UpdateReason& reason) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  // The row/column parameters of a control (also used by views, with their own defaults).
  static FlexParams paramsFor(const Control& control, Axis axis, bool rightToLeft);
  // The parameters of the wrapping form.
  static WrapParams wrapParamsFor(const Control& control, Axis axis, bool rightToLeft);

 private:
  void updateInner(Element& element, bool wrap);

  Axis axis_;
  ScrollLayout* scroll_ = nullptr;
  FlexLayout* flex_ = nullptr;
  WrapLayout* wrap_ = nullptr;
  ScrollableWrapper scrolling_;
};

}  // namespace dorvo
