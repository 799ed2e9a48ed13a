/*
 * Gives ControlBehaviour its defaults: empty mount, update and unmount, visible children laid out
 * by a leaf layout, and an accessibility node built from the spec's role, accessibleNameOf and the
 * tooltip. It also implements UpdateReason::changedProperty and visibleChildIds.
 */
#include "ui/element/control_behaviour.h"

#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/layout/leaf_layout.h"

namespace dorvo {

bool UpdateReason::changedProperty(const Control& now, const char* name) const {
  // Mount always counts as a change, while Children and Inherited updates never do, and neither
  // does Changed without a previous value.
  if (kind == Kind::Mounted) return true;
  if (kind != Kind::Changed || !previous) return false;
  // Compares the string form, so a property absent both before and now counts as unchanged.
  return previous->attrString(name) != now.attrString(name);
}

void ControlBehaviour::mount(Element&) {}
void ControlBehaviour::update(Element&, const UpdateReason&) {}
void ControlBehaviour::unmount(Element&) {}

std::vector<std::string> ControlBehaviour::childIds(const Element& element, const AppState& state) const {
  return visibleChildIds(element.control(), state);
}

void ControlBehaviour::childrenChanged(Element& element) {
  std::vector<ControlHost*> hosts;
  hosts.reserve(element.children().size());
  // Hosts are passed in the order of the child elements, which is layout order.
  for (Element* child : element.children()) hosts.push_back(child->host());
  element.host()->setChildHosts(std::move(hosts));
}

std::unique_ptr<LayoutStrategy> ControlBehaviour::createLayout(Element&) { return std::make_unique<LeafLayout>(); }

AccessibleNode ControlBehaviour::accessibility(const Element& element) const {
  AccessibleNode node;
  // The node stands on the host's content item; a control without a spec gets NoRole, which
  // applyAccessibleNode turns into a hidden node.
  node.item = element.host()->content();
  node.role = element.spec() ? element.spec()->role : QAccessible::NoRole;
  node.name = accessibleNameOf(element);
  node.description = tooltipOf(element);
  return node;
}

void ControlBehaviour::annotateChild(const Element&, const Element&, AccessibleNode&) const {}

std::optional<TextStyle> ControlBehaviour::ambientTextStyle(const Element&, const Element&) const {
  return std::nullopt;
}

std::vector<std::string> visibleChildIds(const Control& control, const AppState& state) {
  std::vector<std::string> ids;
  ids.reserve(control.childIds.size());
  for (const auto& id : control.childIds)
    if (const Control* child = state.control(id); child && child->isVisible()) ids.push_back(id);
  return ids;
}

}  // namespace dorvo
