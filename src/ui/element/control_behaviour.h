#pragma once
// ControlBehaviour: what one control type does. It creates its skin once (mount), writes each
// new control value into its items (update — only what changed, and only for the reason given),
// decides which children get elements, and chooses its layout. Events, write-back and method
// handling go through its element (Element::emit, Element::writeBack, Element::services). A
// behaviour reports bad property values by throwing: the element tree then shows the error box
// in its place.
#include <QAccessible>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/decode/text_style.h"
#include "core/model/app_state.h"
#include "ui/layout/layout_strategy.h"

class QQuickItem;

namespace dorvo {

class Element;

// Facts a control inherits from above or follows on the page, as bits.
enum InheritedFact : uint32_t {
  kThemeFact = 1u << 0,      // the theme in effect (also after a brightness change)
  kDisabledFact = 1u << 1,
  kAdaptiveFact = 1u << 2,
  kDirectionFact = 1u << 3,  // right-to-left
  kPageSizeFact = 1u << 4,   // for controls whose spec follows the page size
  kPlatformFact = 1u << 5,   // for controls whose spec follows the page's platform
  kSessionFact = 1u << 6,    // for controls that follow the session's loading state and error
};

// Why `update` runs.
struct UpdateReason {
  enum class Kind {
    Mounted,    // the first update of a new behaviour: apply everything
    Changed,    // the control's value changed; `previous` is the value before
    Children,   // something under the control changed that it reads (its data children, or
                // properties of its children when it reads them); its own value did not change
    Inherited,  // only facts from above changed (`facts`)
  };
  Kind kind = Kind::Mounted;
  const Control* previous = nullptr;
  uint32_t facts = 0;

  static UpdateReason mounted() { return {}; }
  static UpdateReason changed(const Control& previous) { return {Kind::Changed, &previous, 0}; }
  static UpdateReason children() { return {Kind::Children, nullptr, 0}; }
  static UpdateReason inherited(uint32_t facts) { return {Kind::Inherited, nullptr, facts}; }

  bool isMounted() const { return kind == Kind::Mounted; }
  // Whether a control that shows only its own properties in the theme's colours may look
  // different: its value changed, or the theme.
  bool mayChangeLook() const {
    return kind == Kind::Mounted || kind == Kind::Changed || (kind == Kind::Inherited && (facts & kThemeFact));
  }
  // Whether property `name` may differ from the last update (always on mount).
  bool changedProperty(const Control& now, const char* name) const;
};

// An error a control shows as it stands: the error box with this message and details (without
// the "Error displaying <type>" every other exception is shown under).
struct ControlError : std::runtime_error {
  ControlError(const std::string& message, std::string details = {})
      : std::runtime_error(message), details(std::move(details)) {}
  std::string details;
};

// What stands for the control on the accessibility tree.
struct AccessibleNode {
  QQuickItem* item = nullptr;  // null: nothing
  QAccessible::Role role = QAccessible::NoRole;
  QString name, description;
  bool ignored = false;  // present but hidden from assistive technology (no label to say)
  // States the node declares itself (checked, selected, read-only...); none: the item's own.
  std::optional<QAccessible::State> states = std::nullopt;
};

class ControlBehaviour {
 public:
  virtual ~ControlBehaviour() = default;

  // Creates the skin items (ControlHost::setContent) and anything else kept for the element's life.
  virtual void mount(Element& element);
  // Applies the element's current control, for the reason given.
  virtual void update(Element& element, const UpdateReason& reason);
  // The ids of the children that get elements, in layout order. Default: visible children.
  virtual std::vector<std::string> childIds(const Element& element, const AppState& state) const;
  // Called after the child elements were reconciled. Default: the host lays out all of them.
  virtual void childrenChanged(Element& element);
  // The host's layout. Default: a leaf sized by its content.
  virtual std::unique_ptr<LayoutStrategy> createLayout(Element& element);
  // Called before the behaviour goes away (timers, method handlers).
  virtual void unmount(Element& element);
  // The control's node on the accessibility tree. Default: the skin, with the spec's role and
  // the name accessibleNameOf gives.
  virtual AccessibleNode accessibility(const Element& element) const;
  // Adds to the node of its child `child` (an annotation that forms no node of its own gives
  // its child's node its texts and states). Default: nothing.
  virtual void annotateChild(const Element& element, const Element& child, AccessibleNode& node) const;
  // The style texts in the subtree of its child `child` take by default (an app bar's title
  // style), before their own properties; none leaves it to the controls above. Default: none.
  virtual std::optional<TextStyle> ambientTextStyle(const Element& element, const Element& child) const;
};

// The visible children of `control` that exist in `state`, in order.
std::vector<std::string> visibleChildIds(const Control& control, const AppState& state);

}  // namespace dorvo
