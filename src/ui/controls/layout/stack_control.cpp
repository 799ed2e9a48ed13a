/*
 * Maps a stack's "alignment" and "fit" to StackParams for its StackLayout. The params are built
 * when the layout is created and rebuilt on each update, and a layout is requested only when they
 * differ; clipping is reapplied on every update.
 */
#include "ui/controls/layout/stack_control.h"

#include "core/decode/clip_behavior.h"
#include "core/decode/enum_names.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

constexpr EnumName<StackFit> kFits[] = {
    {"loose", StackFit::Loose}, {"expand", StackFit::Expand}, {"passthrough", StackFit::Passthrough}};

}  // namespace

StackParams StackControl::paramsFor(const Control& c, bool rightToLeft) {
  StackParams p;
  try {
    p.alignment = parseAlignment(c, "alignment");
  } catch (const JsonError&) {
    // An alignment that fails to decode falls back to the default instead of raising an error for
    // the whole stack.
    p.alignment.reset();  // an unreadable alignment is the default corner
  }
  // An absent or unknown "fit" gives Loose.
  p.fit = enumFromName<StackFit>(c.attrString("fit"), kFits, StackFit::Loose).value_or(StackFit::Loose);
  p.rightToLeft = rightToLeft;
  return p;
}

std::unique_ptr<LayoutStrategy> StackControl::createLayout(Element& element) {
  auto layout = std::make_unique<StackLayout>(paramsFor(element.control(), element.rightToLeft()));
  layout_ = layout.get();
  return layout;
}

void StackControl::update(Element& element, const UpdateReason&) {
  const Control& c = element.control();
  // Before createLayout has run, layout_ is null and the params are not applied.
  if (layout_ && layout_->setParams(paramsFor(c, element.rightToLeft()))) element.host()->markNeedsLayout();
  // Clipping is on for every behaviour except None, including when "clipBehavior" is absent, since
  // the default is HardEdge.
  element.host()->setClip(parseClipBehavior(c, "clipBehavior", ClipBehavior::HardEdge) != ClipBehavior::None);
}

}  // namespace dorvo
