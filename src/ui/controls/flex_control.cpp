/*
 * Turns row and column controls into a flex layout. paramsFor reads a control's attributes into
 * FlexParams, and createLayout makes the layout and keeps a raw pointer to it. update later pushes
 * fresh parameters into that layout and asks for a layout pass only when setParams reports a
 * change.
 */
#include "ui/controls/flex_control.h"

#include "ui/element/element.h"

namespace dorvo {

FlexParams FlexControl::paramsFor(const Control& c, Axis axis) {
  FlexParams p;
  p.axis = axis;
  p.mainAlignment = parseMainAxisAlignment(c, "alignment", MainAxisAlignment::Start);
  // The cross-axis default depends on the axis: a row centres vertically, a column starts
  // horizontally.
  p.crossAlignment = axis == Axis::Horizontal
                         ? parseCrossAxisAlignment(c, "verticalAlignment", CrossAxisAlignment::Center)
                         : parseCrossAxisAlignment(c, "horizontalAlignment", CrossAxisAlignment::Start);
  p.mainAxisMax = !c.attrBool("tight", false);
  p.gap = flexGap(c.attrDouble("spacing", 10.0), p.mainAlignment);
  p.rightToLeft = c.attrBool("rtl", false);
  return p;
}

std::unique_ptr<LayoutStrategy> FlexControl::createLayout(Element& element) {
  auto layout = std::make_unique<FlexLayout>(paramsFor(element.control(), axis_));
  layout_ = layout.get();
  return layout;
}

void FlexControl::update(Element& element, const Control*) {
  if (layout_ && layout_->setParams(paramsFor(element.control(), axis_))) element.host()->markNeedsLayout();
}

}  // namespace dorvo
