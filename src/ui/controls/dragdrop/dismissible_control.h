#pragma once
// DismissibleControl ("dismissible"): content the user swipes away in the allowed directions
// ("dismissDirection"), over "background" (swiping right or down) or "secondaryBackground"
// (the other way). Let go past the threshold ("dismissThresholds", default 0.4 of its size) or
// flung, the content slides out over "duration"; otherwise it springs back. Out, it asks the
// server first with "onConfirmDismiss" ("confirm_dismiss" with the direction, answered by the
// method "confirm_dismiss": "true" goes on, anything else springs back), then sends "resize",
// collapses over "resizeDuration" and sends "dismiss" with the direction. "update" reports each
// step of a swipe. Removing the control is the server's business.
#include <QPointer>
#include <QVariantAnimation>
#include <optional>

#include "ui/controls/dragdrop/dismiss_direction.h"
#include "ui/controls/gestures/gesture_area.h"
#include "ui/element/control_behaviour.h"

namespace dorvo {

class DismissibleLayout;

class DismissibleControl : public ControlBehaviour {
 public:
  // A fling faster than this (pixels per second) along an allowed direction dismisses.
  static constexpr double kMinFlingVelocity = 700;

  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element& element) const override;

  double offset() const { return offset_; }
  bool isAwaitingConfirmation() const { return pending_.has_value(); }
  bool isDismissed() const { return dismissed_; }

 private:
  void onDrag(Element& element, GestureArea::DragPhase phase, QPointF scene, QPointF velocity);
  void release(Element& element, double velocity);
  void setOffset(Element& element, double offset);
  double extent() const;
  SwipeDirection swipeOf(const Element& element, double offset) const;
  void moveTo(Element& element, double target, std::function<void()> done);
  void movedOut(Element& element, SwipeDirection swipe);
  void answer(Element& element, bool confirmed);
  void collapse(Element& element, SwipeDirection swipe);
  void showLayout(Element& element);

  QPointer<GestureArea> area_;
  DismissibleLayout* layout_ = nullptr;
  DismissDirection allowed_ = DismissDirection::Horizontal;
  DismissThresholds thresholds_;
  bool hasBackground_ = false, hasSecondary_ = false;
  double offset_ = 0, dragStartOffset_ = 0;
  QPointF dragStart_;
  bool reached_ = false;
  double size_ = 1;
  std::optional<SwipeDirection> pending_;  // out, waiting for the server's answer
  bool dismissed_ = false;
  std::unique_ptr<QVariantAnimation> move_, resize_;
};

}  // namespace dorvo
