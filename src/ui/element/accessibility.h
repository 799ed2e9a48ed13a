#pragma once
// Accessibility of elements: the rule that names a control, and writing an element's node (role,
// name, description, states) onto its item's accessible attached properties, where the platform's
// accessibility bridge reads them.
#include <QString>

class QQuickItem;

namespace dorvo {

class Element;
struct AccessibleNode;

// The name a control is announced by: its "semanticsLabel", else its "label" or "text"; for a
// control named by its content (a clickable box), else the names of the controls inside it, in
// order; else its "tooltip".
QString accessibleNameOf(const Element& element);
// The names of the controls inside `element`, in tree order, joined by spaces.
QString contentNameOf(const Element& element);
// The control's "tooltip" ("" when none), given as the node's description.
QString tooltipOf(const Element& element);

// The node of `element`: what its behaviour says, with what its parent adds (annotateChild).
AccessibleNode accessibleNodeOf(const Element& element);
// Writes `node` onto its item (nothing when it has none).
void applyAccessibleNode(const AccessibleNode& node);
// Hides `item`'s node, if it has one, from assistive technology.
void hideAccessibleNode(QQuickItem* item);

}  // namespace dorvo
