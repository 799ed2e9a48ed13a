#pragma once
// Where a scaffold puts its floating button: one of the named positions (a horizontal place —
// start, centre or end — and a vertical one — floating above the bottom, docked on the bottom
// bar's top edge, contained in the bar, or on the app bar's bottom edge), or a custom offset of
// the button's top-left corner from the scaffold's bottom-right corner.
#include <QRectF>
#include <optional>

#include "core/decode/geometry.h"
#include "core/model/control.h"

namespace dorvo {

struct FabLocation {
  enum class Across { Start, Center, End };
  enum class Along { Float, Docked, Contained, Top };
  Across across = Across::End;
  Along along = Along::Float;
  bool mini = false;              // lined up as a small button would be
  std::optional<Offset> custom;   // the custom position (then the others are unused)
  friend bool operator==(const FabLocation&, const FabLocation&) = default;
};

// "floatingActionButtonLocation": an offset ({"x", "y"} or [x, y]), else a name (any letter
// case), else end-float.
FabLocation parseFabLocation(const Control& control);

// The scaffold's regions the button is placed against.
struct FabFrame {
  QSizeF scaffold;
  double bodyTop = 0;                      // the app bar's bottom edge (0 without one)
  std::optional<QRectF> bottomBar;         // the bottom bar's rectangle, when there is one
  bool rightToLeft = false;
};

// The button's rectangle for a button of `size`.
QRectF fabRect(const FabLocation& location, QSizeF size, const FabFrame& frame);

// Whether the button at this location cuts into the bottom bar (a notch is made for it).
inline bool isDocked(const FabLocation& location) {
  return !location.custom && location.along == FabLocation::Along::Docked;
}

}  // namespace dorvo
