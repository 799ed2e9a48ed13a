#pragma once
// RadioControl ("radio", and "cupertinoradio" drawn in the iOS style): one choice of the nearest
// enclosing radio group. It is selected while its "value" equals the group's; a tap writes its
// value into the group and sends "change" on the group's id — or, for a "toggleable" radio that
// is selected, clears the group with "". The arrow keys move to the previous or next radio of
// the group and select it.
#include <memory>
#include <string>

#include "ui/controls/toggles/labelled_toggle.h"

namespace dorvo {

struct RadioGroupLink;

class RadioControl : public LabelledToggle {
 public:
  void unmount(Element& element) override;
  // The group's value changed.
  void groupChanged(Element& element) { refresh(element); }
  // An arrow key: move to the radio `steps` away in the group and select it.
  void step(Element& element, int steps);
  bool selected() const { return isSelected(); }

 protected:
  const SkinType& skinType(Design design) const override;
  void read(Element& element, const UpdateReason& reason) override;
  bool isSelected() const override;
  void show(Element& element, const Skin& skin, WidgetStates states) override;
  void activate(Element& element) override;
  void connectOwn(Element& element, const Skin& skin) override;

 private:
  void leaveGroup();

  std::string value_;
  bool toggleable_ = false;
  std::weak_ptr<RadioGroupLink> link_;
};

}  // namespace dorvo
