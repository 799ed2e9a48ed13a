#pragma once
// ChangeDebouncer: the sliders' debounced send — each movement replaces the pending step, which
// runs once movements have been quiet for the interval. Its clock is a seam: by default Qt's
// one-shot timers, in tests a clock they advance by hand (no waiting, no timing assertions).
#include <functional>
#include <memory>

namespace dorvo {

// One pending one-shot callback at a time.
class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  // Replaces any pending callback with `fire`, due `ms` from now.
  virtual void start(int ms, std::function<void()> fire) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

// Makes the timers of the debouncers created while it is installed.
class TimerSource {
 public:
  virtual ~TimerSource() = default;
  virtual std::unique_ptr<OneShotTimer> makeTimer() = 0;

  // The source in use: the installed one, else Qt's timers.
  static TimerSource& current();
  // Installs `source` (null: Qt's timers again). Tests install a fake clock.
  static void install(TimerSource* source);
};

class ChangeDebouncer {
 public:
  static constexpr int kIntervalMs = 10;

  ChangeDebouncer() : timer_(TimerSource::current().makeTimer()) {}
  // Cancels the pending step and schedules `step`.
  void run(std::function<void()> step);
  // Runs the pending step now, if there is one (a slider that goes away still sends its value).
  void flush();
  void cancel();
  bool isPending() const { return timer_->isActive(); }

 private:
  std::unique_ptr<OneShotTimer> timer_;
  std::function<void()> step_;
};

}  // namespace dorvo
