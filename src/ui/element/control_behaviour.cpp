#include "ui/element/control_behaviour.h"

#include "ui/element/element.h"

namespace dorvo {

void ControlBehaviour::mount(Element&) {}
void ControlBehaviour::update(Element&, const Control*) {}
void ControlBehaviour::unmount(Element&) {}

std::vector<std::string> ControlBehaviour::childIds(const Element& element, const AppState& state) const {
  return visibleChildIds(element.control(), state);
}

void ControlBehaviour::childrenChanged(Element& element) {
  std::vector<ControlHost*> hosts;
  hosts.reserve(element.children().size());
  for (Element* child : element.children()) hosts.push_back(child->host());
  element.host()->setChildHosts(std::move(hosts));
}

std::unique_ptr<LayoutStrategy> ControlBehaviour::createLayout(Element&) { return std::make_unique<LeafLayout>(); }

std::vector<std::string> visibleChildIds(const Control& control, const AppState& state) {
  std::vector<std::string> ids;
  ids.reserve(control.childIds.size());
  for (const auto& id : control.childIds)
    if (const Control* child = state.control(id); child && child->isVisible()) ids.push_back(id);
  return ids;
}

}  // namespace dorvo
