#pragma once
// ExpansionMotion: how far a part is opened, from 0 (closed) to 1 (open), moving between them
// over a duration with an ease-in-out curve. Each step calls back (to lay the part out again and
// turn its chevron).
#include <QVariantAnimation>
#include <functional>
#include <memory>

namespace dorvo {

class ExpansionMotion {
 public:
  explicit ExpansionMotion(int durationMs) : durationMs_(durationMs) {}
  void onStep(std::function<void(double)> step) { step_ = std::move(step); }

  // Opens or closes: at once (the first time, or without animation) or over the duration.
  void setOpen(bool open, bool animate);
  bool isOpen() const { return open_; }
  double value() const { return value_; }
  bool isMoving() const { return animation_ && animation_->state() == QAbstractAnimation::Running; }

 private:
  void set(double value);

  int durationMs_;
  bool open_ = false;
  double value_ = 0;
  std::unique_ptr<QVariantAnimation> animation_;
  std::function<void(double)> step_;
};

}  // namespace dorvo
