#pragma once
// GestureSubscriptions: which gestures a detector reports (each event has its own boolean
// property), the cursor it shows and the intervals that bound its high-rate events. Only what is
// subscribed is recognised: an unsubscribed gesture costs nothing and competes with nothing.
#include <Qt>
#include <optional>

#include "core/model/control.h"

namespace dorvo {

struct DragSubscription {
  bool start = false, update = false, end = false;
  bool any() const { return start || update || end; }
  friend bool operator==(const DragSubscription&, const DragSubscription&) = default;
};

struct GestureSubscriptions {
  bool tap = false, tapDown = false, tapUp = false;
  bool secondaryTap = false, secondaryTapDown = false, secondaryTapUp = false;
  bool longPressStart = false, longPressEnd = false;
  bool secondaryLongPressStart = false, secondaryLongPressEnd = false;
  bool doubleTap = false, doubleTapDown = false;
  DragSubscription horizontal, vertical, pan;
  bool scaleStart = false, scaleUpdate = false, scaleEnd = false;
  bool multiTap = false, multiLongPress = false;
  int multiTapTouches = 0;
  bool scroll = false;
  bool hover = false, enter = false, exit = false;
  std::optional<Qt::CursorShape> cursor;  // none: the cursor of what lies below
  int dragIntervalMs = 0, hoverIntervalMs = 0;

  bool primaryTaps() const { return tap || tapDown || tapUp; }
  bool secondaryTaps() const { return secondaryTap || secondaryTapDown || secondaryTapUp; }
  bool longPress() const { return longPressStart || longPressEnd; }
  bool secondaryLongPress() const { return secondaryLongPressStart || secondaryLongPressEnd; }
  bool doubleTaps() const { return doubleTap || doubleTapDown; }
  bool drags() const { return horizontal.any() || vertical.any() || pan.any(); }
  bool scale() const { return scaleStart || scaleUpdate || scaleEnd; }
  // The layers a detector is made of; each exists only when something in it is subscribed.
  bool gestureLayer() const {
    return primaryTaps() || secondaryTaps() || longPress() || secondaryLongPress() || doubleTaps() || drags() ||
           scale();
  }
  bool multiTouchLayer() const { return multiTap || multiLongPress; }
  bool mouseLayer() const { return cursor || hover || enter || exit; }
  bool any() const { return gestureLayer() || multiTouchLayer() || scroll || mouseLayer(); }

  // The subscriptions a "gesturedetector" control asks for.
  static GestureSubscriptions of(const Control& control);
  friend bool operator==(const GestureSubscriptions&, const GestureSubscriptions&) = default;
};

}  // namespace dorvo
