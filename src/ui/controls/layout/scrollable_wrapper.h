#pragma once
// ScrollableWrapper: the scrolling of a row, column or view. It reads "scroll" (none, auto,
// adaptive, always, hidden), "autoScroll", "method" (the "scroll_to" call), "onScroll" and
// "onScrollInterval"; gives the owner's ScrollLayout a viewport (with a scroll bar) or none;
// runs scroll commands after the next layout; and sends throttled "onScroll" events.
#include <QPointer>
#include <string>

#include "core/model/control.h"
#include "core/model/target_platform.h"
#include "ui/layout/scroll_layout.h"

namespace dorvo {

class Element;

enum class ScrollMode { None, Auto, Adaptive, Always, Hidden };
ScrollMode parseScrollMode(const Control& control);

class ScrollableWrapper {
 public:
  // `alwaysScrolls`: the owner scrolls whatever "scroll" says (a list or grid); "scroll" then
  // only chooses the scroll bar, and "none" gives the default bar shown while scrolling.
  explicit ScrollableWrapper(bool alwaysScrolls = false) : alwaysScrolls_(alwaysScrolls) {}
  ~ScrollableWrapper();
  // Applies the element's current control. `axis` is the scroll axis. `host` is the host whose
  // children scroll: the element's own (null), or a part inside it (a scaffold's body).
  void update(Element& element, ScrollLayout& layout, Axis axis, ControlHost* host = nullptr);
  void unmount(Element& element);

  ScrollViewport* viewport() const { return viewport_; }
  // True when the layout scrolls (the owner then leaves padding to the layout's insets, etc.).
  bool isScrolling() const { return viewport_ != nullptr; }

 private:
  void setMode(Element& element, ScrollLayout& layout, ScrollMode mode, Axis axis);
  void runMethod(Element& element, ScrollLayout& layout, const std::string& text);

  ControlHost* hostOf(Element& element) const;

  QPointer<ScrollViewport> viewport_;
  ControlHost* host_ = nullptr;  // null: the element's own
  ScrollMode mode_ = ScrollMode::None;
  TargetPlatform platform_ = kHostPlatform;
  std::string lastMethod_;
  ScrollThrottle throttle_;
  bool sendEvents_ = false;
  bool alwaysScrolls_ = false;
};

}  // namespace dorvo
