#pragma once
// ResponsiveRowControl ("responsiverow"): children on a grid whose columns, gaps and child
// spans ("col") are responsive numbers chosen by the width of the page — not of the row — so it
// follows the page size through the store.
#include <stdexcept>

#include "core/model/app_state.h"
#include "ui/element/control_behaviour.h"
#include "ui/layout/responsive_row_layout.h"

namespace dorvo {

class ResponsiveRowControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const Control* previous) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  void childrenChanged(Element& element) override;

  struct Config {
    ResponsiveGrid grid;
    WrapParams wrap;
  };
  // The grid for `row` at the page width of `state`. Throws the decoding errors of "columns",
  // "spacing" and "col" as they are; errors of the final layout as the "Error displaying
  // ResponsiveRow" error.
  static Config configFor(const Control& row, const AppState& state);

 private:
  void refresh(Element& element, const AppState& state);
  void showError(Element& element, const std::string& message, const std::string& details);

  ResponsiveRowLayout* layout_ = nullptr;
  int subscription_ = 0;
  double pageWidth_ = -1;
  std::string error_;  // the message shown instead of the row ("" when none)
};

// An error that the row shows as "Error displaying ResponsiveRow" with the text as details.
struct ResponsiveRowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace dorvo
