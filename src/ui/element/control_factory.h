#pragma once
// Which behaviour renders a control, and the decorations every control understands.
#include <functional>
#include <memory>
#include <string>

#include "core/model/control.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/control_host.h"

namespace dorvo {

using BehaviourMaker = std::function<std::unique_ptr<ControlBehaviour>()>;

struct BehaviourChoice {
  std::string kind;  // equal kinds keep the element on update; a new kind remounts it
  BehaviourMaker make;
};

// The behaviour for `control` under `parent`: the type's behaviour; an error for a type that is
// not rendered ("Unknown control: " + type) or for absolute positioning outside a stack.
BehaviourChoice chooseBehaviour(const Control& control, const Control* parent);

// The behaviour table: type name → maker. Filled by registerBuiltInBehaviours().
void registerBehaviour(const std::string& type, BehaviourMaker make);
const BehaviourMaker* findBehaviour(const std::string& type);

// The layout decorations of `control` placed under `parent` (size, aspect ratio, position and
// expansion; Decorations adds their animations and the paint decorations).
LayoutParams layoutParamsFor(const Control& control, const Control* parent);

extern const char* const kPositioningErrorDetails;

}  // namespace dorvo
