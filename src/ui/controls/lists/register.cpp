// The lists family: lazy lists and grids.
#include "ui/controls/families.h"
#include "ui/controls/lists/grid_view_control.h"
#include "ui/controls/lists/list_view_control.h"

namespace dorvo {

void registerListControls(ControlRegistry& r) {
  const auto L = ControlFamily::Lists;
  const auto C = DecorationChain::Constrained;
  // Qt's accessibility knows no grid role: a grid is read as a table of its tiles.
  r.add({"listview", L, makeControl<ListViewControl>, C, 0, kPlatformFact, QAccessible::List});
  r.add({"gridview", L, makeControl<GridViewControl>, C, 0, kPlatformFact, QAccessible::Table});
}

}  // namespace dorvo
