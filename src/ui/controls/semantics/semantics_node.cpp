/*
 * Gives SemanticsNode an accessible interface of its own and tracks keyboard focus for it. The
 * first node constructed installs a factory, and that factory answers Qt's interface lookup for
 * any SemanticsNode with a SemanticsAccessible. That interface reads the node's actions, value and
 * extra states each time it is asked, so the setters take effect without any notification. The
 * focus watch follows the node's window: when the window changes, the watch reconnects to the new
 * window's activeFocusItemChanged, and it reports only changes in whether focus is at or below the
 * node.
 */
#include "ui/controls/semantics/semantics_node.h"

#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace dorvo {
namespace {

// The accessible interface of a SemanticsNode: a Quick item's, with the node's own actions,
// value and extra states.
class SemanticsAccessible : public QAccessibleQuickItem {
 public:
  explicit SemanticsAccessible(SemanticsNode* node) : QAccessibleQuickItem(node) {}

  QStringList actionNames() const override {
    QStringList names;
    if (const SemanticsNode* n = node())
      for (const auto& action : n->actions()) names << action.name;
    return names;
  }
  QString localizedActionDescription(const QString& name) const override {
    if (const SemanticsNode* n = node())
      for (const auto& action : n->actions())
        if (action.name == name && !action.description.isEmpty()) return action.description;
    // An action without a description falls back to the base item's text.
    return QAccessibleQuickItem::localizedActionDescription(name);
  }
  void doAction(const QString& name) override {
    if (const SemanticsNode* n = node())
      for (const auto& action : n->actions())
        if (action.name == name) return action.run();
  }
  QString text(QAccessible::Text t) const override {
    // An empty value leaves the Value text to the base item.
    if (t == QAccessible::Value && node() && !node()->value().isEmpty()) return node()->value();
    return QAccessibleQuickItem::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleQuickItem::state();
    if (const SemanticsNode* n = node()) n->applyExtraStates(s);
    return s;
  }

 private:
  // Every override re-reads the node through this cast and does nothing of its own when the cast
  // yields null.
  SemanticsNode* node() const { return qobject_cast<SemanticsNode*>(object()); }
};

QAccessibleInterface* semanticsFactory(const QString&, QObject* object) {
  // Returning null for other objects leaves them to Qt's other factories.
  if (auto* node = qobject_cast<SemanticsNode*>(object)) return new SemanticsAccessible(node);
  return nullptr;
}

}  // namespace

SemanticsNode::SemanticsNode(QQuickItem* parent) : QQuickItem(parent) {
  // The function-local static calls installFactory only once, however many nodes are built.
  static const bool installed = [] {
    QAccessible::installFactory(semanticsFactory);
    return true;
  }();
  (void)installed;
}

SemanticsNode::~SemanticsNode() {
  // Both connections capture this, so they are cut before the node goes.
  disconnect(windowConnection_);
  disconnect(focusConnection_);
}

void SemanticsNode::setExtraStates(std::optional<bool> expanded, bool disabled) {
  expanded_ = expanded;
  disabled_ = disabled;
}

void SemanticsNode::applyExtraStates(QAccessible::State& s) const {
  if (expanded_) {
    s.expandable = true;
    // expanded true sets expandable and expanded, and false sets expandable and collapsed. With no
    // value, these states stay untouched.
    s.expanded = *expanded_;
    s.collapsed = !*expanded_;
  }
  if (disabled_) {
    s.disabled = true;
    // A disabled node is also reported as not focusable, whatever the attached states said.
    s.focusable = false;
  }
}

void SemanticsNode::setFocusWatch(std::function<void(bool)> watch) {
  focusWatch_ = std::move(watch);
  // Old connections are dropped first, so calling this again, as a window change does, never
  // stacks connections.
  disconnect(windowConnection_);
  disconnect(focusConnection_);
  if (!focusWatch_) return;
  // On a window change, the stored watch is installed again so that window() is read anew and the
  // new window's focus is followed.
  windowConnection_ = connect(this, &QQuickItem::windowChanged, this, [this] { setFocusWatch(focusWatch_); });
  if (window()) focusConnection_ = connect(window(), &QQuickWindow::activeFocusItemChanged, this, [this] { followFocus(); });
  // Focus is checked at once, so a node that already holds focus reports gained.
  followFocus();
}

void SemanticsNode::followFocus() {
  QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
  const bool inside = focused && (focused == this || isAncestorOf(focused));
  // focusInside_ starts false, so the first check reports nothing unless focus is already inside.
  if (inside == focusInside_) return;
  focusInside_ = inside;
  if (focusWatch_) focusWatch_(inside);
}

}  // namespace dorvo
