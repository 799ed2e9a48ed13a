/*
 * A swipe-to-dismiss control. A GestureArea holds the content and reports drags. offset_ follows
 * the drag along one axis. On release, the content either springs back or moves out, animated
 * through move_. Moving out either collapses at once or waits in pending_ for the server's
 * "confirm_dismiss" method call, which answer handles. collapse animates size_ from 1 to 0 with
 * resize_ and then sets dismissed_. Every change of offset or size goes through showLayout, which
 * passes DismissibleParams to the DismissibleLayout.
 */
#include "ui/controls/dragdrop/dismissible_control.h"

#include <QEasingCurve>
#include <QQmlEngine>
#include <algorithm>
#include <cmath>

#include "core/control_backend.h"
#include "core/json/json_writer.h"
#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/controls/dragdrop/dismissible_layout.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

std::optional<std::string> argument(const StringPairs& arguments, std::string_view name) {
  // The first pair with that key wins; a missing key gives nullopt.
  for (const auto& [key, value] : arguments)
    if (key == name) return value;
  return std::nullopt;
}

// The secondary background's slot, by its name on the wire or in the kit's spelling.
const Control* secondaryBackgroundOf(const AppState& state, const Control& c) {
  const Control* child = namedChild(state, c, "secondaryBackground");
  return child ? child : namedChild(state, c, "secondary_background");
}

int durationOf(const Control& c, const char* name, int fallback) {
  const auto ms = c.attrDouble(name);
  // A missing or non-finite value uses the fallback; others are clamped to 0..600000 ms, so 1e9
  // becomes 600000.
  return ms && std::isfinite(*ms) ? int(std::clamp(*ms, 0.0, 600000.0)) : fallback;
}

// An animation from `from` to `to` over `ms`, calling `step` on each value and `done` at the end.
void run(std::unique_ptr<QVariantAnimation>& animation, double from, double to, int ms,
         std::function<void(double)> step, std::function<void()> done) {
  // The previous animation is stopped and then destroyed by the assignment, taking its connections
  // with it, so only one run drives a value at a time.
  if (animation) animation->stop();
  animation = std::make_unique<QVariantAnimation>();
  // With no duration, the end value and `done` are applied at once, before run returns.
  if (ms <= 0) {
    step(to);
    if (done) done();
    return;
  }
  animation->setStartValue(from);
  animation->setEndValue(to);
  animation->setDuration(ms);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  // The animation is the connection context, so the handlers go away with it.
  QObject::connect(animation.get(), &QVariantAnimation::valueChanged, animation.get(),
                   [step](const QVariant& v) { step(v.toDouble()); });
  if (done) QObject::connect(animation.get(), &QVariantAnimation::finished, animation.get(), done);
  animation->start();
}

}  // namespace

void DismissibleControl::mount(Element& element) {
  area_ = new GestureArea;
  // C++ ownership keeps the QML engine from deleting the area.
  QQmlEngine::setObjectOwnership(area_, QQmlEngine::CppOwnership);
  element.host()->setContent(area_);
  // The content lives inside the area, which takes a swipe even from a control that took the press.
  element.host()->setChildContainer(area_, /*scrolls=*/false);
  area_->setDragObserver(element.guard([this, e = &element](GestureArea::DragPhase phase, QPointF scene, QPointF v) {
    onDrag(*e, phase, scene, v);
  }));
}

std::vector<std::string> DismissibleControl::childIds(const Element& element, const AppState& state) const {
  const Control& c = element.control();
  std::vector<std::string> ids;
  // Order: background, secondary background, content; slots that are absent are skipped.
  for (const Control* child : {namedChild(state, c, "background"), secondaryBackgroundOf(state, c),
                               namedChild(state, c, "content")})
    if (child) ids.push_back(child->id);
  return ids;
}

std::unique_ptr<LayoutStrategy> DismissibleControl::createLayout(Element&) {
  auto layout = std::make_unique<DismissibleLayout>();
  layout_ = layout.get();
  return layout;
}

