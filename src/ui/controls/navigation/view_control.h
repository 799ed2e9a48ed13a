#pragma once
// ViewControl ("view"): one page of the navigator — a column of its content with padding,
// spacing, alignments and background colour that scrolls like a column; a focus scope.
#include "ui/controls/layout/flex_control.h"
#include "ui/controls/layout/scrollable_wrapper.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class ViewControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  static FlexParams paramsFor(const Control& view, bool rightToLeft);

 private:
  FlexLayout* layout_ = nullptr;
  ScrollLayout* scroll_ = nullptr;  // a view scrolls vertically like a column
  ScrollableWrapper scrolling_;
  Skin background_;
};

}  // namespace dorvo
