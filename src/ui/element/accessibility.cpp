/*
 * accessibleNameOf tries the "semanticsLabel", "label" and "text" properties in order. Next, for
 * specs flagged kNamedByContent, it uses the names found inside the control, and last the tooltip.
 * contentNameOf walks child elements under a shared budget, taking each child's name from its
 * behaviour and descending only into unnamed children. accessibleNodeOf asks the element's
 * behaviour, lets the parent annotate the node, and marks it ignored under any ancestor with
 * kMergesSemantics. applyAccessibleNode then writes the node onto the item's
 * QQuickAccessibleAttached.
 */
#include "ui/element/accessibility.h"

#include <QtQuick/private/qquickaccessibleattached_p.h>

#include "ui/element/control_behaviour.h"
#include "ui/element/control_spec.h"
#include "ui/element/element.h"

namespace dorvo {
namespace {

// The budget counts child elements visited, not names collected.
constexpr int kMaxNamedNodes = 64;  // a clickable box holding a whole page is named by its start

QString attrText(const Element& element, const char* name) {
  const auto value = element.control().attrString(name);
  return value ? QString::fromStdString(*value) : QString();
}

void collectNames(const Element& element, QStringList& names, int& budget) {
  for (const Element* child : element.children()) {
    // The budget is shared by reference across the whole recursion: starting at 64, the 64th
    // visited child leaves it at 0 and proceeds, and the 65th drives it to -1 and stops every
    // level.
    if (--budget < 0) return;
    // A named child contributes its behaviour's name and its subtree is not searched; an unnamed
    // child is searched in its place.
    const QString name = child->behaviour() ? child->behaviour()->accessibility(*child).name : QString();
    if (!name.isEmpty()) names << name;
    else collectNames(*child, names, budget);
  }
}

QQuickAccessibleAttached* attachedTo(QQuickItem& item) {
  // Passing true creates the attached object when the item has none yet.
  return qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(&item, true));
}

// The states a node may declare, as the attached object takes them.
void applyStates(QQuickAccessibleAttached& a, const QAccessible::State& s) {
  a.set_checkable(s.checkable);
  a.set_checked(s.checked);
  a.set_editable(s.editable);
  a.set_focusable(s.focusable);
  a.set_multiLine(s.multiLine);
  a.set_readOnly(s.readOnly);
  a.set_selectable(s.selectable);
  a.set_selected(s.selected);
  a.set_passwordEdit(s.passwordEdit);
}

}  // namespace

AccessibleNode accessibleNodeOf(const Element& element) {
  AccessibleNode node = element.behaviour()->accessibility(element);
  // The parent annotates only when it has a behaviour and has not failed.
  if (const Element* parent = element.parent(); parent && parent->behaviour() && !parent->hasFailed())
    parent->behaviour()->annotateChild(*parent, element, node);
  // Inside a merging node the subtree speaks through that node alone.
  for (const Element* above = element.parent(); above; above = above->parent())
    if (above->has(kMergesSemantics)) {
      node.ignored = true;
      break;
    }
  return node;
}

QString accessibleNameOf(const Element& element) {
  for (const char* property : {"semanticsLabel", "label", "text"})
    if (QString name = attrText(element, property); !name.isEmpty()) return name;
  if (element.spec() && element.spec()->has(kNamedByContent))
    if (QString name = contentNameOf(element); !name.isEmpty()) return name;
  return tooltipOf(element);
}

QString contentNameOf(const Element& element) {
  QStringList names;
  int budget = kMaxNamedNodes;
  collectNames(element, names, budget);
  return names.join(QLatin1Char(' '));
}

QString tooltipOf(const Element& element) { return attrText(element, "tooltip"); }

void applyAccessibleNode(const AccessibleNode& node) {
  if (!node.item) return;
  // A node without a role is hidden rather than written.
  if (node.role == QAccessible::NoRole) return hideAccessibleNode(node.item);
  QQuickAccessibleAttached* attached = attachedTo(*node.item);
  if (!attached) return;
  // Role and ignored are written only when they differ from the current values.
  if (attached->role() != node.role) attached->setRole(node.role);
  attached->setName(node.name);
  attached->setDescription(node.description);
  // Without declared states, the attached object's states are left untouched.
  if (node.states) applyStates(*attached, *node.states);
  if (attached->ignored() != node.ignored) attached->setIgnored(node.ignored);
}

void hideAccessibleNode(QQuickItem* item) {
  if (!item) return;
  // Unlike attachedTo, this does not create an attached object, so an item without one is left as
  // it is.
  if (QQuickAccessibleAttached* attached = QQuickAccessibleAttached::attachedProperties(item))
    attached->setIgnored(true);
}

}  // namespace dorvo
