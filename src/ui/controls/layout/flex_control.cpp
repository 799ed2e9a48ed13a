/*
 * Lays out children in a row or a column (axis_) inside a ScrollLayout. The "wrap" attribute swaps
 * the inner strategy between FlexLayout and WrapLayout. flex_ and wrap_ point at whichever inner
 * layout is current, and the other is null. createLayout must run before update, which does
 * nothing until scroll_ exists. Layout is requested only when the inner layout is replaced or its
 * parameters change.
 */
#include "ui/controls/layout/flex_control.h"

#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"

namespace dorvo {

FlexParams FlexControl::paramsFor(const Control& c, Axis axis, bool rightToLeft) {
  FlexParams p;
  p.axis = axis;
  p.mainAlignment = parseMainAxisAlignment(c, "alignment", MainAxisAlignment::Start);
  // The default cross alignment depends on the axis: a row centres vertically, and a column starts
  // horizontally.
  p.crossAlignment = axis == Axis::Horizontal
                         ? parseCrossAxisAlignment(c, "verticalAlignment", CrossAxisAlignment::Center)
                         : parseCrossAxisAlignment(c, "horizontalAlignment", CrossAxisAlignment::Start);
  // With "tight" on, the main axis does not take the most space.
  p.mainAxisMax = !c.attrBool("tight", false);
  // Spacing defaults to 10; an unusable value becomes 0, which flexGap then combines with the main
  // alignment.
  p.gap = flexGap(usableLength(c.attrDouble("spacing", 10.0)).value_or(0), p.mainAlignment);
  p.rightToLeft = rightToLeft;
  return p;
}

WrapParams FlexControl::wrapParamsFor(const Control& c, Axis axis, bool rightToLeft) {
  WrapParams p;
  p.axis = axis;
  p.alignment = parseWrapAlignment(c);
  p.spacing = usableLength(c.attrDouble("spacing", 10.0)).value_or(0);
  p.runSpacing = usableLength(c.attrDouble("runSpacing", 10.0)).value_or(0);
  p.crossAlignment = axis == Axis::Horizontal
                         ? parseWrapCrossAlignment(c, "verticalAlignment", WrapCrossAlignment::Center)
                         : parseWrapCrossAlignment(c, "horizontalAlignment", WrapCrossAlignment::Start);
  p.rightToLeft = rightToLeft;
  return p;
}

std::unique_ptr<LayoutStrategy> FlexControl::createLayout(Element& element) {
  auto flex = std::make_unique<FlexLayout>(paramsFor(element.control(), axis_, element.rightToLeft()));
  flex_ = flex.get();
  auto layout = std::make_unique<ScrollLayout>(std::move(flex));
  scroll_ = layout.get();
  return layout;
}

void FlexControl::updateInner(Element& element, bool wrap) {
  const Control& c = element.control();
  ControlHost* host = element.host();
  if (wrap) {
    const WrapParams params = wrapParamsFor(c, axis_, element.rightToLeft());
    // Switching to wrap installs a new inner layout; flex_ is cleared because the flex layout is
    // no longer the inner one.
    if (!wrap_) {
      auto layout = std::make_unique<WrapLayout>(params);
      wrap_ = layout.get();
      flex_ = nullptr;
      scroll_->setInner(std::move(layout));
      host->markNeedsLayout();
    } else if (wrap_->setParams(params)) {
      host->markNeedsLayout();
    }
    return;
  }
  const FlexParams params = paramsFor(c, axis_, element.rightToLeft());
  // Switching back to flex is handled the same way, clearing wrap_.
  if (!flex_) {
    auto layout = std::make_unique<FlexLayout>(params);
    flex_ = layout.get();
    wrap_ = nullptr;
    scroll_->setInner(std::move(layout));
    host->markNeedsLayout();
  } else if (flex_->setParams(params)) {
    host->markNeedsLayout();
  }
}

void FlexControl::update(Element& element, const UpdateReason&) {
  // Until createLayout has run there is no scroll layout to update.
  if (!scroll_) return;
  const bool wrap = element.control().attrBool("wrap", false);
  updateInner(element, wrap);
  // A wrapping row grows downwards and a wrapping column sideways: they scroll across.
  const Axis other = axis_ == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
  scrolling_.update(element, *scroll_, wrap ? other : axis_);
}

// Only the scrolling helper needs cleaning up on unmount.
void FlexControl::unmount(Element& element) { scrolling_.unmount(element); }

}  // namespace dorvo
