#pragma once
// ResizeThrottle: when a canvas reports its size. The first size is sent at once; a different
// size is sent when more than the interval has passed since the last send; a size held back
// inside the interval is due when the interval ends, so the last size is always reported.
#include <cstdint>
#include <optional>

namespace dorvo {

struct CanvasSize {
  double width = 0, height = 0;
  friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

class ResizeThrottle {
 public:
  explicit ResizeThrottle(int64_t createdAtMs = 0) : lastSentAt_(createdAtMs) {}

  // Offers the size seen at `nowMs`. True: send it now (it is recorded as sent). False: nothing
  // to send now; `dueAt()` says when to offer the latest size again, if a send is pending.
  bool offer(CanvasSize size, int64_t nowMs, int64_t intervalMs);
  std::optional<int64_t> dueAt() const { return dueAt_; }
  std::optional<CanvasSize> lastSent() const { return lastSent_; }

 private:
  int64_t lastSentAt_;
  std::optional<CanvasSize> lastSent_;
  std::optional<int64_t> dueAt_;
};

}  // namespace dorvo
