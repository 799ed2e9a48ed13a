#include "ui/controls/layout/responsive_row_control.h"

#include "core/decode/axis_alignment.h"
#include "core/decode/responsive.h"
#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"

namespace dorvo {

ResponsiveRowControl::Config ResponsiveRowControl::configFor(const Control& row, const AppState& state) {
  const double width = state.size.width;
  Config config;
  ResponsiveGrid& grid = config.grid;
  grid.spacing = usableLength(getBreakpointNumber(parseResponsiveNumber(row, "spacing", 10), width)).value_or(0);
  // A grid of at least one column; spans from none to all of them.
  grid.columns = clampedReal(getBreakpointNumber(parseResponsiveNumber(row, "columns", 12), width), 1, 1e4, 12);
  double sum = 0;
  for (const auto& id : visibleChildIds(row, state)) {
    const double col =
        clampedReal(getBreakpointNumber(parseResponsiveNumber(*state.control(id), "col", 12), width), 0, 1e4, 12);
    grid.cols.push_back(col);
    sum += col;
  }
  WrapParams& w = config.wrap;
  try {
    w.alignment = parseWrapAlignment(row);
    w.crossAlignment = parseWrapCrossAlignment(row, "verticalAlignment", WrapCrossAlignment::Start);
    w.wrap = sum > grid.columns;
    if (w.wrap) {
      // A hair less than the gap, so that spans adding up to a full row share one run.
      w.spacing = grid.spacing - 0.1;
      w.runSpacing = usableLength(getBreakpointNumber(parseResponsiveNumber(row, "runSpacing", 10), width)).value_or(0);
    } else {
      w.spacing = grid.spacing > 0 ? grid.spacing : 0;
      w.mainAxisMax = true;
    }
  } catch (const std::exception& e) {
    throw ControlError("Error displaying ResponsiveRow", e.what());
  }
  return config;
}

std::unique_ptr<LayoutStrategy> ResponsiveRowControl::createLayout(Element&) {
  auto layout = std::make_unique<ResponsiveRowLayout>();
  layout_ = layout.get();
  return layout;
}

void ResponsiveRowControl::update(Element& element, const UpdateReason&) {
  // Its own value, its children's spans and the page width all shape the grid.
  const Config config = configFor(element.control(), element.services().state());
  const bool changed = layout_->setGrid(config.grid);
  if (layout_->setParams(config.wrap) || changed) element.host()->markNeedsLayout();
}

}  // namespace dorvo
