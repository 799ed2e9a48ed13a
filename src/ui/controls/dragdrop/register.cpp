// The drag-and-drop family: the draggable, the drag target and the dismissible.
#include "ui/controls/dragdrop/dismissible_control.h"
#include "ui/controls/dragdrop/drag_target_control.h"
#include "ui/controls/dragdrop/draggable_control.h"
#include "ui/controls/families.h"

namespace dorvo {

void registerDragDropControls(ControlRegistry& r) {
  const auto F = ControlFamily::Gestures;
  // The draggable and the drag target are built without the common decorations.
  r.add({"draggable", F, makeControl<DraggableControl>, DecorationChain::None, 0});
  r.add({"dragtarget", F, makeControl<DragTargetControl>, DecorationChain::None, 0});
  r.add({"dismissible", F, makeControl<DismissibleControl>, DecorationChain::Constrained, 0});
}

}  // namespace dorvo
