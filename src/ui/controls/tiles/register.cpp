// The tiles family: the list tile, the expansion tile, and the expansion panel list with its panels.
#include "ui/controls/families.h"
#include "ui/controls/tiles/expansion_panel_control.h"
#include "ui/controls/tiles/expansion_panel_list_control.h"
#include "ui/controls/tiles/expansion_tile_control.h"
#include "ui/controls/tiles/list_tile_control.h"

namespace dorvo {

void registerTileControls(ControlRegistry& r) {
  const auto F = ControlFamily::Lists;
  const auto C = DecorationChain::Constrained;
  // A tile that can be tapped is a button named by the texts inside it.
  r.add({"listtile", F, makeControl<ListTileControl>, C, kNamedByContent, 0, QAccessible::PushButton});
  r.add({"expansiontile", F, makeControl<ExpansionTileControl>, C, kNamedByContent, 0, QAccessible::PushButton});
  // The list reads its panels' "expanded" for its gaps and dividers.
  r.add({"expansionpanellist", F, makeControl<ExpansionPanelListControl>, C, kReadsChildren, 0, QAccessible::NoRole});
  r.add({"expansionpanel", F, makeControl<ExpansionPanelControl>, DecorationChain::None, 0, 0, QAccessible::PushButton});
}

}  // namespace dorvo
