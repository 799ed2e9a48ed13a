/*
 * Debounces over a replaceable timer source: ChangeDebouncer keeps one pending step and hands it
 * to a one-shot timer from TimerSource::current, which is Qt's unless another source was
 * installed.
 */
#include "ui/controls/toggles/change_debouncer.h"

#include <QTimer>

namespace dorvo {
namespace {

class QtOneShotTimer : public OneShotTimer {
 public:
  QtOneShotTimer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // The callback is moved out before it runs, so it fires at most once and may start the timer
      // again without being cleared afterwards.
      if (auto fire = std::move(fire_)) fire();
    });
  }
  void start(int ms, std::function<void()> fire) override {
    fire_ = std::move(fire);
    timer_.start(ms);
  }
  void stop() override {
    timer_.stop();
    fire_ = nullptr;
  }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> fire_;
};

class QtTimerSource : public TimerSource {
 public:
  std::unique_ptr<OneShotTimer> makeTimer() override { return std::make_unique<QtOneShotTimer>(); }
};

TimerSource* installed = nullptr;

}  // namespace

TimerSource& TimerSource::current() {
  static QtTimerSource qt;
  return installed ? *installed : qt;
}

void TimerSource::install(TimerSource* source) { installed = source; }

void ChangeDebouncer::run(std::function<void()> step) {
  step_ = std::move(step);
  // Restarting the timer pushes the deadline back, so steps sent 3 ms apart keep waiting until 10
  // ms pass without a new one.
  timer_->start(kIntervalMs, [this] {
    if (auto step = std::move(step_)) step();
  });
}

void ChangeDebouncer::flush() {
  if (!timer_->isActive()) return;
  timer_->stop();
  if (auto step = std::move(step_)) step();
}

void ChangeDebouncer::cancel() {
  timer_->stop();
  step_ = nullptr;
}

}  // namespace dorvo
