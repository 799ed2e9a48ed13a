#include "ui/controls/wrappers/transparent_pointer_control.h"

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"

namespace dorvo {

// The host accepts no pointer event of its own: nothing to do but lay the content out.
void TransparentPointerControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("TransparentPointer build: " + element.id());
}

std::vector<std::string> TransparentPointerControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> TransparentPointerControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

}  // namespace dorvo
