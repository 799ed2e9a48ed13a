/*
 * Builds one accessibility node for a whole subtree. mount creates a plain item that serves both
 * as the element's content and as the container its children are placed in, and the children are
 * the control's content children, laid out in a box. accessibility names that item from its
 * content's names and borrows the role and states of the first interactive descendant, found by a
 * walk in tree order. update only logs, so the merged node is worked out afresh each time
 * accessibility is asked.
 */
#include "ui/controls/semantics/merge_semantics_control.h"

#include <QQmlEngine>

#include "core/log.h"
#include "core/model/child_slots.h"
#include "ui/element/accessibility.h"
#include "ui/element/element.h"
#include "ui/layout/box_layout.h"
#include "ui/layout/control_host.h"

namespace dorvo {
namespace {

// These are the roles that make a descendant the one the merged node copies; text, grouping and
// every other role are passed over.
bool isInteractive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button: case QAccessible::CheckBox: case QAccessible::RadioButton: case QAccessible::Slider:
    case QAccessible::EditableText: case QAccessible::ComboBox: case QAccessible::Link: case QAccessible::PageTab:
    case QAccessible::MenuItem:
      return true;
    default:
      return false;
  }
}

// The first node below `element`, in tree order, with an interactive role.
std::optional<AccessibleNode> firstInteractive(const Element& element) {
  for (const Element* child : element.children()) {
    // A child with no behaviour, or whose build failed, is skipped along with its whole subtree.
    if (!child->behaviour() || child->hasFailed()) continue;
    AccessibleNode node = child->behaviour()->accessibility(*child);
    // A child is tested before its own descendants. For a row holding a label and then a check
    // box, the label is found not interactive, its subtree is searched, and then the check box is
    // returned.
    if (isInteractive(node.role)) return node;
    if (auto inner = firstInteractive(*child)) return inner;
  }
  return std::nullopt;
}

}  // namespace

void MergeSemanticsControl::mount(Element& element) {
  node_ = new QQuickItem;
  // C++ ownership keeps the QML engine from deleting the item, and because node_ is a QPointer it
  // turns null if the item is destroyed elsewhere.
  QQmlEngine::setObjectOwnership(node_, QQmlEngine::CppOwnership);
  element.host()->setContent(node_);
  element.host()->setChildContainer(node_, /*scrolls=*/false);
}

void MergeSemanticsControl::update(Element& element, const UpdateReason& reason) {
  if (reason.kind != UpdateReason::Kind::Inherited) debugLog("MergeSemantics build: " + element.id());
}

std::vector<std::string> MergeSemanticsControl::childIds(const Element& element, const AppState& state) const {
  return contentChildIds(state, element.control());
}

std::unique_ptr<LayoutStrategy> MergeSemanticsControl::createLayout(Element&) { return std::make_unique<BoxLayout>(); }

AccessibleNode MergeSemanticsControl::accessibility(const Element& element) const {
  AccessibleNode node;
  node.item = node_;
  node.name = contentNameOf(element);
  node.role = QAccessible::StaticText;
  if (const auto interactive = firstInteractive(element)) {
    node.role = interactive->role;
    node.states = interactive->states;
    // A control that leaves its states to its item (a check box's checked state) gives those.
    if (!node.states && interactive->item)
      if (QAccessibleInterface* own = QAccessible::queryAccessibleInterface(interactive->item))
        node.states = own->state();
  }
  // A node with neither a name nor an interactive descendant becomes a grouping rather than empty
  // static text.
  if (node.name.isEmpty() && node.role == QAccessible::StaticText) node.role = QAccessible::Grouping;
  return node;
}

}  // namespace dorvo
