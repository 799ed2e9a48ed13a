/*
 * Maps each control type name the server sends to a factory that makes its behaviour.
 */
#include "ui/controls/builtin_controls.h"

#include "ui/controls/container_control.h"
#include "ui/controls/flex_control.h"
#include "ui/controls/icon_control.h"
#include "ui/controls/image_control.h"
#include "ui/controls/page_control.h"
#include "ui/controls/responsive_row_control.h"
#include "ui/controls/stack_control.h"
#include "ui/controls/text_control.h"
#include "ui/element/control_factory.h"

namespace dorvo {

void registerBuiltInBehaviours() {
  // A function-local static is initialised once per process, and thread-safely, so later calls do
  // not register the types again.
  static const bool once = [] {
    registerBehaviour("page", [] { return std::make_unique<PageControl>(); });
    registerBehaviour("view", [] { return std::make_unique<ViewControl>(); });
    // Column and row share one behaviour and differ only in the axis passed in.
    registerBehaviour("column", [] { return std::make_unique<FlexControl>(Axis::Vertical); });
    registerBehaviour("row", [] { return std::make_unique<FlexControl>(Axis::Horizontal); });
    registerBehaviour("stack", [] { return std::make_unique<StackControl>(); });
    registerBehaviour("responsiverow", [] { return std::make_unique<ResponsiveRowControl>(); });
    registerBehaviour("text", [] { return std::make_unique<TextControl>(); });
    registerBehaviour("icon", [] { return std::make_unique<IconControl>(); });
    registerBehaviour("image", [] { return std::make_unique<ImageControl>(); });
    registerBehaviour("container", [] { return std::make_unique<ContainerControl>(); });
    return true;
  }();
  (void)once;
}

}  // namespace dorvo
