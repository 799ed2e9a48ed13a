/*
 * Decodes "floatingActionButtonLocation" and turns it into the button's rectangle in the scaffold.
 * A named position splits into a place across (start, centre or end, with start and end swapped
 * for right-to-left) and a place along (float, top, docked or contained). The mini positions line
 * up the button as if it were 56 wide. An offset instead places the button's corner measured back
 * from the scaffold's bottom-right corner.
 */
#include "ui/controls/navigation/fab_location.h"

#include <array>

#include "core/decode/enum_names.h"
#include "core/decode/transform.h"

namespace dorvo {
namespace {

using Across = FabLocation::Across;
using Along = FabLocation::Along;

// A constexpr builder, so the name table can be built from these calls.
constexpr FabLocation at(Across across, Along along, bool mini = false) {
  FabLocation l;
  l.across = across;
  l.along = along;
  l.mini = mini;
  return l;
}

// The named positions (there is no small end-docked one).
const std::array<EnumName<FabLocation>, 18> kNames = {{
    {"centerDocked", at(Across::Center, Along::Docked)},
    {"centerFloat", at(Across::Center, Along::Float)},
    {"centerTop", at(Across::Center, Along::Top)},
    {"endContained", at(Across::End, Along::Contained)},
    {"endDocked", at(Across::End, Along::Docked)},
    {"endFloat", at(Across::End, Along::Float)},
    {"endTop", at(Across::End, Along::Top)},
    {"miniCenterDocked", at(Across::Center, Along::Docked, true)},
    {"miniCenterFloat", at(Across::Center, Along::Float, true)},
    {"miniCenterTop", at(Across::Center, Along::Top, true)},
    {"miniEndFloat", at(Across::End, Along::Float, true)},
    {"miniEndTop", at(Across::End, Along::Top, true)},
    {"miniStartDocked", at(Across::Start, Along::Docked, true)},
    {"miniStartFloat", at(Across::Start, Along::Float, true)},
    {"miniStartTop", at(Across::Start, Along::Top, true)},
    {"startDocked", at(Across::Start, Along::Docked)},
    {"startFloat", at(Across::Start, Along::Float)},
    {"startTop", at(Across::Start, Along::Top)},
}};

constexpr double kMargin = 16;       // from the scaffold's edges
constexpr double kRegularSize = 56;  // the small positions line a button up as if it were this wide

double placeAcross(const FabLocation& l, double width, double scaffoldWidth, bool rtl) {
  // A small button sits where the centre of a regular one would.
  const double inset = l.mini ? kMargin + (kRegularSize - width) / 2 : kMargin;
  Across across = l.across;
  // Only start and end swap for right-to-left; the centre stays.
  if (rtl && across != Across::Center) across = across == Across::Start ? Across::End : Across::Start;
  switch (across) {
    case Across::Start: return inset;
    case Across::Center: return (scaffoldWidth - width) / 2;
    case Across::End: return scaffoldWidth - inset - width;
  }
  return 0;
}

double placeAlong(const FabLocation& l, double height, const FabFrame& f) {
  // The bottom is the bar's top when there is a bar, else the scaffold's bottom.
  const double bottom = f.bottomBar ? f.bottomBar->top() : f.scaffold.height();
  switch (l.along) {
    case Along::Float: return bottom - kMargin - height;
    // The button straddles the top edge of the body.
    case Along::Top: return f.bodyTop - height / 2;
    case Along::Docked:
      // Centred on the bar's top edge; without a bar it floats.
      return f.bottomBar ? bottom - height / 2 : bottom - kMargin - height;
    case Along::Contained:
      // Centred in the bar; for example, a bar at 720 that is 80 high puts a 56-high button at
      // 732. Without a bar it floats.
      return f.bottomBar ? f.bottomBar->top() + (f.bottomBar->height() - height) / 2 : bottom - kMargin - height;
  }
  return 0;
}

}  // namespace

FabLocation parseFabLocation(const Control& control) {
  const auto text = control.attrString("floatingActionButtonLocation");
  // An absent attribute gives the default location.
  if (!text) return {};
  try {
    // A value that is not an offset throws and is looked up as a name; an unknown name gives the
    // default location.
    if (auto offset = parseOffset(control, "floatingActionButtonLocation")) {
      FabLocation custom;
      custom.custom = *offset;
      return custom;
    }
  } catch (const std::exception&) {
    // Not an offset: a name.
  }
  return enumFromName<FabLocation>(std::string_view(*text), kNames, FabLocation{});
}

QRectF fabRect(const FabLocation& location, QSizeF size, const FabFrame& frame) {
  // The offset is the distance from the right and bottom edges to the button's top-left corner;
  // for example, a 400 by 800 scaffold with offset (72, 100) puts that corner at (328, 700).
  if (location.custom)
    return {QPointF(frame.scaffold.width() - location.custom->x, frame.scaffold.height() - location.custom->y), size};
  return {QPointF(placeAcross(location, size.width(), frame.scaffold.width(), frame.rightToLeft),
                  placeAlong(location, size.height(), frame)),
          size};
}

}  // namespace dorvo
