// The drawing family: the canvas.
#include "ui/controls/drawing/canvas_control.h"
#include "ui/controls/families.h"

namespace dorvo {

void registerDrawingControls(ControlRegistry& r) {
  r.add({"canvas", ControlFamily::Drawing, makeControl<CanvasControl>, DecorationChain::Constrained, kDataChildren, 0,
         QAccessible::Canvas});
}

}  // namespace dorvo
