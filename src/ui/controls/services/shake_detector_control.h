#pragma once
// ShakeDetectorControl ("shakedetector"): sends "shake" when the device is shaken, by the
// settings "minimumShakeCount", "shakeSlopTimeMs", "shakeCountResetTimeMs" and
// "shakeThresholdGravity". A change of any of them starts the detector afresh; it stops when
// the element goes. Without an accelerometer it never sends anything. It shows nothing.
#include "core/services/shake_detector.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class ShakeDetectorControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  ShakeDetector* detector() const { return slot_.detector(); }

 private:
  ShakeDetectorSlot slot_;
};

}  // namespace dorvo
