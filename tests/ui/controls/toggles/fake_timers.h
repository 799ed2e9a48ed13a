#pragma once
// A hand-driven clock for the sliders' debouncers: timers fire only when a test advances time.
#include <algorithm>
#include <memory>
#include <vector>

#include "ui/controls/toggles/change_debouncer.h"

namespace dorvo::uitest {

class FakeTimers : public TimerSource {
 public:
  FakeTimers() { TimerSource::install(this); }
  ~FakeTimers() override { TimerSource::install(nullptr); }

  std::unique_ptr<OneShotTimer> makeTimer() override { return std::make_unique<Timer>(*this); }

  // Moves the clock on by `ms`, firing every timer that falls due, in order.
  void advance(int ms) {
    const long target = now + ms;
    for (;;) {
      Timer* next = nullptr;
      for (Timer* t : timers)
        if (t->fire && t->due <= target && (!next || t->due < next->due)) next = t;
      if (!next) break;
      now = next->due;
      auto fire = std::move(next->fire);
      next->fire = nullptr;
      fire();
    }
    now = target;
  }
  int pending() const {
    return int(std::count_if(timers.begin(), timers.end(), [](const Timer* t) { return bool(t->fire); }));
  }

  long now = 0;

 private:
  struct Timer : OneShotTimer {
    explicit Timer(FakeTimers& owner) : owner(owner) { owner.timers.push_back(this); }
    ~Timer() override { std::erase(owner.timers, this); }
    void start(int ms, std::function<void()> f) override {
      due = owner.now + ms;
      fire = std::move(f);
    }
    void stop() override { fire = nullptr; }
    bool isActive() const override { return bool(fire); }
    FakeTimers& owner;
    long due = 0;
    std::function<void()> fire;
  };
  std::vector<Timer*> timers;
};

}  // namespace dorvo::uitest
