#include "ui/controls/navigation/view_control.h"

#include <QQuickItem>

#include "core/decode/color_decoder.h"
#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {
namespace {

enum BackgroundProperty { kBackgroundColor };
const SkinType kBackground("impl/Background.qml", {"color"});

}  // namespace

FlexParams ViewControl::paramsFor(const Control& view, bool rightToLeft) {
  FlexParams p;
  p.axis = Axis::Vertical;
  p.mainAlignment = parseMainAxisAlignment(view, "verticalAlignment", MainAxisAlignment::Start);
  p.crossAlignment = parseCrossAxisAlignment(view, "horizontalAlignment", CrossAxisAlignment::Start);
  p.gap = flexGap(usableLength(view.attrDouble("spacing", 10.0)).value_or(0), p.mainAlignment);
  p.padding = parseEdgeInsets(view, "padding").value_or(EdgeInsets::all(10));
  p.rightToLeft = rightToLeft;
  return p;
}

void ViewControl::mount(Element& element) {
  background_ = element.createSkin(kBackground);
  element.host()->setContent(background_.item());
  element.host()->setFlag(QQuickItem::ItemIsFocusScope);
}

std::unique_ptr<LayoutStrategy> ViewControl::createLayout(Element& element) {
  auto layout = std::make_unique<FlexLayout>(paramsFor(element.control(), element.rightToLeft()));
  layout_ = layout.get();
  auto scroll = std::make_unique<ScrollLayout>(std::move(layout));
  scroll_ = scroll.get();
  return scroll;
}

void ViewControl::unmount(Element& element) { scrolling_.unmount(element); }

void ViewControl::update(Element& element, const UpdateReason&) {
  const Control& view = element.control();
  scrolling_.update(element, *scroll_, Axis::Vertical);
  // The padding lies around the scrolling viewport, not inside the scrolled content.
  FlexParams params = paramsFor(view, element.rightToLeft());
  if (scrolling_.isScrolling()) {
    if (!(scroll_->insets() == params.padding)) {
      scroll_->setInsets(params.padding);
      element.host()->markNeedsLayout();
    }
    params.padding = EdgeInsets{};
  }
  if (layout_->setParams(params)) element.host()->markNeedsLayout();
  const Theme& theme = element.theme();
  const auto color = attrColor(view, "bgcolor", &theme.colorScheme);
  background_.set(kBackgroundColor, qColorOf(color.value_or(theme.color(ThemeColor::ScaffoldBackground))));
}

}  // namespace dorvo
