#pragma once
// CheckboxControl ("checkbox", and "cupertinocheckbox" drawn in the iOS style): true, false or —
// with "tristate" — none. A tap moves to the next value (tristate: none → false → true → none),
// writes it back as "true", "false" or "" and then sends "change" with the same text.
#include "ui/controls/toggles/labelled_toggle.h"
#include "ui/controls/toggles/toggle_values.h"

namespace dorvo {

class CheckboxControl : public LabelledToggle {
 public:
  CheckValue value() const { return value_; }

 protected:
  const SkinType& skinType(Design design) const override;
  void read(Element& element, const UpdateReason& reason) override;
  bool isSelected() const override { return value_.value_or(true); }
  void show(Element& element, const Skin& skin, WidgetStates states) override;
  void activate(Element& element) override;

 private:
  CheckValue value_ = false;
  bool tristate_ = false;
};

}  // namespace dorvo
