/*
 * Reads a gesture detector's attributes into a GestureSubscriptions value. Each event flag
 * defaults to false when its attribute is absent, and the three drag groups are read through one
 * helper. The touch count and both throttle intervals are clamped into fixed ranges before the
 * area sees them.
 */
#include "ui/controls/gestures/gesture_subscriptions.h"

#include "core/decode/safe_numbers.h"
#include "ui/controls/gestures/cursor_shape.h"

namespace dorvo {
namespace {

// Upper bound for both throttle intervals: 3600 * 1000 ms, so any larger value is clamped down to
// it.
constexpr int kMaxIntervalMs = 3600 * 1000;

// Reads one drag group's start, update and end flags, in that order, into a DragSubscription.
DragSubscription dragOf(const Control& c, const char* start, const char* update, const char* end) {
  return {c.attrBool(start, false), c.attrBool(update, false), c.attrBool(end, false)};
}

}  // namespace

GestureSubscriptions GestureSubscriptions::of(const Control& c) {
  GestureSubscriptions s;
  s.tap = c.attrBool("onTap", false);
  s.tapDown = c.attrBool("onTapDown", false);
  s.tapUp = c.attrBool("onTapUp", false);
  s.secondaryTap = c.attrBool("onSecondaryTap", false);
  s.secondaryTapDown = c.attrBool("onSecondaryTapDown", false);
  s.secondaryTapUp = c.attrBool("onSecondaryTapUp", false);
  s.longPressStart = c.attrBool("onLongPressStart", false);
  s.longPressEnd = c.attrBool("onLongPressEnd", false);
  s.secondaryLongPressStart = c.attrBool("onSecondaryLongPressStart", false);
  s.secondaryLongPressEnd = c.attrBool("onSecondaryLongPressEnd", false);
  s.doubleTap = c.attrBool("onDoubleTap", false);
  s.doubleTapDown = c.attrBool("onDoubleTapDown", false);
  s.horizontal = dragOf(c, "onHorizontalDragStart", "onHorizontalDragUpdate", "onHorizontalDragEnd");
  s.vertical = dragOf(c, "onVerticalDragStart", "onVerticalDragUpdate", "onVerticalDragEnd");
  s.pan = dragOf(c, "onPanStart", "onPanUpdate", "onPanEnd");
  s.scaleStart = c.attrBool("onScaleStart", false);
  s.scaleUpdate = c.attrBool("onScaleUpdate", false);
  s.scaleEnd = c.attrBool("onScaleEnd", false);
  s.multiTap = c.attrBool("onMultiTap", false);
  s.multiLongPress = c.attrBool("onMultiLongPress", false);
  // The count is read as an int and clamped to 0..100, so 150 becomes 100 and a negative count
  // becomes 0.
  s.multiTapTouches = clampedInt(double(c.attrInt("multiTapTouches", 0)), 0, 100);
  s.scroll = c.attrBool("onScroll", false);
  s.hover = c.attrBool("onHover", false);
  s.enter = c.attrBool("onEnter", false);
  s.exit = c.attrBool("onExit", false);
  // A set cursor alone makes mouseLayer() true, so a detector that only sets mouseCursor still
  // passes the any() check in update.
  s.cursor = cursorShapeOf(parseMouseCursor(c.attrString("mouseCursor")));
  // Negative intervals throttle like 0 (one event per millisecond at most).
  s.dragIntervalMs = clampedInt(double(c.attrInt("dragInterval", 0)), 0, kMaxIntervalMs);
  s.hoverIntervalMs = clampedInt(double(c.attrInt("hoverInterval", 0)), 0, kMaxIntervalMs);
  return s;
}

}  // namespace dorvo
