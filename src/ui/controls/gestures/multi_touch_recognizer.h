#pragma once
// MultiTouchGestureRecognizer: several fingers down together. Each finger that goes down counts
// one; when the count reaches the number of touches the callback hears true and counting starts
// again. Any finger lifted or cancelled makes it hear false and resets the count.
#include <functional>

namespace dorvo {

class MultiTouchGestureRecognizer {
 public:
  MultiTouchGestureRecognizer(int touches, std::function<void(bool)> callback)
      : touches_(touches), callback_(std::move(callback)) {}
  void setTouches(int touches) { touches_ = touches; }

  void pointerDown() {
    if (++count_ < touches_) return;
    count_ = 0;
    callback_(true);
  }
  void pointerUp() {
    count_ = 0;
    callback_(false);
  }

 private:
  int touches_;
  std::function<void(bool)> callback_;
  int count_ = 0;
};

}  // namespace dorvo
