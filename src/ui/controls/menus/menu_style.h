#pragma once
// The surface of a menu or a menu bar: the Material 3 menu colours, elevation and corners, with a
// menu style's values (a bar's "style", a sub-menu's "menuStyle") for its resting state on top.
// A menu style has the keys of a button style (colours, "elevation", "padding", "side", "shape"),
// each per state, plus "alignment" and "mouse_cursor"; it is decoded the same way.
#include <QColor>

namespace dorvo {

class Element;

struct MenuSurface {
  QColor color, shadow;
  double elevation = 3, radius = 4;
};

// Throws DecodeError for a style that is not a JSON object, or whose values do not decode.
MenuSurface menuSurfaceOf(const Element& element, const char* styleProperty);

}  // namespace dorvo
