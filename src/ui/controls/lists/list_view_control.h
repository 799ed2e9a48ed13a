#pragma once
// ListViewControl: "listview" — a lazy list of its visible children along one axis, plain or
// separated by gaps and divider lines.
#include <QPointer>

#include "ui/controls/lists/divider_lines.h"
#include "ui/controls/lists/lazy_view_control.h"
#include "ui/controls/lists/list_layout.h"

namespace dorvo {

class ListViewControl : public LazyViewControl {
 public:
  // The list's own properties.
  static ListParams paramsFor(const Control& control);

 protected:
  std::unique_ptr<LazyLayout> makeGeometry(std::shared_ptr<LazyItems> items) override;
  bool updateGeometry(Element& element, const UpdateReason& reason) override;
  void viewportMade(Element& element, ScrollViewport& viewport) override;

 private:
  ListLayout* list_ = nullptr;
  QPointer<DividerLines> dividers_;
};

}  // namespace dorvo
