#include "ui/element/control_factory.h"

#include <map>

#include "core/model/control_types.h"
#include "ui/controls/error_control.h"

namespace dorvo {

const char* const kPositioningErrorDetails =
    "Control can be positioned absolutely with \"left\", \"top\", \"right\" and \"bottom\" properties inside "
    "Stack control only.";

namespace {

std::map<std::string, BehaviourMaker>& registry() {
  static std::map<std::string, BehaviourMaker> table;
  return table;
}

bool hasPosition(const Control& c) {
  return c.attrDouble("left") || c.attrDouble("top") || c.attrDouble("right") || c.attrDouble("bottom");
}

bool isStackLike(const Control* parent) { return parent && (parent->type == "stack" || parent->type == "page"); }

}  // namespace

void registerBehaviour(const std::string& type, BehaviourMaker make) { registry()[type] = std::move(make); }

const BehaviourMaker* findBehaviour(const std::string& type) {
  auto it = registry().find(type);
  return it == registry().end() ? nullptr : &it->second;
}

BehaviourChoice chooseBehaviour(const Control& control, const Control* parent) {
  const BehaviourMaker* make = findBehaviour(control.type);
  if (!make) {
    std::string message = "Unknown control: " + control.type;
    return {"error:" + message, [message] { return std::make_unique<ErrorControl>(message); }};
  }
  const bool constrained = decorationChainOf(control.type) == DecorationChain::Constrained;
  if (constrained && hasPosition(control) && !control.attrString("animatePosition") && !isStackLike(parent)) {
    std::string message = "Error displaying " + control.type;
    return {"error:position", [message] { return std::make_unique<ErrorControl>(message, kPositioningErrorDetails); }};
  }
  return {control.type, *make};
}

LayoutParams layoutParamsFor(const Control& c, const Control* parent) {
  LayoutParams p;
  const DecorationChain chain = decorationChainOf(c.type);
  if (chain == DecorationChain::None) return p;
  if (parent && (parent->type == "view" || parent->type == "column" || parent->type == "row")) {
    if (auto expand = c.attrInt("expand")) {
      p.flex = int(*expand);
      p.flexLoose = c.attrBool("expandLoose", false);
    }
  }
  if (chain != DecorationChain::Constrained) return p;
  if (c.type != "container" && c.type != "image") {
    p.width = c.attrDouble("width");
    p.height = c.attrDouble("height");
  }
  p.aspectRatio = c.attrDouble("aspectRatio");
  if (isStackLike(parent) || c.attrString("animatePosition")) {
    p.left = c.attrDouble("left");
    p.top = c.attrDouble("top");
    p.right = c.attrDouble("right");
    p.bottom = c.attrDouble("bottom");
  }
  return p;
}

}  // namespace dorvo
