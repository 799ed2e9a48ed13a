#pragma once
// The easing curve of an animation curve named by the server.
#include <QEasingCurve>

#include "core/decode/curves.h"

namespace dorvo {

QEasingCurve easingFor(Curve curve);

}  // namespace dorvo
