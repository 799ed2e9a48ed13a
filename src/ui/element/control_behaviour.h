#pragma once
// ControlBehaviour: what one control type does. It creates its skin once (mount), writes each
// new control value into its items (update — only what changed), decides which children get
// elements, and chooses its layout. Events, write-back and method handling go through the
// element's backend.
#include <memory>
#include <string>
#include <vector>

#include "core/model/app_state.h"
#include "ui/layout/layout_strategy.h"

namespace dorvo {

class Element;

class ControlBehaviour {
 public:
  virtual ~ControlBehaviour() = default;

  // Creates the skin items (ControlHost::setContent) and anything else kept for the element's life.
  virtual void mount(Element& element);
  // Applies the element's current control; `previous` is null on the first update.
  virtual void update(Element& element, const Control* previous);
  // The ids of the children that get elements, in layout order. Default: visible children.
  virtual std::vector<std::string> childIds(const Element& element, const AppState& state) const;
  // Called after the child elements were reconciled. Default: the host lays out all of them.
  virtual void childrenChanged(Element& element);
  // The host's layout. Default: a leaf sized by its content.
  virtual std::unique_ptr<LayoutStrategy> createLayout(Element& element);
  // Called before the element goes away (timers, subscriptions, method handlers).
  virtual void unmount(Element& element);
};

// The visible children of `control` that exist in `state`, in order.
std::vector<std::string> visibleChildIds(const Control& control, const AppState& state);

}  // namespace dorvo
