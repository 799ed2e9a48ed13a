#pragma once
// PageletControl ("pagelet"): a page frame anywhere in the tree — the view's scaffold around one
// "content" child, with the parts taken by child name: "appbar", "navigationbar" (else
// "bottomappbar"), "floatingactionbutton", "drawer" and "enddrawer"; the first visible child of
// each name counts. Without content it shows "Pagelet must have content specified.".
#include "ui/controls/navigation/scaffold.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class PageletControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  void childrenChanged(Element& element) override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;

  Scaffold& scaffold() { return scaffold_; }

 private:
  Scaffold scaffold_;
};

}  // namespace dorvo
