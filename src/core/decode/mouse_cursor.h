#pragma once
// Mouse cursors by their system names. Letter case matters here ("click", not "Click").
#include <optional>
#include <string_view>

namespace dorvo {

enum class MouseCursor {
  Defer,  // whatever the element below shows
  Alias,
  AllScroll,
  Basic,
  Cell,
  Click,
  ContextMenu,
  Copy,
  Disappearing,
  Forbidden,
  Grab,
  Grabbing,
  Help,
  Move,
  NoDrop,
  None,
  Precise,
  Progress,
  ResizeColumn,
  ResizeDown,
  ResizeDownLeft,
  ResizeDownRight,
  ResizeLeft,
  ResizeLeftRight,
  ResizeRight,
  ResizeRow,
  ResizeUp,
  ResizeUpDown,
  ResizeUpLeft,
  ResizeUpLeftDownRight,
  ResizeUpRight,
  ResizeUpRightDownLeft,
  Text,
  VerticalText,
  Wait,
  ZoomIn,
  ZoomOut,
};

// The cursor of exactly that name; absent or unknown names give the fallback.
MouseCursor parseMouseCursor(std::optional<std::string_view> text, MouseCursor fallback = MouseCursor::Defer);

}  // namespace dorvo
