#pragma once
// IconControl ("icon"): one glyph of the built-in icon tables ("name"), "size" (default 24),
// "color" (default the theme's on-surface colour) and "semanticsLabel".
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class IconControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  AccessibleNode accessibility(const Element& element) const override;

 private:
  Skin skin_;
};

}  // namespace dorvo
