#pragma once
// The system cursor shown for a named mouse cursor.
#include <Qt>
#include <optional>

#include "core/decode/mouse_cursor.h"

namespace dorvo {

// The shape of `cursor`; none for Defer (the cursor of what lies below is kept).
std::optional<Qt::CursorShape> cursorShapeOf(MouseCursor cursor);

}  // namespace dorvo
