#pragma once
// SliderControl ("slider", and "cupertinoslider" drawn in the iOS style): a value in [min, max],
// continuous or on "divisions" steps. Every movement writes "value" into the local store only;
// the server gets the last value, then "change", once movements have been quiet for 10 ms. A
// drag sends "change_start" and "change_end" with the value's number text at once; so does each
// key step (arrows, Page Up/Down, Home/End). A pending value is still sent when the slider goes.
#include <memory>

#include "core/decode/material_state.h"
#include "ui/controls/toggles/change_debouncer.h"
#include "ui/controls/toggles/toggle_values.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/design.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class SliderControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  double value() const { return value_; }
  QQuickItem* skinItem() const { return skin_.item(); }
  Design design() const { return design_; }
  // What the skin reports (tests call these too): the thumb moved to `to`; a drag began or
  // ended; a key step moved the thumb to `to`.
  void move(Element& element, double to);
  void dragStarted(Element& element);
  void dragEnded(Element& element);
  void keyStep(Element& element, double to);

 private:
  void makeSkin(Element& element, Design design);
  void show(Element& element);
  WidgetStates currentStates(const Element& element) const;

  Skin skin_;
  Design design_ = Design::Material;
  std::unique_ptr<QObject> relays_;
  SliderRange range_;
  double value_ = 0;
  bool hadFocus_ = false;
  ChangeDebouncer debouncer_;
};

}  // namespace dorvo
