#pragma once
// SwitchControl ("switch", and "cupertinoswitch" drawn in the iOS style): on or off. A tap flips
// it, writes "true" or "false" back and then sends "change" with the same text. The Material
// switch shows "thumbIcon" on its thumb; track and thumb take their colours per state.
#include "ui/controls/toggles/labelled_toggle.h"

namespace dorvo {

class SwitchControl : public LabelledToggle {
 public:
  bool value() const { return value_; }

 protected:
  const SkinType& skinType(Design design) const override;
  void read(Element& element, const UpdateReason& reason) override;
  bool isSelected() const override { return value_; }
  void show(Element& element, const Skin& skin, WidgetStates states) override;
  void activate(Element& element) override;

 private:
  bool value_ = false;
};

}  // namespace dorvo
