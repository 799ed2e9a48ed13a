#pragma once
// TextControl ("text"): a string in the control's effective style.
#include "ui/element/control_behaviour.h"

namespace dorvo {

class TextControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const Control* previous) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
};

}  // namespace dorvo
