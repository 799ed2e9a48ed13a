/*
 * Maps each named mouse cursor to the Qt cursor shape shown for it. Several names share one shape,
 * and Defer maps to no shape at all.
 */
#include "ui/controls/gestures/cursor_shape.h"

namespace dorvo {

// Qt has no cursor of its own for a few names; the nearest one stands in.
std::optional<Qt::CursorShape> cursorShapeOf(MouseCursor cursor) {
  // Names Qt has no shape for fall back to a near one: context menu and disappearing show the
  // arrow, vertical text the I-beam, and zoom in and out the cross.
  switch (cursor) {
    case MouseCursor::Defer: return std::nullopt;
    case MouseCursor::Alias: return Qt::DragLinkCursor;
    case MouseCursor::AllScroll: return Qt::SizeAllCursor;
    case MouseCursor::Basic: return Qt::ArrowCursor;
    case MouseCursor::Cell: return Qt::CrossCursor;
    case MouseCursor::Click: return Qt::PointingHandCursor;
    case MouseCursor::ContextMenu: return Qt::ArrowCursor;
    case MouseCursor::Copy: return Qt::DragCopyCursor;
    case MouseCursor::Disappearing: return Qt::ArrowCursor;
    case MouseCursor::Forbidden: return Qt::ForbiddenCursor;
    case MouseCursor::Grab: return Qt::OpenHandCursor;
    case MouseCursor::Grabbing: return Qt::ClosedHandCursor;
    case MouseCursor::Help: return Qt::WhatsThisCursor;
    case MouseCursor::Move: return Qt::SizeAllCursor;
    case MouseCursor::NoDrop: return Qt::ForbiddenCursor;
    case MouseCursor::None: return Qt::BlankCursor;
    case MouseCursor::Precise: return Qt::CrossCursor;
    case MouseCursor::Progress: return Qt::BusyCursor;
    case MouseCursor::ResizeColumn: return Qt::SplitHCursor;
    // Resize directions map by axis: up, down and up-down all give the vertical double arrow. The
    // diagonals are split by the pair of corners they join, so down-left and up-right share one
    // shape.
    case MouseCursor::ResizeDown:
    case MouseCursor::ResizeUp:
    case MouseCursor::ResizeUpDown: return Qt::SizeVerCursor;
    case MouseCursor::ResizeLeft:
    case MouseCursor::ResizeRight:
    case MouseCursor::ResizeLeftRight: return Qt::SizeHorCursor;
    case MouseCursor::ResizeDownLeft:
    case MouseCursor::ResizeUpRight:
    case MouseCursor::ResizeUpRightDownLeft: return Qt::SizeBDiagCursor;
    case MouseCursor::ResizeDownRight:
    case MouseCursor::ResizeUpLeft:
    case MouseCursor::ResizeUpLeftDownRight: return Qt::SizeFDiagCursor;
    case MouseCursor::ResizeRow: return Qt::SplitVCursor;
    case MouseCursor::Text: return Qt::IBeamCursor;
    case MouseCursor::VerticalText: return Qt::IBeamCursor;
    case MouseCursor::Wait: return Qt::WaitCursor;
    case MouseCursor::ZoomIn:
    case MouseCursor::ZoomOut: return Qt::CrossCursor;
  }
  // Reached for any value that no case matches; the caller then gets the same result as for Defer.
  return std::nullopt;
}

}  // namespace dorvo
