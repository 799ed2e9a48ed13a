#pragma once
// SafeAreaControl ("safearea"): insets its content by the system's intrusions (notches, status
// bars) on the sides it is asked to, and at least by "minimum" on every side. A desktop window
// has no intrusions of its own: there the page's reported padding (zero unless the host says
// otherwise) and "minimum" decide.
#include "ui/element/control_behaviour.h"

namespace dorvo {

class BoxLayout;

class SafeAreaControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

 private:
  BoxLayout* layout_ = nullptr;
};

}  // namespace dorvo
