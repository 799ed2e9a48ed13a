// The content family: text, icons and images.
#include "ui/controls/content/icon_control.h"
#include "ui/controls/content/image_control.h"
#include "ui/controls/content/text_control.h"
#include "ui/controls/families.h"

namespace dorvo {

void registerContentControls(ControlRegistry& r) {
  const auto F = ControlFamily::Content;
  const auto C = DecorationChain::Constrained;
  // Each entry gives the control name, its family, the factory, the decoration chain, flags and an
  // accessible role; "text" carries kDataChildren because its "textspan" children are read as span
  // data, not built as controls.
  r.add({"text", F, makeControl<TextControl>, C, kDataChildren, 0, QAccessible::StaticText});
  r.add({"icon", F, makeControl<IconControl>, C, 0, 0, QAccessible::Graphic});
  r.add({"image", F, makeControl<ImageControl>, C, kSizesItself, 0, QAccessible::Graphic});
}

}  // namespace dorvo
