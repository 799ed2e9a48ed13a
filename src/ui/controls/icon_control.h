#pragma once
// IconControl ("icon"): one glyph of the built-in icon tables ("name"), "size" (default 24),
// "color" (default the theme's on-surface colour) and "semanticsLabel".
#include "ui/element/control_behaviour.h"

namespace dorvo {

class IconControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const Control* previous) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
};

}  // namespace dorvo