void DismissibleControl::update(Element& element, const UpdateReason& reason) {
  // Only mounting, a change or a change of the disabled state re-reads the control.
  if (reason.kind != UpdateReason::Kind::Mounted && reason.kind != UpdateReason::Kind::Changed &&
      !(reason.facts & kDisabledFact))
    return;
  const Control& c = element.control();
  const AppState& state = element.services().state();
  // A dismissible needs a content; without one, update throws ControlError.
  if (!namedChild(state, c, "content")) throw ControlError("Dismissible does not have a content.");
  allowed_ = parseDismissDirection(c, "dismissDirection");
  thresholds_ = DismissThresholds::parse(c, "dismissThresholds");
  hasBackground_ = namedChild(state, c, "background") != nullptr;
  hasSecondary_ = secondaryBackgroundOf(state, c) != nullptr;
  GestureSubscriptions subscriptions;
  // When disabled or with DismissDirection::None, the subscriptions stay empty, so no drags
  // arrive.
  if (!element.isDisabled() && allowed_ != DismissDirection::None) {
    if (isVertical(allowed_)) subscriptions.vertical.start = true;
    else subscriptions.horizontal.start = true;
  }
  // The area is only touched when the subscriptions differ.
  if (subscriptions != area_->subscriptions()) area_->setSubscriptions(subscriptions);
  // The server answers a confirmation through a method call to this control.
  auto resolve = element.guard([this, e = &element](bool confirmed) { answer(*e, confirmed); });
  element.services().backend().subscribeMethods(
      element.id(), [resolve](const std::string& method, const StringPairs& arguments, MethodCompletion done) {
        // Exactly "true" confirms; anything else, or nothing, refuses.
        if (method == "confirm_dismiss") resolve(argument(arguments, "dismiss") == "true");
        // Every method call is completed, including ones other than "confirm_dismiss".
        done(std::nullopt, std::nullopt);
      });
  showLayout(element);
}

void DismissibleControl::showLayout(Element& element) {
  if (!layout_) return;
  DismissibleParams p;
  p.hasBackground = hasBackground_;
  p.hasSecondary = hasSecondary_;
  p.vertical = isVertical(allowed_);
  p.offset = offset_;
  const double drift = element.control().attrDouble("crossAxisEndOffset").value_or(0);
  // Unlike in setOffset, this progress is not capped at 1.
  const double progress = extent() > 0 ? std::abs(offset_) / extent() : 0;
  const QSizeF content = layout_->contentSize();
  // The cross-axis drift is "crossAxisEndOffset" × progress × the content's cross size. For
  // example, 0.5 × 0.4 × 80 px height gives 16 px. A non-finite value gives 0.
  p.crossOffset = std::isfinite(drift) ? drift * progress * (p.vertical ? content.width() : content.height()) : 0;
  // The background belongs to swipes right or down (start to end); the secondary one to the others.
  const SwipeDirection swipe = swipeOf(element, offset_);
  // At offset 0 in left-to-right text, swipeOf gives StartToEnd, so the primary background shows.
  p.showSecondary = hasSecondary_ && (swipe == SwipeDirection::EndToStart || swipe == SwipeDirection::Up);
  p.size = size_;
  // Layout is only requested when setParams reports a change.
  if (layout_->setParams(p)) element.host()->markNeedsLayout();
}

double DismissibleControl::extent() const {
  if (!layout_) return 0;
  const QSizeF s = layout_->contentSize();
  // The length of the content along the swipe axis, or 0 without a layout.
  return isVertical(allowed_) ? s.height() : s.width();
}

SwipeDirection DismissibleControl::swipeOf(const Element& element, double offset) const {
  // Offset 0 counts as Down vertically.
  if (isVertical(allowed_)) return offset < 0 ? SwipeDirection::Up : SwipeDirection::Down;
  // Towards the end side is to the right in left-to-right text.
  const bool towardsEnd = element.rightToLeft() ? offset < 0 : offset >= 0;
  return towardsEnd ? SwipeDirection::StartToEnd : SwipeDirection::EndToStart;
}

// Each step moves the content and says how far the swipe has gone.
void DismissibleControl::setOffset(Element& element, double offset) {
  offset_ = offset;
  showLayout(element);
  const SwipeDirection swipe = swipeOf(element, offset);
  // For example, extent 300 and offset 150 give progress 0.5, which is past a 0.4 threshold.
  const double progress = extent() > 0 ? std::min(1.0, std::abs(offset) / extent()) : 0;
  const bool previous = reached_;
  reached_ = progress > thresholds_.of(swipe);
  // Progress is always tracked; it is only reported with "onUpdate".
  if (!element.control().attrBool("onUpdate", false)) return;
  JsonWriter w;
  w.beginObject().field("direction", swipeName(swipe)).key("progress").number(progress);
  w.key("reached").boolean(reached_).key("previous_reached").boolean(previous);
  element.emit("update", w.endObject().take());
}

