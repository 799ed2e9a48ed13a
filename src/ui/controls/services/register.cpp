// The services family: non-visual controls that reach the platform — file dialogs and uploads,
// haptic feedback and the shake detector.
#include "ui/controls/families.h"
#include "ui/controls/services/file_picker_control.h"
#include "ui/controls/services/haptic_feedback_control.h"
#include "ui/controls/services/shake_detector_control.h"

namespace dorvo {

void registerServiceControls(ControlRegistry& r) {
  constexpr auto F = ControlFamily::Services;
  r.add({"filepicker", F, makeControl<FilePickerControl>, DecorationChain::None, kNonVisual});
  r.add({"hapticfeedback", F, makeControl<HapticFeedbackControl>, DecorationChain::None, kNonVisual});
  r.add({"shakedetector", F, makeControl<ShakeDetectorControl>, DecorationChain::None, kNonVisual});
}

}  // namespace dorvo
