// The layout family: boxes, rows, columns, stacks and the responsive grid.
#include "ui/controls/families.h"
#include "ui/controls/layout/container_control.h"
#include "ui/controls/layout/flex_control.h"
#include "ui/controls/layout/responsive_row_control.h"
#include "ui/controls/layout/stack_control.h"

namespace dorvo {
namespace {

// Each "column" or "row" gets its own FlexControl, and the two differ only in the main axis passed
// in. The makers are plain functions, so the registry can hold them as factories.
std::unique_ptr<ControlBehaviour> makeColumn() { return std::make_unique<FlexControl>(Axis::Vertical); }
std::unique_ptr<ControlBehaviour> makeRow() { return std::make_unique<FlexControl>(Axis::Horizontal); }

}  // namespace

// Every entry shares the Layout family and the Constrained decoration chain. The entries differ in
// their factory and in the flag words after it, which combine with | as the container's entry
// shows.
void registerLayoutControls(ControlRegistry& r) {
  const auto L = ControlFamily::Layout;
  const auto C = DecorationChain::Constrained;
  r.add({"column", L, makeColumn, C, kFlexParent, kPlatformFact});
  r.add({"row", L, makeRow, C, kFlexParent, kPlatformFact});
  r.add({"stack", L, makeControl<StackControl>, C, kPositionsChildren});
  r.add({"responsiverow", L, makeControl<ResponsiveRowControl>, C, kReadsChildren, kPageSizeFact});
  r.add({"container", L, makeControl<ContainerControl>, C, kSizesItself | kNamedByContent, 0, QAccessible::Button});
}

}  // namespace dorvo
