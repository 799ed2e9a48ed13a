#pragma once
// PageControl ("page") and ViewControl ("view"): the page shows its top view (the last visible
// child that is not the overlay) filling the window, in the page's effective theme; a view is a
// column of its content with padding, spacing, alignments and background colour.
#include "core/theme/theme.h"
#include "ui/controls/flex_control.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class PageControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const Control* previous) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;

  // The page's effective theme: "themeMode" light/dark, else the platform brightness; the dark
  // theme from "darkTheme" when present, else from "theme".
  static Theme themeFor(const Control& page, Brightness platformBrightness);

 private:
  std::string themeSource_;
};

class ViewControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const Control* previous) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  static FlexParams paramsFor(const Control& view, bool rightToLeft);

 private:
  FlexLayout* layout_ = nullptr;
  ScrollLayout* scroll_ = nullptr;  // a view scrolls vertically like a column
  ScrollableWrapper scrolling_;
};

}  // namespace dorvo
