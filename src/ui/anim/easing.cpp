/*
 * Builds the Qt easing for a named curve, using the curve's own function unless it is linear.
 */
#include "ui/anim/easing.h"

namespace dorvo {

QEasingCurve easingFor(Curve curve) {
  if (curve == Curve::Linear) return QEasingCurve(QEasingCurve::Linear);
  QEasingCurve easing;
  easing.setCustomType(curveFunction(curve));
  return easing;
}

}  // namespace dorvo
