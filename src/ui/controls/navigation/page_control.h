#pragma once
// PageControl ("page"): the root of the tree. It shows its top view (the last visible child that
// is not the overlay) filling the window on the theme's surface colour, is the outermost focus
// scope, and — once "onKeyboardEvent" has been true — reports every key press to the server.
#include <memory>

#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class KeyboardEvents;

class PageControl : public ControlBehaviour {
 public:
  PageControl();
  ~PageControl() override;
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

 private:
  Skin background_;
  std::unique_ptr<KeyboardEvents> keyboard_;
};

}  // namespace dorvo
