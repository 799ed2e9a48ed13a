/*
 * Decides which behaviour a control gets and what layout parameters its host receives.
 * behaviourKind returns the control type or one of two error kinds, and makeBehaviour maps those
 * error kinds to an ErrorControl and any other kind to spec->make(). Because makeBehaviour
 * dereferences spec for every other kind, the kind must come from behaviourKind with the same
 * spec. layoutParamsFor fills flex, size, aspect ratio and offsets according to the spec's
 * decoration chain and the parent's spec.
 */
#include "ui/element/control_factory.h"

#include "core/decode/safe_numbers.h"
#include "ui/element/error_control.h"

namespace dorvo {

const char* const kPositioningErrorDetails =
    "Control can be positioned absolutely with \"left\", \"top\", \"right\" and \"bottom\" properties inside "
    "Stack control only.";

namespace {

constexpr char kUnknownKind[] = "error:unknown";
constexpr char kMisplacedKind[] = "error:position";

bool hasPosition(const Control& c) {
  // Any one of the four offsets is enough to count as positioned.
  return c.attrDouble("left") || c.attrDouble("top") || c.attrDouble("right") || c.attrDouble("bottom");
}

bool positionsChildren(const ControlSpec* parentSpec) { return parentSpec && parentSpec->has(kPositionsChildren); }

}  // namespace

std::string behaviourKind(const Control& control, const ControlSpec* spec, const ControlSpec* parentSpec) {
  if (!spec || !spec->isBuilt()) return kUnknownKind;
  // Offsets are an error only on a constrained control whose parent does not position children and
  // which does not animate its position.
  if (spec->chain == DecorationChain::Constrained && !positionsChildren(parentSpec) && hasPosition(control) &&
      !control.attrString("animatePosition"))
    return kMisplacedKind;
  return control.type;
}

std::unique_ptr<ControlBehaviour> makeBehaviour(const std::string& kind, const Control& control,
                                                const ControlSpec* spec) {
  if (kind == kUnknownKind) return std::make_unique<ErrorControl>("Unknown control: " + control.type);
  if (kind == kMisplacedKind)
    return std::make_unique<ErrorControl>("Error displaying " + control.type, kPositioningErrorDetails);
  return spec->make();
}

LayoutParams layoutParamsFor(const Control& c, const ControlSpec* spec, const Control* parent,
                             const ControlSpec* parentSpec) {
  LayoutParams p;
  const DecorationChain chain = chainOf(spec);
  // A control outside any decoration chain gets default parameters, without flex.
  if (chain == DecorationChain::None) return p;
  if (parent && parentSpec && parentSpec->has(kFlexParent)) {
    // A share of at least 1 (none for zero or less), within int range.
    if (auto expand = c.attrInt("expand"); expand && *expand > 0) {
      // Example: expand 5 gives flex 5, expand 3,000,000 is clamped to 1,000,000, and 0 or less
      // sets no flex.
      p.flex = int(std::min<int64_t>(*expand, 1'000'000));
      p.flexLoose = c.attrBool("expandLoose", false);
    }
  }
  if (chain != DecorationChain::Constrained) return p;
  // Specs that size themselves ignore "width" and "height".
  if (!spec->has(kSizesItself)) {
    p.width = usableLength(c.attrDouble("width"));
    p.height = usableLength(c.attrDouble("height"));
  }
  p.aspectRatio = usableLength(c.attrDouble("aspectRatio"));
  // An aspect ratio of zero is treated as unset.
  if (p.aspectRatio == 0.0) p.aspectRatio.reset();
  // The same two conditions that spare a control from the misplaced error make its offsets apply
  // here.
  if (positionsChildren(parentSpec) || c.attrString("animatePosition")) {
    p.left = usableOffset(c.attrDouble("left"));
    p.top = usableOffset(c.attrDouble("top"));
    p.right = usableOffset(c.attrDouble("right"));
    p.bottom = usableOffset(c.attrDouble("bottom"));
  }
  return p;
}

}  // namespace dorvo
