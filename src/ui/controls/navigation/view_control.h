#pragma once
// ViewControl ("view"): one page of the navigator — a scaffold around a column of its content
// with padding, spacing, alignments and background colour that scrolls like a column; a focus
// scope. Children take the scaffold's parts by type: "appbar" (or else "cupertinoappbar"),
// "bottomappbar" and "navigationbar"/"cupertinonavigationbar" (the navigation bar wins),
// "floatingactionbutton", and "navigationdrawer" named "start" or "end" (or any control named
// "drawer" or "enddrawer"); for a part given twice the later child wins. Everything else is
// content.
#include "ui/controls/layout/flex_control.h"
#include "ui/controls/layout/scrollable_wrapper.h"
#include "ui/controls/navigation/scaffold.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class ViewControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  static FlexParams paramsFor(const Control& view, bool rightToLeft);
  // The scaffold part a child of a view takes.
  static ScaffoldRole roleOf(const Control& child);

  Scaffold& scaffold() { return scaffold_; }

 private:
  FlexLayout* layout_ = nullptr;
  ScrollLayout* scroll_ = nullptr;  // a view scrolls vertically like a column
  ScrollableWrapper scrolling_;
  Scaffold scaffold_;
};

}  // namespace dorvo
