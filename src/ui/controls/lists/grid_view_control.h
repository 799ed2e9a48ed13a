#pragma once
// GridViewControl: "gridview" — a lazy grid of its visible children in tiles of one size.
#include "ui/controls/lists/grid_layout.h"
#include "ui/controls/lists/lazy_view_control.h"

namespace dorvo {

class GridViewControl : public LazyViewControl {
 public:
  // The grid's own properties. A tile count, maximum extent or aspect ratio that is not above
  // 0 counts as not given (nothing is divided by it).
  static GridParams paramsFor(const Control& control);

 protected:
  std::unique_ptr<LazyLayout> makeGeometry(std::shared_ptr<LazyItems> items) override;
  bool updateGeometry(Element& element, const UpdateReason& reason) override;

 private:
  GridLayout* grid_ = nullptr;
};

}  // namespace dorvo
