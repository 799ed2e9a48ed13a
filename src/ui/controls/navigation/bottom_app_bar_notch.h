#pragma once
// The outline of a bottom app bar as an SVG path: its rectangle, with a notch cut into the top
// edge around a floating button that sits on it — a circle around the button ("circular"), or
// a shape after the button ("auto": a circle for a round button, a stadium for a wider one),
// `margin` away from it.
#include <QRectF>
#include <QString>
#include <optional>

namespace dorvo {

enum class NotchShape { None, Circular, Auto };

// `fab` is the button's rectangle in the bar's coordinates (none: no button on the bar).
QString bottomAppBarOutline(QSizeF bar, std::optional<QRectF> fab, NotchShape shape, double margin);

}  // namespace dorvo
