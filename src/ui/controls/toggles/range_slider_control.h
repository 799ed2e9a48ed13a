#pragma once
// RangeSliderControl ("rangeslider"): two thumbs choose a range [start, end] within [min, max].
// Every movement writes "startvalue" and "endvalue" into the local store only; the server gets
// the last pair, then "change", once movements have been quiet for 10 ms; a drag sends
// "change_start" and "change_end" (empty data). Values outside [min, max], or a start above the
// end, are shown clamped. The keys move the thumb last touched (the start thumb at first).
#include <memory>

#include "ui/controls/toggles/change_debouncer.h"
#include "ui/controls/toggles/toggle_values.h"
#include "ui/element/control_behaviour.h"
#include "ui/skin/skin_type.h"

namespace dorvo {

class RangeSliderControl : public ControlBehaviour {
 public:
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element&, const AppState&) const override { return {}; }
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  double start() const { return start_; }
  double end() const { return end_; }
  QQuickItem* skinItem() const { return skin_.item(); }
  // What the skin reports (tests call these too).
  void move(Element& element, double start, double end);
  void dragStarted(Element& element);
  void dragEnded(Element& element);

 private:
  void show(Element& element);

  Skin skin_;
  std::unique_ptr<QObject> relays_;
  SliderRange range_;
  double start_ = 0, end_ = 0;
  ChangeDebouncer debouncer_;
};

}  // namespace dorvo
