#include "ui/controls/gestures/gesture_detector_control.h"

#include <QQmlEngine>

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"

namespace dorvo {

void GestureDetectorControl::mount(Element& element) {
  area_ = new GestureArea;
  QQmlEngine::setObjectOwnership(area_, QQmlEngine::CppOwnership);
  const Element* e = &element;
  area_->setSink(element.guard([e](const char* event, const std::string& data) {
    debugLog("GestureDetector " + e->id() + " " + event);
    e->emit(event, data);
  }));
  element.host()->setContent(area_);
  // The content lives inside the area, which watches the presses its controls take.
  element.host()->setChildContainer(area_, /*scrolls=*/false);
}

void GestureDetectorControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed) return;
  debugLog("GestureDetector build: " + element.id());
  const GestureSubscriptions subscriptions = GestureSubscriptions::of(element.control());
  if (!subscriptions.any()) throw ControlError("GestureDetector should have at least one event handler defined.");
  if (reason.isMounted() || subscriptions != area_->subscriptions()) area_->setSubscriptions(subscriptions);
}

std::vector<std::string> GestureDetectorControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

// The detector is as big as its content (nothing without one).
std::unique_ptr<LayoutStrategy> GestureDetectorControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

void GestureDetectorControl::unmount(Element&) {
  if (!area_) return;
  area_->setSink({});
  area_->setSubscriptions({});  // stops the pending timers
}

// The detector itself is no node: assistive technology reaches its content.
AccessibleNode GestureDetectorControl::accessibility(const Element&) const {
  return AccessibleNode{area_, QAccessible::NoRole, {}, {}};
}

}  // namespace dorvo
