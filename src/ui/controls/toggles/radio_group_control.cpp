/*
 * Keeps the RadioGroupLink that the group shares with its radios: mount stores the group's element
 * in it, radios add and remove themselves, and a changed "value" refreshes each registered radio.
 * unmount clears both the group pointer and the list, so radios still holding the link weakly see
 * no group and an empty value. neighbour orders radios by a walk of the group's subtree, so the
 * order in which they registered never matters.
 */
#include "ui/controls/toggles/radio_group_control.h"

#include <algorithm>

#include "core/model/child_slots.h"
#include "ui/controls/toggles/radio_control.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"

namespace dorvo {
namespace {

// Pre-order depth first: each child comes before its own descendants, siblings in children()
// order, and only registered radios are collected.
void collectInTreeOrder(const Element& element, const RadioGroupLink& link, std::vector<RadioGroupLink::Member>& out) {
  for (Element* child : element.children()) {
    for (const auto& member : link.radios)
      if (member.element == child) out.push_back(member);
    collectInTreeOrder(*child, link, out);
  }
}

}  // namespace

void RadioGroupLink::add(RadioControl* radio, Element* element) {
  // A radio registers at most once; a second add is ignored.
  for (const auto& member : radios)
    if (member.radio == radio) return;
  radios.push_back({radio, element});
}

void RadioGroupLink::remove(RadioControl* radio) {
  std::erase_if(radios, [radio](const Member& m) { return m.radio == radio; });
}

std::string RadioGroupLink::value() const { return group ? group->control().attrString("value", "") : ""; }

RadioGroupLink::Member RadioGroupLink::neighbour(const RadioControl* from, int steps) const {
  if (!group) return {};
  std::vector<Member> ordered;
  collectInTreeOrder(*group, *this, ordered);
  // Disabled radios are dropped, except `from` itself, so its position can still be found.
  std::erase_if(ordered, [from](const Member& m) { return m.radio != from && m.element->isDisabled(); });
  const auto at = std::find_if(ordered.begin(), ordered.end(), [from](const Member& m) { return m.radio == from; });
  if (at == ordered.end()) return {};
  const int n = int(ordered.size());
  const int index = int(at - ordered.begin());
  // The double modulo wraps both ways: with 3 radios, index 0 and steps -1 gives (-1 % 3 + 3) % 3
  // = 2, the last one.
  return ordered[size_t(((index + steps) % n + n) % n)];
}

void RadioGroupControl::mount(Element& element) { link_->group = &element; }

void RadioGroupControl::update(Element& element, const UpdateReason& reason) {
  // On mount nothing is redrawn here; each radio reads the group's value in its own update.
  if (reason.isMounted()) return;
  if (!reason.changedProperty(element.control(), "value")) return;
  // Copied: a radio's refresh may not register or leave, but stay safe if it does.
  const auto radios = link_->radios;
  for (const auto& member : radios) member.radio->groupChanged(*member.element);
}

std::vector<std::string> RadioGroupControl::childIds(const Element& element, const AppState& state) const {
  if (const Control* content = namedChild(state, element.control(), "content")) return {content->id};
  throw ControlError("RadioGroup control does not have any content.");
}

std::unique_ptr<LayoutStrategy> RadioGroupControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

void RadioGroupControl::unmount(Element&) {
  // After this, value() returns "" and activate and neighbour return at once for any radio still
  // holding the link.
  link_->group = nullptr;
  link_->radios.clear();
}

}  // namespace dorvo
