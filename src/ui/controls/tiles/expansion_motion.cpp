/*
 * Moves an opened fraction between 0 and 1 and reports each value through the step callback.
 * Without animation, or with a non-positive duration, it jumps and stops any running animation.
 * Otherwise a single lazily created QVariantAnimation runs from the current value, so a reversal
 * mid-way starts from where it is.
 */
#include "ui/controls/tiles/expansion_motion.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

namespace dorvo {

void ExpansionMotion::set(double value) {
  value_ = value;
  if (step_) step_(value);
}

void ExpansionMotion::setOpen(bool open, bool animate) {
  const double target = open ? 1.0 : 0.0;
  open_ = open;
  if (!animate || durationMs_ <= 0) {
    if (animation_) animation_->stop();
    if (value_ != target) set(target);
    return;
  }
  if (value_ == target && !isMoving()) return;
  if (!animation_) {
    animation_ = std::make_unique<QVariantAnimation>();
    animation_->setEasingCurve(QEasingCurve::InOutCubic);
    QObject::connect(animation_.get(), &QVariantAnimation::valueChanged, animation_.get(),
                     [this](const QVariant& v) { set(v.toDouble()); });
  }
  animation_->stop();
  animation_->setStartValue(value_);
  animation_->setEndValue(target);
  // A part halfway there takes half the time.
  animation_->setDuration(std::max(1, int(durationMs_ * std::abs(target - value_))));
  animation_->start();
}

}  // namespace dorvo
