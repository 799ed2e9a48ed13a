#pragma once
// ResponsiveRowControl ("responsiverow"): children on a grid whose columns, gaps and child
// spans ("col") are responsive numbers chosen by the width of the page — not of the row. Its
// spec follows the page size and reads its children (their "col").
#include "core/model/app_state.h"
#include "ui/element/control_behaviour.h"
#include "ui/layout/responsive_row_layout.h"

namespace dorvo {

class ResponsiveRowControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

  struct Config {
    ResponsiveGrid grid;
    WrapParams wrap;
  };
  // The grid for `row` at the page width of `state`. Throws the decoding errors of "columns",
  // "spacing" and "col" as they are; errors of the final layout as the error box "Error
  // displaying ResponsiveRow" with the error's text as details.
  static Config configFor(const Control& row, const AppState& state);

 private:
  ResponsiveRowLayout* layout_ = nullptr;
};

}  // namespace dorvo
