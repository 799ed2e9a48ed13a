#pragma once
// What a scrolling viewport reports while it moves, the "onScroll" event data built from it,
// and the per-kind throttle that bounds the event rate.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dorvo {

// start, update, end, user (direction change), over (scroll past an edge).
enum class ScrollNotificationKind { Start, Update, End, User, Over };
enum class ScrollDirection { Idle, Forward, Reverse };

struct ScrollNotification {
  ScrollNotificationKind kind = ScrollNotificationKind::Update;
  double offset = 0, minExtent = 0, maxExtent = 0, viewportExtent = 0;
  std::optional<double> delta;                        // update
  ScrollDirection direction = ScrollDirection::Idle;  // user
  double overscroll = 0, velocity = 0;                // over
};

// The event data: {"t", "p", "minse", "maxse", "vd"} plus "sd" (update), "dir" (user) or
// "os" and "v" (over).
std::string scrollEventData(const ScrollNotification& n);

// Drops a notification when one of the same kind was sent at most `intervalMs` before.
class ScrollThrottle {
 public:
  void setInterval(int64_t ms) { intervalMs_ = ms; }
  int64_t interval() const { return intervalMs_; }
  // True when an event for `kind` may be sent at `nowMs` (and records it as sent).
  bool admit(ScrollNotificationKind kind, int64_t nowMs);

 private:
  int64_t intervalMs_ = 10;
  std::array<std::optional<int64_t>, 5> last_{};
};

}  // namespace dorvo
