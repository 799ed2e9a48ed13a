/*
 * Makes a tab's page its single "content" child, laid out in a box, with no accessible node of its
 * own.
 */
#include "ui/controls/navigation/tab_control.h"

#include "ui/element/element.h"
#include "ui/layout/box_layout.h"

namespace dorvo {

std::string tabContentId(const Control& tab, const AppState& state) {
  for (const std::string& id : visibleChildIds(tab, state))
    if (const Control* child = state.control(id); child && child->name == "content") return id;
  return {};
}

std::vector<std::string> TabControl::childIds(const Element& element, const AppState& state) const {
  std::string content = tabContentId(element.control(), state);
  // A tab without content has no children, and so no page.
  if (content.empty()) return {};
  return {content};
}

std::unique_ptr<LayoutStrategy> TabControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

}  // namespace dorvo
