#include "core/drawing/resize_throttle.h"

#include <algorithm>

namespace dorvo {

bool ResizeThrottle::offer(CanvasSize size, int64_t nowMs, int64_t intervalMs) {
  intervalMs = std::max<int64_t>(intervalMs, 0);
  if (lastSent_ && *lastSent_ == size) {
    dueAt_.reset();
    return false;
  }
  if (lastSent_ && nowMs - lastSentAt_ <= intervalMs) {
    // Inside the interval: held back until it has passed ("more than" the interval).
    dueAt_ = lastSentAt_ + intervalMs + 1;
    return false;
  }
  lastSent_ = size;
  lastSentAt_ = nowMs;
  dueAt_.reset();
  return true;
}

}  // namespace dorvo
