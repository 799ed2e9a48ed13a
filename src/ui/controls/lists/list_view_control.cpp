/*
 * Turns a "listview"'s attributes into list parameters and hands them to its `ListLayout`. When
 * the viewport is made, it also creates the divider lines inside the scrolling content, tinted
 * with the theme's outline variant colour.
 */
#include "ui/controls/lists/list_view_control.h"

#include <QQmlEngine>

#include "core/decode/safe_numbers.h"
#include "ui/element/element.h"
#include "ui/paint/box_decoration.h"

namespace dorvo {

ListParams ListViewControl::paramsFor(const Control& c) {
  ListParams p;
  p.spacing = usableLength(c.attrDouble("spacing")).value_or(0);
  p.dividerThickness = usableLength(c.attrDouble("dividerThickness")).value_or(0);
  // Left empty when the attribute is unusable, so items are then measured or taken from the
  // prototype.
  p.itemExtent = usableLength(c.attrDouble("itemExtent"));
  p.prototype = c.attrBool("firstItemPrototype", false);
  return p;
}

std::unique_ptr<LazyLayout> ListViewControl::makeGeometry(std::shared_ptr<LazyItems> items) {
  auto layout = std::make_unique<ListLayout>(std::move(items));
  list_ = layout.get();
  return layout;
}

bool ListViewControl::updateGeometry(Element& element, const UpdateReason& reason) {
  // The colour is refreshed only when the reason says the look may change.
  if (dividers_ && reason.mayChangeLook())
    dividers_->setColor(qColorOf(element.theme().colorScheme.color(ColorRole::OutlineVariant)));
  return list_->setListParams(paramsFor(element.control()));
}

void ListViewControl::viewportMade(Element& element, ScrollViewport& viewport) {
  // A new viewport replaces the old lines, since they belong to the previous content item.
  if (dividers_) dividers_->deleteLater();
  dividers_ = new DividerLines(viewport.contentItem());
  // Keeps the QML engine from garbage-collecting the lines; their lifetime is managed from C++.
  QQmlEngine::setObjectOwnership(dividers_, QQmlEngine::CppOwnership);
  dividers_->setZ(-1);  // under the rows
  dividers_->setColor(qColorOf(element.theme().colorScheme.color(ColorRole::OutlineVariant)));
  list_->setDividers(dividers_);
}

}  // namespace dorvo
