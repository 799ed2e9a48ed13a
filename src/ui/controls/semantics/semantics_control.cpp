/*
 * Implements the "semantics" annotation. mount creates a SemanticsNode that holds the content.
 * update copies the control's attributes into that node: one action per subscribed event, the
 * value, the expanded and disabled states, and a focus watch that emits gain and lose events.
 * accessibility and annotateChild then decide where the label, hint, role and states go: onto the
 * annotation's own node when it forms one (container, or any action), and otherwise onto the
 * content's node. Because the content's node depends on these attributes, each update and each
 * change of children reapplies the children's nodes.
 */
#include "ui/controls/semantics/semantics_control.h"

#include <QQmlEngine>

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"

namespace dorvo {
namespace {

// A missing attribute gives an empty QString, which the callers treat as no text.
QString text(const Control& c, const char* name) {
  const auto value = c.attrString(name);
  return value ? QString::fromStdString(*value) : QString();
}

// The role the flags give, the most specific first; none without a flag that names one.
QAccessible::Role roleOf(const Control& c) {
  // The order of the table is the precedence, so a control flagged both header and button reads as
  // a heading.
  static const std::pair<const char*, QAccessible::Role> kRoles[] = {
      {"header", QAccessible::Heading},   {"link", QAccessible::Link},          {"button", QAccessible::Button},
      {"textField", QAccessible::EditableText}, {"slider", QAccessible::Slider}, {"image", QAccessible::Graphic},
  };
  for (const auto& [flag, role] : kRoles)
    if (c.attrBool(flag, false)) return role;
  // The mere presence of checked or toggled makes the node a check box, so "checked": false still
  // gives CheckBox.
  if (c.attrBool("checked") || c.attrBool("toggled")) return QAccessible::CheckBox;
  return QAccessible::NoRole;
}

QAccessible::State statesOf(const Control& c) {
  QAccessible::State s;
  // checked wins over toggled when both are present. Either one being present makes the node
  // checkable, and checked stays false when neither is present.
  const std::optional<bool> checked = c.attrBool("checked") ? c.attrBool("checked") : c.attrBool("toggled");
  s.checkable = checked.has_value();
  s.checked = checked.value_or(false);
  s.selectable = c.attrBool("selected").has_value();
  s.selected = c.attrBool("selected", false);
  s.focusable = c.attrBool("focusable", false);
  s.multiLine = c.attrBool("multiline", false);
  s.readOnly = c.attrBool("readOnly", false);
  s.passwordEdit = c.attrBool("obscured", false);
  // A read-only text field is not editable.
  s.editable = c.attrBool("textField", false) && !s.readOnly;
  return s;
}

// Each subscription, the event it sends and the action name assistive technology sees.
struct ActionRow {
  // The boolean attribute that says the server listens for this event.
  const char* subscription;
  const char* event;
  QString name;
  const char* hint;  // the property whose text describes the action, or null
  // The data string sent with the event: "false" for the two cursor moves and empty for all the
  // others.
  const char* data;
};
const std::vector<ActionRow>& actionRows() {
  static const std::vector<ActionRow> rows = {
      {"onclick", "click", QAccessibleActionInterface::pressAction(), "onTapHint", ""},
      {"onLongPress", "long_press", QStringLiteral("Long Press"), "onLongPressHint", ""},
      {"onIncrease", "increase", QAccessibleActionInterface::increaseAction(), nullptr, ""},
      {"onDecrease", "decrease", QAccessibleActionInterface::decreaseAction(), nullptr, ""},
      {"onDismiss", "dismiss", QStringLiteral("Dismiss"), nullptr, ""},
      {"onScrollLeft", "scrollLeft", QAccessibleActionInterface::scrollLeftAction(), nullptr, ""},
      {"onScrollRight", "scrollRight", QAccessibleActionInterface::scrollRightAction(), nullptr, ""},
      {"onScrollUp", "scrollUp", QAccessibleActionInterface::scrollUpAction(), nullptr, ""},
      {"onScrollDown", "scrollDown", QAccessibleActionInterface::scrollDownAction(), nullptr, ""},
      {"onCopy", "copy", QStringLiteral("Copy"), nullptr, ""},
      {"onCut", "cut", QStringLiteral("Cut"), nullptr, ""},
      {"onPaste", "paste", QStringLiteral("Paste"), nullptr, ""},
      // Assistive technology here has no way to ask for an extended selection.
      {"onMoveCursorForwardByCharacter", "move_cursor_forward_by_character",
       QStringLiteral("Move Cursor Forward By Character"), nullptr, "false"},
      {"onMoveCursorBackwardByCharacter", "move_cursor_backward_by_character",
       QStringLiteral("Move Cursor Backward By Character"), nullptr, "false"},
  };
  return rows;
}

// Any subscribed action is enough, since actions can only live on a node of the annotation's own.
bool hasActions(const Control& c) {
  for (const ActionRow& row : actionRows())
    if (c.attrBool(row.subscription, false)) return true;
  return false;
}

}  // namespace

void SemanticsControl::mount(Element& element) {
  // The node becomes both the element's content and the container its children are placed in.
  node_ = new SemanticsNode;
  QQmlEngine::setObjectOwnership(node_, QQmlEngine::CppOwnership);
  element.host()->setContent(node_);
  element.host()->setChildContainer(node_, /*scrolls=*/false);
}

void SemanticsControl::update(Element& element, const UpdateReason& reason) {
  // A change of children alone needs no rebuild of actions and states, because childrenChanged
  // reannotates the content instead.
  if (reason.kind == UpdateReason::Kind::Children) return;
  const Control& c = element.control();
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("Semantics build: " + element.id());
  // container must be present as either true or false; only its absence throws.
  if (!c.attrBool("container")) throw ControlError("Semantics needs \"container\": true or false.");
  // The callbacks capture the element by pointer and are wrapped by element.guard before the node
  // stores them.
  const Element* e = &element;
  std::vector<SemanticsNode::Action> actions;
  for (const ActionRow& row : actionRows()) {
    if (!c.attrBool(row.subscription, false)) continue;
    // Each lambda captures its own std::string copies of the event name and data.
    const std::string event = row.event, data = row.data;
    actions.push_back({row.name, row.hint ? text(c, row.hint) : QString(), element.guard([e, event, data] { e->emit(event, data); })});
  }
  // The whole list is replaced on each update, so an event that is no longer subscribed loses its
  // action at the next build.
  node_->setActions(std::move(actions));
  node_->setValue(text(c, "value"));
  node_->setExtraStates(c.attrBool("expanded"), element.isDisabled());
  // The watch is installed only when at least one focus event is subscribed, and each callback
  // emits only its subscribed direction. With neither subscribed, an empty function clears the
  // watch.
  const bool gain = c.attrBool("onDidGainAccessibilityFocus", false), lose = c.attrBool("onDidLoseAccessibilityFocus", false);
  if (gain || lose)
    node_->setFocusWatch(element.guard([e, gain, lose](bool gained) {
      if (gained && gain) e->emit("did_gain_accessibility_focus");
      if (!gained && lose) e->emit("did_lose_accessibility_focus");
    }));
  else node_->setFocusWatch({});
  // The content's node may take this annotation's texts, so it is recomputed after every attribute
  // change.
  reannotateChildren(element);
}

std::vector<std::string> SemanticsControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

void SemanticsControl::childrenChanged(Element& element) {
  // The base handling runs first, and then the new children are annotated.
  ControlBehaviour::childrenChanged(element);
  reannotateChildren(element);
}

// The annotation is as big as its content.
std::unique_ptr<LayoutStrategy> SemanticsControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

bool SemanticsControl::formsNode(const Element& element) const {
  const Control& c = element.control();
  // An annotation with container false but one subscribed action still forms a node.
  return c.attrBool("container", false) || hasActions(c);
}

AccessibleNode SemanticsControl::described(const Element& element) const {
  const Control& c = element.control();
  AccessibleNode node;
  node.name = text(c, "label");
  node.description = text(c, "hint");
  // tooltip is the fallback description when hint is empty.
  if (node.description.isEmpty()) node.description = text(c, "tooltip");
  node.role = roleOf(c);
  node.states = statesOf(c);
  node.ignored = c.attrBool("hidden", false);
  return node;
}

AccessibleNode SemanticsControl::accessibility(const Element& element) const {
  // A non-forming annotation returns without calling described, so its label, hint, role and
  // states reach the content through annotateChild instead.
  if (!formsNode(element)) return AccessibleNode{node_, QAccessible::NoRole, {}, {}};
  AccessibleNode node = described(element);
  node.item = node_;
  // A forming node without a role flag is static text if it has a label and a grouping otherwise.
  // For example, label "Save" with container true gives StaticText named "Save".
  if (node.role == QAccessible::NoRole) node.role = node.name.isEmpty() ? QAccessible::Grouping : QAccessible::StaticText;
  return node;
}

// Without a node of its own, the annotation speaks through its content's node.
void SemanticsControl::annotateChild(const Element& element, const Element&, AccessibleNode& node) const {
  // Only a non-forming annotation rewrites the child's node, and only when that node has an item.
  if (formsNode(element) || !node.item) return;
  const AccessibleNode own = described(element);
  // Non-empty texts and a set role override the child's own. A label given to a child that has no
  // role makes the child static text.
  if (!own.name.isEmpty()) node.name = own.name;
  if (!own.description.isEmpty()) node.description = own.description;
  if (own.role != QAccessible::NoRole) node.role = own.role;
  else if (node.role == QAccessible::NoRole && !own.name.isEmpty()) node.role = QAccessible::StaticText;
  // States are replaced rather than merged, so the annotation's flags alone set the content node's
  // states.
  node.states = own.states;
  // The node is hidden if either the content or the annotation is hidden.
  node.ignored = node.ignored || own.ignored;
}

void SemanticsControl::reannotateChildren(Element& element) {
  // Failed children and children without a behaviour are skipped; every other child's node is
  // computed afresh and applied.
  for (const Element* child : element.children())
    if (child->behaviour() && !child->hasFailed()) applyAccessibleNode(accessibleNodeOf(*child));
}

}  // namespace dorvo
