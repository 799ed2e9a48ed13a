// The gestures family: the gesture detector.
#include "ui/controls/families.h"
#include "ui/controls/gestures/gesture_detector_control.h"

namespace dorvo {

void registerGestureControls(ControlRegistry& r) {
  r.add({"gesturedetector", ControlFamily::Gestures, makeControl<GestureDetectorControl>, DecorationChain::Constrained,
         kNonVisual});
}

}  // namespace dorvo
