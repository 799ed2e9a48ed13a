// The wrappers family: single-content controls that shape how their content sits in the page
// (insets, pointer pass-through, window dragging, text selection, animated swaps, gradient masks)
// without drawing anything of their own.
#include "ui/controls/families.h"
#include "ui/controls/wrappers/animated_switcher_control.h"
#include "ui/controls/wrappers/safe_area_control.h"
#include "ui/controls/wrappers/selection_area_control.h"
#include "ui/controls/wrappers/shader_mask_control.h"
#include "ui/controls/wrappers/transparent_pointer_control.h"
#include "ui/controls/wrappers/window_drag_area_control.h"

namespace dorvo {

void registerWrapperControls(ControlRegistry& r) {
  r.add({"safearea", ControlFamily::Layout, makeControl<SafeAreaControl>, DecorationChain::Constrained});
  r.add({"transparentpointer", ControlFamily::Layout, makeControl<TransparentPointerControl>,
         DecorationChain::Constrained});
  r.add({"windowdragarea", ControlFamily::Layout, makeControl<WindowDragAreaControl>, DecorationChain::Constrained});
  r.add({"selectionarea", ControlFamily::Layout, makeControl<SelectionAreaControl>, DecorationChain::Base,
         kSelectsText});
  r.add({"shadermask", ControlFamily::Drawing, makeControl<ShaderMaskControl>, DecorationChain::Constrained});
  r.add({"animatedswitcher", ControlFamily::Layout, makeControl<AnimatedSwitcherControl>,
         DecorationChain::Constrained});
}

}  // namespace dorvo
