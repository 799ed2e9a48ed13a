/*
 * Maps cursor names received as text to MouseCursor values through a fixed name table. It returns
 * the caller's fallback when the text is absent or matches no entry.
 */
#include "core/decode/mouse_cursor.h"

#include "core/decode/enum_names.h"

namespace dorvo {
namespace {

using M = MouseCursor;
// Defer has no entry, so it can only come out of parseMouseCursor as the fallback. Names must
// match in letter case, so "Click" finds nothing.
constexpr EnumName<MouseCursor> kCursors[] = {
    {"alias", M::Alias},
    {"allScroll", M::AllScroll},
    {"basic", M::Basic},
    {"cell", M::Cell},
    {"click", M::Click},
    {"contextMenu", M::ContextMenu},
    {"copy", M::Copy},
    {"disappearing", M::Disappearing},
    {"forbidden", M::Forbidden},
    {"grab", M::Grab},
    {"grabbing", M::Grabbing},
    {"help", M::Help},
    {"move", M::Move},
    {"noDrop", M::NoDrop},
    {"none", M::None},
    {"precise", M::Precise},
    {"progress", M::Progress},
    {"resizeColumn", M::ResizeColumn},
    {"resizeDown", M::ResizeDown},
    {"resizeDownLeft", M::ResizeDownLeft},
    {"resizeDownRight", M::ResizeDownRight},
    {"resizeLeft", M::ResizeLeft},
    {"resizeLeftRight", M::ResizeLeftRight},
    {"resizeRight", M::ResizeRight},
    {"resizeRow", M::ResizeRow},
    {"resizeUp", M::ResizeUp},
    {"resizeUpDown", M::ResizeUpDown},
    {"resizeUpLeft", M::ResizeUpLeft},
    {"resizeUpLeftDownRight", M::ResizeUpLeftDownRight},
    {"resizeUpRight", M::ResizeUpRight},
    {"resizeUpRightDownLeft", M::ResizeUpRightDownLeft},
    {"text", M::Text},
    {"verticalText", M::VerticalText},
    {"wait", M::Wait},
    {"zoomIn", M::ZoomIn},
    {"zoomOut", M::ZoomOut},
};

}  // namespace

MouseCursor parseMouseCursor(std::optional<std::string_view> text, MouseCursor fallback) {
  if (!text) return fallback;
  // For "zoomIn" this returns ZoomIn. For "zoomin" or "" the lookup finds nothing, and the
  // fallback (Defer by default) is returned.
  return enumFromExactName<MouseCursor>(*text, kCursors).value_or(fallback);
}

}  // namespace dorvo