void DismissibleControl::onDrag(Element& element, GestureArea::DragPhase phase, QPointF scene, QPointF velocity) {
  // Drags are ignored while awaiting confirmation, after dismissal, and once collapse has shrunk
  // size_ below 1.
  if (pending_ || dismissed_ || size_ < 1) return;
  const bool vertical = isVertical(allowed_);
  switch (phase) {
    case GestureArea::DragPhase::Start:
      // A running move stops, so the drag continues from where the content is.
      if (move_) move_->stop();
      dragStart_ = scene;
      dragStartOffset_ = offset_;
      return;
    case GestureArea::DragPhase::Update: {
      const QPointF d = scene - dragStart_;
      double next = dragStartOffset_ + (vertical ? d.y() : d.x());
      // Only the allowed directions move it.
      if (next != 0 && !allows(allowed_, swipeOf(element, next))) next = 0;
      if (next != offset_) setOffset(element, next);
      return;
    }
    case GestureArea::DragPhase::End: return release(element, vertical ? velocity.y() : velocity.x());
    // A cancel is a release with no velocity, so only the distance threshold can move the content
    // out.
    case GestureArea::DragPhase::Cancel: return release(element, 0);
  }
}

// Let go: a fling or a swipe past the threshold moves it out; anything else springs back.
void DismissibleControl::release(Element& element, double velocity) {
  const double size = extent();
  std::optional<SwipeDirection> out;
  const SwipeDirection flung = swipeOf(element, velocity);
  // A fling only counts when the content is at rest or the fling goes the same way as the offset.
  const bool sameWay = offset_ == 0 || (velocity > 0) == (offset_ > 0);
  if (std::abs(velocity) > kMinFlingVelocity && sameWay && allows(allowed_, flung)) out = flung;
  else if (offset_ != 0 && size > 0 && std::abs(offset_) / size > thresholds_.of(swipeOf(element, offset_)))
    out = swipeOf(element, offset_);
  if (!out) return moveTo(element, 0, {});
  // The offset's side sets the sign; at offset 0 the fling's side does.
  const double sign = offset_ != 0 ? (offset_ > 0 ? 1 : -1) : (velocity > 0 ? 1 : -1);
  const SwipeDirection swipe = *out;
  Element* e = &element;
  // The content moves a whole extent out, then movedOut decides whether to confirm or collapse.
  moveTo(element, sign * size, [this, e, swipe] { movedOut(*e, swipe); });
}

// The rest of the way in the time that part of the distance takes.
void DismissibleControl::moveTo(Element& element, double target, std::function<void()> done) {
  const int duration = durationOf(element.control(), "duration", 200);
  const double size = extent();
  // The time scales with the distance left. For example, with duration 200, extent 300 and a move
  // from 150 to 0, it takes 100 ms; a zero extent moves at once.
  const int ms = size > 0 ? int(duration * std::min(1.0, std::abs(target - offset_) / size)) : 0;
  Element* e = &element;
  run(move_, offset_, target, ms, element.guard([this, e](double v) { setOffset(*e, v); }),
      done ? std::function<void()>(element.guard(std::move(done))) : std::function<void()>());
}

void DismissibleControl::movedOut(Element& element, SwipeDirection swipe) {
  // Without "onConfirmDismiss", the control collapses immediately.
  if (!element.control().attrBool("onConfirmDismiss", false)) return collapse(element, swipe);
  // The swipe waits for the server's answer; a new confirmation replaces an earlier one.
  pending_ = swipe;
  element.emit("confirm_dismiss", swipeName(swipe));
}

void DismissibleControl::answer(Element& element, bool confirmed) {
  // Answers with nothing pending are ignored.
  if (!pending_) return;
  const SwipeDirection swipe = *pending_;
  // pending_ is cleared first, so a repeated answer does nothing.
  pending_.reset();
  debugLog("Dismissible " + element.id() + " confirm_dismiss: " + (confirmed ? "true" : "false"));
  if (confirmed) collapse(element, swipe);
  else moveTo(element, 0, {});
}

void DismissibleControl::collapse(Element& element, SwipeDirection swipe) {
  const Control& c = element.control();
  // "resize" is sent as the shrinking starts; "dismiss" is only sent at its end.
  if (c.attrBool("onResize", false)) element.emit("resize");
  Element* e = &element;
  run(resize_, 1, 0, durationOf(c, "resizeDuration", 300), element.guard([this, e](double v) {
        size_ = v;
        showLayout(*e);
      }),
      element.guard([this, e, swipe] {
        dismissed_ = true;
        if (e->control().attrBool("onDismiss", false)) e->emit("dismiss", swipeName(swipe));
      }));
}

void DismissibleControl::unmount(Element& element) {
  // Resetting the animations destroys them, which stops any running ones.
  move_.reset();
  resize_.reset();
  element.services().backend().unsubscribeMethods(element.id());
  if (!area_) return;
  // The area stops reporting drags and takes no more gestures.
  area_->setDragObserver({});
  area_->setSubscriptions({});
}

// The dismissible is no node of its own: its content speaks for itself.
AccessibleNode DismissibleControl::accessibility(const Element&) const {
  // The area is given with no role of its own.
  return AccessibleNode{area_, QAccessible::NoRole, {}, {}};
}

}  // namespace dorvo
