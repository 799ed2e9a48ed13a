#pragma once
// Which behaviour renders a control where it stands, and the layout decorations it takes there.
#include <memory>
#include <string>

#include "core/model/control.h"
#include "ui/element/control_behaviour.h"
#include "ui/element/control_spec.h"
#include "ui/layout/control_host.h"

namespace dorvo {

// The kind of behaviour for `control` (of spec `spec`, null when its type is none) under a parent
// of spec `parentSpec`: the type itself, or an error — an unknown or unbuilt type, or absolute
// positioning outside a stack. Elements keep their behaviour while the kind stays the same.
std::string behaviourKind(const Control& control, const ControlSpec* spec, const ControlSpec* parentSpec);
// Makes the behaviour of a kind behaviourKind gave.
std::unique_ptr<ControlBehaviour> makeBehaviour(const std::string& kind, const Control& control,
                                                const ControlSpec* spec);

// The layout decorations (size, aspect ratio, position, expansion) of `control` under `parent`
// (null for the root); the specs say which apply.
LayoutParams layoutParamsFor(const Control& control, const ControlSpec* spec, const Control* parent,
                             const ControlSpec* parentSpec);

extern const char* const kPositioningErrorDetails;

}  // namespace dorvo
