/*
 * Computes a safe area's padding and hands it to a box layout. createLayout keeps a pointer to the
 * BoxLayout it makes, and update writes padding into it; before createLayout, layout_ is null and
 * update sets nothing. Each side takes the system padding from the app state's media, unless its
 * attribute is false, and at least the "minimum" inset.
 */
#include "ui/controls/wrappers/safe_area_control.h"

#include <algorithm>

#include "core/decode/edge_insets.h"
#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"
#include "ui/layout/control_host.h"

namespace dorvo {

void SafeAreaControl::update(Element& element, const UpdateReason& reason) {
  const Control& c = element.control();
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("SafeArea build: " + element.id());
  // A missing content child is an error the control shows.
  if (!namedChild(element.services().state(), c, "content")) throw ControlError("SafeArea has no content.");
  const PaddingData& system = element.services().state().media.padding;
  const EdgeInsets minimum = parseEdgeInsets(c, "minimum").value_or(EdgeInsets{});
  // Example: system top 24 and minimum 8 gives 24; with "top" false it gives 8.
  const auto side = [&](const char* name, double intrusion, double least) {
    return std::max(c.attrBool(name, true) ? intrusion : 0.0, least);
  };
  BoxParams params;
  params.padding = EdgeInsets{side("left", system.left, minimum.left), side("top", system.top, minimum.top),
                              side("right", system.right, minimum.right),
                              side("bottom", system.bottom, minimum.bottom)};
  // Layout is requested only when setParams returns true.
  if (layout_ && layout_->setParams(params)) element.host()->markNeedsLayout();
}

std::vector<std::string> SafeAreaControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> SafeAreaControl::createLayout(Element&) {
  auto layout = std::make_unique<BoxLayout>();
  layout_ = layout.get();
  return layout;
}

}  // namespace dorvo
