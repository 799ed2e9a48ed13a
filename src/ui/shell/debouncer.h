#pragma once
// Debouncer: runs an action once a burst of calls has been quiet for its interval.
#include <QTimer>
#include <functional>

namespace dorvo {

class Debouncer {
 public:
  explicit Debouncer(int milliseconds) {
    timer_.setSingleShot(true);
    timer_.setInterval(milliseconds);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (action_) action_();
    });
  }
  // Cancels a pending action and schedules this one.
  void run(std::function<void()> action) {
    action_ = std::move(action);
    timer_.start();
  }
  void dispose() { timer_.stop(); }
  bool isPending() const { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> action_;
};

}  // namespace dorvo
