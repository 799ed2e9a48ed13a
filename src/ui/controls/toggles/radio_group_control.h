#pragma once
// RadioGroupControl ("radiogroup"): draws nothing of its own; it shows its "content" child and
// holds the selected radio's value in "value". The radios inside it register with it, so that a
// new value redraws them and the arrow keys can move from radio to radio in tree order.
#include <memory>
#include <vector>

#include "ui/element/control_behaviour.h"

namespace dorvo {

class RadioControl;

// What a group shares with its radios (they keep it weakly: the group may go first).
struct RadioGroupLink {
  Element* group = nullptr;
  struct Member {
    RadioControl* radio;
    Element* element;
  };
  std::vector<Member> radios;

  void add(RadioControl* radio, Element* element);
  void remove(RadioControl* radio);
  // The group's "value" ("" when none).
  std::string value() const;
  // The registered radio `steps` away from `from` in tree order, wrapping; skips disabled ones.
  Member neighbour(const RadioControl* from, int steps) const;
};

class RadioGroupControl : public ControlBehaviour {
 public:
  void mount(Element& element) override;
  void update(Element& element, const UpdateReason& reason) override;
  std::vector<std::string> childIds(const Element& element, const AppState& state) const override;
  std::unique_ptr<LayoutStrategy> createLayout(Element& element) override;
  void unmount(Element& element) override;
  AccessibleNode accessibility(const Element&) const override { return {}; }

  const std::shared_ptr<RadioGroupLink>& link() const { return link_; }

 private:
  std::shared_ptr<RadioGroupLink> link_ = std::make_shared<RadioGroupLink>();
};

}  // namespace dorvo
