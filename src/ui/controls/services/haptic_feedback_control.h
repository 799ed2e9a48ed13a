#pragma once
// HapticFeedbackControl ("hapticfeedback"): impact and vibration feedback asked for by the
// server through the control's methods "heavy_impact", "light_impact", "medium_impact" and
// "vibrate". A desktop has nothing to feel them with: each is answered, with no value, and
// leaves a debug line; any other method is ignored and answered the same way. It shows nothing;
// its handler goes with its element.
#include "core/ports.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class HapticFeedbackControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  // Runs one method call.
  static void handle(const std::string& method, const MethodCompletion& done);
};

}  // namespace dorvo
