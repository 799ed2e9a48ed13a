#pragma once
// ControlSpec: what generic code needs to know about one control type — how to make its
// behaviour, which decoration chain ends its build, a few traits, the page facts it follows, its
// accessible role and its family. Generic code asks the spec; it never compares type names.
// ControlRegistry: the specs by type name. It knows every type name the server may use; a family
// registers the types it builds (controls/<family>/register.cpp), and a type nobody built yet
// renders as "Unknown control: <type>".
#include <QAccessible>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dorvo {

class ControlBehaviour;
using BehaviourFactory = std::unique_ptr<ControlBehaviour> (*)();

// Decorations common to all controls: the full chain (opacity, tooltip, direction, size,
// rotation, scale, offset, aspect ratio, position, expansion), the base chain (opacity, tooltip,
// expansion), or none.
enum class DecorationChain { Constrained, Base, None };

enum class ControlFamily {
  Layout, Content, Buttons, Inputs, Pickers, Navigation, Overlays, Lists, Gestures, Drawing, Charts, Text, Services,
  Semantics
};

// Traits, as bits of ControlSpec::traits.
enum ControlTrait : uint32_t {
  kFlexParent = 1u << 0,         // children may take "expand" shares of its main axis
  kPositionsChildren = 1u << 1,  // children may be placed by "left", "top", "right", "bottom"
  kSizesItself = 1u << 2,        // reads "width" and "height" itself: no size decoration
  kOwnTooltip = 1u << 3,         // shows "tooltip" itself: no tooltip decoration
  kNonVisual = 1u << 4,          // draws nothing of its own
  kDataChildren = 1u << 5,       // its children are data (spans, options, points) without elements;
                                 // a change anywhere under them updates it
  kReadsChildren = 1u << 6,      // reads properties of its children: a child's change updates it
  kNamedByContent = 1u << 7,     // its accessible name is the text inside it
  kCupertinoType = 1u << 8,      // an iOS-styled type: drawn in the iOS style whatever its adaptive flag
  kMergesSemantics = 1u << 9,    // one accessible node for its whole subtree: the nodes below it are hidden
  kSelectsText = 1u << 10,       // the texts below it are selectable (it selects across them)
  kListsDescendants = 1u << 11,  // lists some controls further down, below children without elements
                                 // (the page's overlay controls, a chart's axis labels): a change
                                 // under those children relists it
};

struct ControlSpec {
  std::string type;
  ControlFamily family = ControlFamily::Layout;
  BehaviourFactory make = nullptr;  // null: known, but not built yet
  DecorationChain chain = DecorationChain::Constrained;
  uint32_t traits = 0;
  uint32_t follows = 0;  // page facts it follows (kPageSizeFact, kPlatformFact, kSessionFact): when
                        // one changes, it is updated (an inherited change) without its control changing
  // The role on the accessibility tree (NoRole: the control takes no node of its own).
  QAccessible::Role role = QAccessible::NoRole;

  bool has(ControlTrait trait) const { return (traits & trait) != 0; }
  bool isBuilt() const { return make != nullptr; }
};

// The chain that decorates a control of spec `spec`: its own when the type is built; none for a
// type that shows the "Unknown control" box (null or unbuilt spec).
inline DecorationChain chainOf(const ControlSpec* spec) {
  return spec && spec->isBuilt() ? spec->chain : DecorationChain::None;
}

class ControlRegistry {
 public:
  // Every type name the server may use, known but not built.
  ControlRegistry();

  // Registers a built type; throws std::logic_error for a name that is not a control type
  // (a typo in a family's registration fails at start-up).
  void add(ControlSpec spec);

  // The spec of `type`; null for a name that is not a control type.
  const ControlSpec* find(std::string_view type) const;
  // Every spec, known and built, in name order.
  std::vector<const ControlSpec*> specs() const;

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, ControlSpec, NameHash, std::equal_to<>> specs_;
};

// The type names the server may use, in the order the factory of the wire protocol tests them,
// and the types the page builds itself ("view", and the app bars of its views).
extern const std::vector<std::string_view> kControlTypeNames;

}  // namespace dorvo
