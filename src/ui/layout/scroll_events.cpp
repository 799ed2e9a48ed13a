/*
 * Turns a scroll notification into a JSON object string with short keys plus fields for its kind,
 * and throttles notifications separately for each kind.
 */
#include "ui/layout/scroll_events.h"

#include "core/json/json_writer.h"

namespace dorvo {
namespace {

const char* kindName(ScrollNotificationKind k) {
  switch (k) {
    case ScrollNotificationKind::Start: return "start";
    case ScrollNotificationKind::Update: return "update";
    case ScrollNotificationKind::End: return "end";
    case ScrollNotificationKind::User: return "user";
    case ScrollNotificationKind::Over: return "over";
  }
  // Reached only for a value outside the enum.
  return "update";
}

const char* directionName(ScrollDirection d) {
  switch (d) {
    case ScrollDirection::Forward: return "forward";
    case ScrollDirection::Reverse: return "reverse";
    case ScrollDirection::Idle: break;
  }
  return "idle";
}

}  // namespace

std::string scrollEventData(const ScrollNotification& n) {
  JsonWriter w;
  w.beginObject().field("t", kindName(n.kind));
  w.key("p").number(n.offset);
  w.key("minse").number(n.minExtent);
  w.key("maxse").number(n.maxExtent);
  w.key("vd").number(n.viewportExtent);
  switch (n.kind) {
    case ScrollNotificationKind::Update:
      w.key("sd");
      n.delta ? w.number(*n.delta) : w.null();
      break;
    case ScrollNotificationKind::User: w.field("dir", directionName(n.direction)); break;
    case ScrollNotificationKind::Over:
      w.key("os").number(n.overscroll);
      w.key("v").number(n.velocity);
      break;
    default: break;
  }
  return w.endObject().take();
}

bool ScrollThrottle::admit(ScrollNotificationKind kind, int64_t nowMs) {
  // One slot per kind, indexed by the enum's value; the five slots match the five kinds.
  auto& last = last_[size_t(kind)];
  // The first event of a kind always passes; later ones need strictly more than the interval since
  // the last admitted one, and dropped ones do not reset it. With interval 10 and one sent at 100,
  // 110 is dropped and 111 admitted.
  if (last && nowMs - *last <= intervalMs_) return false;
  last = nowMs;
  return true;
}

}  // namespace dorvo
