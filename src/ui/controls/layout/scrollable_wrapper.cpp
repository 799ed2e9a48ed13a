/*
 * Turns a control's scroll properties into a ScrollViewport, placed in the host and handed to the
 * owner's ScrollLayout, and turns scroll commands into animations that run after the next layout.
 * update runs on each change of the control. It calls setMode only when the mode, the axis or the
 * platform differs from what the viewport was built with, then reinstalls the throttled "onScroll"
 * callback and handles "autoScroll" or a new "method" call. Commands hold the viewport through a
 * QPointer, so if the viewport is gone by the time the layout runs, they do nothing.
 */
#include "ui/controls/layout/scrollable_wrapper.h"

#include <QQmlEngine>
#include <chrono>

#include "core/decode/enum_names.h"
#include "core/decode/numbers.h"
#include "core/json/json_value.h"
#include "core/store/view_models.h"
#include "ui/element/element.h"
#include "ui/skin/item_factory.h"

namespace dorvo {
namespace {

constexpr EnumName<ScrollMode> kScrollModes[] = {
    {"none", ScrollMode::None},     {"auto", ScrollMode::Auto},     {"adaptive", ScrollMode::Adaptive},
    {"always", ScrollMode::Always}, {"hidden", ScrollMode::Hidden},
};

int64_t nowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool isMobile(TargetPlatform p) { return p == TargetPlatform::IOS || p == TargetPlatform::Android; }

// Scrolls every scrollable around `target` so that it shows with its leading edge first: the
// innermost one reveals the target, each outer one the scrollable inside it.
void revealInEnclosingScrollables(ControlHost* target, int durationMs, Curve curve) {
  // Walks outward from the target's parent. After a scrollable reveals `target`, that scrollable's
  // host becomes the target. Hosts without a viewport are skipped without becoming the target, so
  // the next scrollable up still reveals the innermost one below it.
  for (ControlHost* h = target ? target->parentHost() : nullptr; h; h = h->parentHost()) {
    auto* layout = dynamic_cast<ScrollLayout*>(h->layoutStrategy());
    if (!layout || !layout->viewport()) continue;
    if (auto offset = layout->viewport()->offsetToReveal(target)) layout->viewport()->animateTo(*offset, durationMs, curve);
    target = h;
  }
}

}  // namespace

ScrollMode parseScrollMode(const Control& control) {
  // An absent or unknown "scroll" name gives None.
  return enumFromName<ScrollMode>(control.attrString("scroll"), kScrollModes, ScrollMode::None).value_or(ScrollMode::None);
}

ScrollableWrapper::~ScrollableWrapper() = default;

void ScrollableWrapper::unmount(Element&) {
  if (viewport_) viewport_->onNotification = nullptr;
}

ControlHost* ScrollableWrapper::hostOf(Element& element) const { return host_ ? host_ : element.host(); }

void ScrollableWrapper::setMode(Element& element, ScrollLayout& layout, ScrollMode mode, Axis axis) {
  ControlHost* host = hostOf(element);
  // "none" tears the viewport down only when the owner does not always scroll; a list or grid
  // keeps its viewport and only changes its bar.
  if (mode == ScrollMode::None && !alwaysScrolls_) {
    if (viewport_) {
      host->setChildContainer(nullptr);
      for (ControlHost* child : host->childHosts()) child->setCulled(false);  // the viewport's culling
      // When the viewport is the host's content, the host's content is cleared. Otherwise the
      // viewport hangs under the skin and is scheduled with deleteLater.
      if (host->content() == viewport_) host->setContent(nullptr);
      else viewport_->deleteLater();
      viewport_ = nullptr;
    }
    layout.setViewport(nullptr);
    mode_ = mode;
    host->markNeedsLayout();
    return;
  }
  const bool fresh = !viewport_;
  if (fresh) {
    viewport_ = new ScrollViewport();
    // CppOwnership keeps the QML engine from collecting the viewport, so its lifetime stays with
    // this wrapper and the item tree.
    QQmlEngine::setObjectOwnership(viewport_, QQmlEngine::CppOwnership);
    // Under the host's own skin when it has one (a view's background), else as its content.
    if (QQuickItem* skin = host->content()) viewport_->setParentItem(skin);
    else host->setContent(viewport_);
    viewport_->setZ(0);
    // From here on, the host's children are placed in the viewport's content item rather than in
    // the host.
    host->setChildContainer(viewport_->contentItem());
    layout.setViewport(viewport_);
  }
  viewport_->setAxis(axis);
  const TargetPlatform platform = element.services().platform();
  // The bar is rebuilt only for a new viewport or a change of mode or platform; a change of axis
  // alone keeps the old bar.
  if (fresh || mode != mode_ || platform != platform_) {
    // The bar's look follows the platform: thin and shown while scrolling on phones.
    const Skin bar = mode == ScrollMode::Hidden ? Skin() : element.createSkin(kScrollBarSkin);
    // For example, "adaptive" on a desktop shows an 8-pixel bar at all times, while on Android or
    // iOS it shows a 4-pixel bar only while scrolling.
    const bool alwaysShown = mode == ScrollMode::Always || (mode == ScrollMode::Adaptive && !isMobile(platform));
    viewport_->setKeyboardScrolling(alwaysScrolls_);
    viewport_->setScrollBar(bar, isMobile(platform) ? 4.0 : 8.0, alwaysShown);
  }
  mode_ = mode;
  platform_ = platform;
  host->markNeedsLayout();
}

void ScrollableWrapper::update(Element& element, ScrollLayout& layout, Axis axis, ControlHost* host) {
  host_ = host;
  const Control& c = element.control();
  const ScrollMode mode = parseScrollMode(c);
  // An always-scrolling owner that has no viewport yet goes through setMode even when the mode is
  // None.
  if (mode != mode_ || (alwaysScrolls_ && !viewport_) || (viewport_ && (viewport_->axis() != axis || element.services().platform() != platform_)))
    setMode(element, layout, mode, axis);

  sendEvents_ = c.attrBool("onScroll", false);
  throttle_.setInterval(c.attrInt("onScrollInterval", 10));
  if (viewport_) {
    const Element* e = &element;
    // The callback captures `this` and the element. It is replaced on each update and cleared in
    // unmount, so it must not fire after either of them is gone.
    viewport_->onNotification = [this, e](const ScrollNotification& n) {
      if (sendEvents_ && throttle_.admit(n.kind, nowMs())) e->emit("onScroll", scrollEventData(n));
    };
  }

  // After each layout this animates to the end over 1000 ms with Ease. Because it returns early, a
  // "method" call is not handled while "autoScroll" is on.
  if (c.attrBool("autoScroll", false)) {
    QPointer<ScrollViewport> vp = viewport_;
    layout.runAfterLayout([vp] {
      if (vp) vp->animateTo(vp->maxExtent(), 1000, Curve::Ease);
    });
    hostOf(element)->markNeedsLayout();
    return;
  }
  const auto method = c.attrString("method");
  // Each call runs once. Its text is remembered and the control's "method" is cleared through
  // writeBack, and a later call whose text equals the last one run is skipped.
  if (!method || method->empty() || *method == lastMethod_) return;
  lastMethod_ = *method;
  element.writeBack({{"method", ""}});
  runMethod(element, layout, *method);
}

void ScrollableWrapper::runMethod(Element& element, ScrollLayout& layout, const std::string& text) {
  const auto call = tryParseJsonValue(text);
  // Only "scroll_to" is handled. Of "key", "offset" and "delta", the first present in that order
  // wins.
  if (!call || call->get("n").toText() != "scroll_to") return;  // other calls are not ours
  const JsonValue& p = call->get("p");
  const int duration = int(parseInt(p.get("duration"), 0));
  // An absent or null "curve" gives Ease.
  const Curve curve = p.contains("curve") && !p.get("curve").isNull() ? parseCurve(p.get("curve").toText()) : Curve::Ease;
  QPointer<ScrollViewport> vp = viewport_;
  ElementServices* services = &element.services();
  if (p.contains("key")) {
    const std::string key = p.get("key").toText();
    // The key is looked up only after layout, so an element mounted by this update can be found.
    // The guard ties the task to the element.
    layout.runAfterLayout(element.guard([services, key, duration, curve] {
      if (Element* target = services->elementForKey(key)) revealInEnclosingScrollables(target->host(), duration, curve);
    }));
  } else if (p.contains("offset")) {
    const double offset = parseDouble(p.get("offset"));
    layout.runAfterLayout([vp, offset, duration, curve] {
      if (!vp) return;
      // A negative offset counts from the end. With maxExtent 500, an offset of -1 gives 500 and
      // -101 gives 400.
      const double target = offset < 0 ? vp->maxExtent() + offset + 1 : offset;
      vp->animateTo(target, duration, curve);
    });
  } else if (p.contains("delta")) {
    const double delta = parseDouble(p.get("delta"));
    layout.runAfterLayout([vp, delta, duration, curve] {
      if (vp) vp->animateTo(vp->offset() + delta, duration, curve);
    });
  } else {
    // With no target given, nothing is queued and no layout is requested.
    return;
  }
  hostOf(element)->markNeedsLayout();
}

}  // namespace dorvo
