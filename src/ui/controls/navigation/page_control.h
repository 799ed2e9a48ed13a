#pragma once
// PageControl ("page"): the root of the tree. Its visible children other than the overlay are
// the navigator's stack of views (the top one shown, filling the window on the theme's surface
// colour); it is the outermost focus scope, and — once "onKeyboardEvent" has been true — reports
// every key press to the server. It loads the user fonts of "fonts" and applies the locale of
// "localeConfiguration". The children of its "offstage" child are its overlay controls, laid
// out over the views (dialogs and messages draw nothing there: their surfaces open over the
// page). Unless its application hides it, the loading overlay covers the views
// while the session loads or after a connection error.
#include <memory>

#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class KeyboardEvents;
class Navigator;

class PageControl : public ControlBehaviour {
 public:
  PageControl();
  ~PageControl() override;
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void childrenChanged(Element& element) override;
  void unmount(Element& element) override;

  Navigator* navigator() const { return navigator_.get(); }

 private:
  static std::vector<std::string> viewIds(const Control& page, const AppState& state);
  static void applyLocale(const Control& page);
  void showLoadingOverlay(Element& element);

  ControlHost* overlay_ = nullptr;  // the overlay controls, over the views
  Skin background_;
  Skin loading_;  // made the first time it shows
  std::unique_ptr<KeyboardEvents> keyboard_;
  std::unique_ptr<Navigator> navigator_;
};

}  // namespace dorvo
