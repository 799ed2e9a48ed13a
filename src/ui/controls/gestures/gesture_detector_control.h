#pragma once
// GestureDetectorControl ("gesturedetector"): reports the pointer gestures on its content (the
// visible child named "content") that the server subscribed to, one boolean property per event
// ("onTap", "onPanUpdate", ...). The recognising is GestureArea's; this reads the properties,
// sends the events and logs them. A detector that listens for nothing shows an error instead.
// "disabled" reaches the content only: the detector's own events still flow.
#include <QPointer>

#include "ui/controls/gestures/gesture_area.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class GestureDetectorControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  GestureArea* area() const { return area_; }

 private:
  QPointer<GestureArea> area_;
};

}  // namespace dorvo
